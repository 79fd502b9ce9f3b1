#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// One advertising space: a borderless panel with the hand pointer that shows
// the picture of its ad location and reports clicks.
class AdSpace : public QWidget
{
    Q_OBJECT

public:
    // Draws the space's picture, if any, over the space's background.
    using PicturePainter = std::function<void(QPainter& Painter)>;

    AdSpace(QWidget* Bar, PicturePainter PaintPicture);

    // Names the space after the address its ad leads to, for screen readers
    // ("Advertisement: example.org/page"); empty while it shows no ad.
    void SetLink(const QString& Address);
    // What a click does, for a screen reader's action.
    void Click() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    PicturePainter PaintPicture;
    bool Pressed = false;
};
