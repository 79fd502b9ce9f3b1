#include "UpDown.h"

#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

UpDown::UpDown(QLineEdit* Associate, int Minimum, int Maximum, QWidget* Parent)
    : QWidget(Parent), Edit(Associate), UpButton(new QToolButton(this)), DownButton(new QToolButton(this)),
      Minimum(Minimum), Maximum(Maximum), Value(Minimum)
{
    setFocusPolicy(Qt::NoFocus);
    for (QToolButton* button : {UpButton, DownButton}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    UpButton->setArrowType(Qt::UpArrow);
    DownButton->setArrowType(Qt::DownArrow);
    connect(UpButton, &QToolButton::clicked, this, [this] { Step(true); });
    connect(DownButton, &QToolButton::clicked, this, [this] { Step(false); });
}

void UpDown::SetAccessibleNames(const QString& Quantity)
{
    UpButton->setAccessibleName(QStringLiteral("Increase ") + Quantity);
    DownButton->setAccessibleName(QStringLiteral("Decrease ") + Quantity);
}

void UpDown::Step(bool Up)
{
    // The edit may have been typed into since the last step: start from its number.
    bool isNumber = false;
    const int typed = Edit->text().toInt(&isNumber);
    if (isNumber)
        Value = std::clamp(typed, Minimum, Maximum);
    Value = std::clamp(Value + (Up ? 1 : -1), Minimum, Maximum);
    Edit->setText(QString::number(Value));
    if (Clicked)
        Clicked(Up);
}

void UpDown::resizeEvent(QResizeEvent*)
{
    const int upper = height() / 2;
    UpButton->setGeometry(0, 0, width(), upper);
    DownButton->setGeometry(0, upper, width(), height() - upper);
}
