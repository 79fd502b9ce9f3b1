#include "AccessibleFactory.h"

#include "GridAccessible.h"
#include "GridPaintBox.h"
#include "LiveStatus.h"

#include <QAccessibleWidget>

namespace {

// Neither widget has a meta-object of its own, so Qt asks for them as "QWidget".
QAccessibleInterface* AccessibleFactory(const QString&, QObject* Object)
{
    if (auto* box = dynamic_cast<GridPaintBox*>(Object))
        return new GridAccessible(box);
    if (auto* status = dynamic_cast<LiveStatus*>(Object))
        return new QAccessibleWidget(status, QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    QAccessible::installFactory(&AccessibleFactory);
}
