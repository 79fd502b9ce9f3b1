#pragma once

#include <QString>

#include <algorithm>
#include <optional>

// A whole number from Lowest to Highest written in the digits 0-9 alone (no
// sign, no spaces); none for any other text. The window's size edits and
// lexigrove-cli's numeric options read numbers so.
inline std::optional<qint64> WholeNumber(const QString& Text, qint64 Lowest, qint64 Highest)
{
    const bool digits =
        !Text.isEmpty() && std::all_of(Text.cbegin(), Text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool ok = false;
    const qint64 number = digits ? Text.toLongLong(&ok) : 0;
    if (!ok || number < Lowest || number > Highest)
        return std::nullopt;
    return number;
}
