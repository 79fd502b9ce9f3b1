#include "ShortcutBlocker.h"

#include <QCoreApplication>
#include <QEvent>

ShortcutBlocker::ShortcutBlocker(std::function<bool()> blocking) : Blocking(std::move(blocking))
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

ShortcutBlocker::~ShortcutBlocker()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool ShortcutBlocker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut && Blocking())
        return true;
    return QObject::eventFilter(watched, event);
}
