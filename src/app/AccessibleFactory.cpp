#include "AccessibleFactory.h"

#include "AdSpace.h"
#include "AdSpaceAccessible.h"
#include "GridAccessible.h"
#include "GridPaintBox.h"
#include "LiveStatus.h"

#include <QAccessibleWidget>

namespace {

// The paint box and the live status have no meta-object of their own, so
// Qt asks for them as "QWidget".
QAccessibleInterface* AccessibleFactory(const QString&, QObject* Object)
{
    if (auto* space = qobject_cast<AdSpace*>(Object))
        return new AdSpaceAccessible(space);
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
