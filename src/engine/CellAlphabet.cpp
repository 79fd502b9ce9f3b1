#include "CellAlphabet.h"

#include "Graphemes.h"
#include "LanguageProfile.h"

#include <algorithm>

namespace {

bool IsOwnCode(char32_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

} // namespace

CellAlphabet CellAlphabet::For(const LanguageProfile& Profile, const QStringList& Words)
{
    CellAlphabet alphabet;
    for (const QString& letter : Profile.Letters())
        alphabet.Add(letter);
    for (const QString& word : Words) {
        for (const QString& letter : Graphemes::Split(word)) {
            if (letter.front().isLetterOrNumber() || letter.front().isSurrogate())
                alphabet.Add(letter);
        }
    }
    return alphabet;
}

char CellAlphabet::Code(const QString& Letter) const
{
    if (Letter.size() == 1 && IsOwnCode(Letter.front().unicode()))
        return static_cast<char>(Letter.front().unicode());
    const qsizetype index = ExtraLetters.indexOf(Letter);
    return index < 0 ? char(0) : static_cast<char>(FirstExtraCode + index);
}

char CellAlphabet::Add(const QString& Letter)
{
    if (const char code = Code(Letter); code != 0 || Letter.isEmpty())
        return code;
    if (ExtraLetters.size() >= MaxExtra)
        return 0;
    ExtraLetters.append(Letter);
    return static_cast<char>(FirstExtraCode + ExtraLetters.size() - 1);
}

QString CellAlphabet::Letter(char Code) const
{
    const auto code = static_cast<unsigned char>(Code);
    if (IsOwnCode(code))
        return QString(QChar(code));
    const int index = code - FirstExtraCode;
    return index >= 0 && index < ExtraLetters.size() ? ExtraLetters[index] : QString();
}

QString CellAlphabet::CellText(char Code) const
{
    const QString letter = static_cast<unsigned char>(Code) < FirstExtraCode ? QString() : Letter(Code);
    return letter.isEmpty() ? QString(QChar::fromLatin1(Code)) : letter;
}

QByteArray CellAlphabet::Encode(const QString& Stripped) const
{
    QByteArray codes;
    // A word of A to Z and digits is its own codes.
    if (std::all_of(Stripped.cbegin(), Stripped.cend(), [](QChar c) { return IsOwnCode(c.unicode()); })) {
        codes.resize(Stripped.size());
        std::transform(Stripped.cbegin(), Stripped.cend(), codes.begin(),
                       [](QChar c) { return static_cast<char>(c.unicode()); });
        return codes;
    }
    const QStringList letters = Graphemes::Split(Stripped);
    codes.reserve(letters.size());
    for (const QString& letter : letters) {
        const char code = Code(letter);
        if (code == 0)
            return {};
        codes.append(code);
    }
    return codes;
}
