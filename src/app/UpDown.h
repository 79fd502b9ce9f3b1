#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

// A pair of arrow buttons bound to a number edit: a click steps the edit's
// number by one within Minimum to Maximum, without wrapping, writes it back
// into the edit and then tells the window.
class UpDown : public QWidget
{
public:
    UpDown(QLineEdit* Associate, int Minimum, int Maximum, QWidget* Parent);

    // Runs after every step, with true for the up arrow.
    void SetOnClick(std::function<void(bool Up)> OnClick) { Clicked = std::move(OnClick); }
    int Position() const { return Value; }
    // Names the arrows for screen readers: "Increase width", "Decrease width".
    void SetAccessibleNames(const QString& Quantity);
    void Step(bool Up);

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    QLineEdit* Edit;
    QToolButton* UpButton;
    QToolButton* DownButton;
    int Minimum;
    int Maximum;
    int Value;
    std::function<void(bool Up)> Clicked;
};
