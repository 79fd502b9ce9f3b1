#include "WordRules.h"

#include "CellBlock.h"
#include "WordList.h"

#include <cstring>

namespace WordRules {

QString ToCapitals(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return result;
}

bool IsAllowedCharacter(QChar c)
{
    return c.unicode() != 0 && c.unicode() < 128 && std::strchr(AllowedCharacters, static_cast<char>(c.unicode())) != nullptr;
}

QString StripWord(const QString& word)
{
    QString result = word;
    result.removeIf(IsStrippedCharacter);
    return result;
}

Check CheckText(const QString& capitals, bool allowEmpty, int maxLength)
{
    if (allowEmpty && capitals.isEmpty())
        return {};
    if (capitals.isEmpty() || capitals.size() > maxLength)
        return {Verdict::BadLength, {}};
    for (const QChar c : capitals) {
        if (!IsAllowedCharacter(c))
            return {Verdict::InvalidCharacter, c};
    }
    return {};
}

Check CheckNewWord(const WordList& list, const QString& capitals, int maxLength)
{
    if (list.Count() >= MaxWords)
        return {Verdict::ListFull, {}};
    if (const Check text = CheckText(capitals, false, maxLength); text.Result != Verdict::Acceptable)
        return text;
    if (StripWord(capitals).isEmpty())
        return {Verdict::NoLetters, {}};
    if (list.Contains(capitals))
        return {Verdict::Duplicate, {}};
    return {};
}

} // namespace WordRules
