#include "AdSpace.h"

#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

AdSpace::AdSpace(QWidget* Bar, PicturePainter PaintPicture) : QWidget(Bar), PaintPicture(std::move(PaintPicture))
{
    setCursor(Qt::PointingHandCursor);
    setStatusTip(QStringLiteral("Click here to go to the advertiser's web site"));
    // The space fills its own background, so a new picture repaints only the space.
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StaticContents);
    SetLink(QString());
}

void AdSpace::SetLink(const QString& Address)
{
    const QUrl link(Address);
    const QString shown = link.isValid() && !link.host().isEmpty()
                              ? link.adjusted(QUrl::RemoveScheme | QUrl::RemoveQuery | QUrl::RemoveFragment)
                                    .toString()
                                    .mid(2) // the "//" before the host
                              : QStringLiteral("none shown");
    setAccessibleName(QStringLiteral("Advertisement: ") + shown);
    setAccessibleDescription(link.isValid() ? Address : QString());
}

void AdSpace::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintPicture(painter);
}

void AdSpace::mousePressEvent(QMouseEvent* Event)
{
    Pressed = Event->button() == Qt::LeftButton;
}

void AdSpace::mouseReleaseEvent(QMouseEvent* Event)
{
    // A click is a left press and release both inside the space.
    const bool click = Pressed && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint());
    Pressed = false;
    if (click)
        emit clicked();
}
