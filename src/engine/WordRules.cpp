#include "WordRules.h"

#include "CellBlock.h"
#include "Graphemes.h"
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

QString ToCapitals(const QString& text, const LanguageProfile& profile)
{
    return profile.Capitals(text);
}

bool IsAllowedCharacter(QChar c)
{
    return c.unicode() != 0 && c.unicode() < 128
           && std::strchr(AllowedCharacters, static_cast<char>(c.unicode())) != nullptr;
}

QString StripWord(const QString& word)
{
    QString result = word;
    result.removeIf(IsStrippedCharacter);
    return result;
}

QString AllowedLetters(const LanguageProfile& profile)
{
    if (profile.IsGeneric())
        return QStringLiteral("letters");
    return QStringLiteral("letters of the %1 alphabet (%2)").arg(profile.Name(), profile.Letters().join(QString()));
}

Check CheckText(const QString& capitals, bool allowEmpty, int maxLength, const LanguageProfile& profile)
{
    if (allowEmpty && capitals.isEmpty())
        return {};
    if (profile.IsPlain()) {
        if (capitals.isEmpty() || capitals.size() > maxLength)
            return {Verdict::BadLength, {}};
        for (const QChar c : capitals) {
            if (!IsAllowedCharacter(c))
                return {Verdict::InvalidCharacter, QString(c)};
        }
        return {};
    }
    const QStringList letters = Graphemes::Split(capitals);
    if (letters.isEmpty() || letters.size() > maxLength)
        return {Verdict::BadLength, {}};
    for (const QString& letter : letters) {
        const bool character = letter.size() == 1 && IsAllowedCharacter(letter.front())
                               && !(letter.front() >= u'A' && letter.front() <= u'Z');
        if (!character && !profile.Holds(letter))
            return {Verdict::InvalidCharacter, letter};
    }
    return {};
}

Check CheckNewWord(const WordList& list, const QString& capitals, int maxLength, const LanguageProfile& profile)
{
    if (list.Count() >= MaxWords)
        return {Verdict::ListFull, {}};
    if (const Check text = CheckText(capitals, false, maxLength, profile); text.Result != Verdict::Acceptable)
        return text;
    if (StripWord(capitals).isEmpty())
        return {Verdict::NoLetters, {}};
    if (list.Contains(capitals))
        return {Verdict::Duplicate, {}};
    return {};
}

QString RefusalText(const Check& check, const QString& word, int maxLength, const LanguageProfile& profile)
{
    switch (check.Result) {
    case Verdict::BadLength:
        return QStringLiteral("String must be between 1 and %1 characters in length.").arg(maxLength);
    case Verdict::InvalidCharacter:
        if (!profile.IsPlain())
            return QStringLiteral("The string contains an invalid character - '%1'.  Only %2, numbers (0-9), spaces, "
                                  "hyphens (-) and exclamation marks (!) are allowed.")
                .arg(check.Offending, AllowedLetters(profile));
        return QStringLiteral("The string contains an invalid character - '") + check.Offending
               + QStringLiteral("'.  Only letters of the alphabet (A-Z), numbers (0-9), spaces, "
                                "hyphens (-) and exclamation marks (!) are allowed.");
    case Verdict::NoLetters:
        // A word of spaces, '!' and '-' alone would occupy no cell and could never be found.
        return QStringLiteral("The word must contain at least one letter or number.");
    case Verdict::Duplicate:
        return QStringLiteral("'") + word + QStringLiteral("' is already in the words list.");
    case Verdict::Acceptable:
    case Verdict::ListFull:
        break;
    }
    return {};
}

} // namespace WordRules
