#include "LiveStatus.h"

LiveStatus::LiveStatus(QWidget* Window) : QWidget(Window)
{
    setObjectName(QStringLiteral("LiveStatus"));
    // A pixel, so that the object counts as showing; it takes no clicks and no focus.
    resize(1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Game status"));
}

void LiveStatus::Announce(const QString& Text)
{
    setAccessibleName(Text);
    hide();
    show();
}

LiveStatus* LiveStatus::Of(const QWidget* Widget)
{
    // By name: the class has no meta-object of its own for findChild to tell it by.
    return dynamic_cast<LiveStatus*>(
        Widget->window()->findChild<QWidget*>(QStringLiteral("LiveStatus"), Qt::FindDirectChildrenOnly));
}
