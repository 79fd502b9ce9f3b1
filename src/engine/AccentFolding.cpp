#include "AccentFolding.h"

#include <algorithm>
#include <array>
#include <utility>

namespace AccentFolding {

namespace {

    // Latin letters of their own rather than a letter with a mark: no
    // decomposition reaches A-Z from them.
    const std::array<std::pair<char16_t, const char*>, 24> Spelled{{
        {u'ß', "ss"}, {u'ẞ', "SS"}, {u'æ', "ae"}, {u'Æ', "AE"}, {u'ø', "o"}, {u'Ø', "O"}, {u'œ', "oe"}, {u'Œ', "OE"},
        {u'đ', "d"},  {u'Đ', "D"},  {u'ð', "d"},  {u'Ð', "D"},  {u'ł', "l"}, {u'Ł', "L"}, {u'þ', "th"}, {u'Þ', "TH"},
        {u'ħ', "h"},  {u'Ħ', "H"},  {u'ŧ', "t"},  {u'Ŧ', "T"},  {u'ı', "i"}, {u'ĸ', "k"}, {u'ŋ', "ng"}, {u'Ŋ', "NG"},
    }};

} // namespace

QString Fold(const QString& text)
{
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue; // the accent itself
        const auto spelled = std::find_if(Spelled.cbegin(), Spelled.cend(),
                                          [c](const auto& letter) { return letter.first == c.unicode(); });
        if (spelled != Spelled.cend())
            folded += QLatin1String(spelled->second);
        else
            folded += c;
    }
    return folded;
}

} // namespace AccentFolding
