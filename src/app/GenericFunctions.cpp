#include "GenericFunctions.h"

#include <QWidget>

#include <algorithm>

bool IsAllDigits(const QString& Text)
{
    return std::all_of(Text.cbegin(), Text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void SetHint(QWidget* Control, const QString& Hint)
{
    const qsizetype bar = Hint.indexOf(QLatin1Char('|'));
    Control->setToolTip(bar < 0 ? QString() : Hint.left(bar));
    Control->setStatusTip(bar < 0 ? Hint : Hint.mid(bar + 1));
}
