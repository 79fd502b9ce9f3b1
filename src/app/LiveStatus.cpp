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
    return Widget->window()->findChild<LiveStatus*>(QString(), Qt::FindDirectChildrenOnly);
}
