#include "GenericFunctions.h"

#include <QWidget>

void SetHint(QWidget* Control, const QString& Hint)
{
    const qsizetype bar = Hint.indexOf(QLatin1Char('|'));
    Control->setToolTip(bar < 0 ? QString() : Hint.left(bar));
    Control->setStatusTip(bar < 0 ? Hint : Hint.mid(bar + 1));
}
