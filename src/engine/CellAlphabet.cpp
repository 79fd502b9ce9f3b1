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
        // Most words hold only letters the profile has given a code.
        if (std::all_of(word.cbegin(), word.cend(), [&](QChar c) { return alphabet.Code(c) != 0; }))
            continue;
        for (const QString& letter : Graphemes::Split(word)) {
            if (letter.front().isLetterOrNumber() || letter.front().isSurrogate())
                alphabet.Add(letter);
        }
    }
    return alphabet;
}

char CellAlphabet::Code(QChar Letter) const
{
    const char16_t c = Letter.unicode();
    if (IsOwnCode(c))
        return static_cast<char>(c);
    return c < TableEnd ? TableCodes[c] : OtherCodes.value(c, 0);
}

char CellAlphabet::Code(const QString& Letter) const
{
    if (Letter.size() == 1)
        return Code(Letter.front());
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
    const auto code = static_cast<char>(FirstExtraCode + ExtraLetters.size() - 1);
    if (const char16_t c = Letter.front().unicode(); Letter.size() == 1 && c < TableEnd)
        TableCodes[c] = code;
    else if (Letter.size() == 1)
        OtherCodes.insert(c, code);
    return code;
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
    // In most words each character is a letter.
    if (Graphemes::AreSingleCharacters(Stripped)) {
        codes.resize(Stripped.size());
        std::transform(Stripped.cbegin(), Stripped.cend(), codes.begin(), [this](QChar c) { return Code(c); });
        return codes.contains(char(0)) ? QByteArray() : codes;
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
