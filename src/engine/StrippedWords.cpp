#include "StrippedWords.h"

#include "CellAlphabet.h"
#include "WordRules.h"

#include <algorithm>

StrippedWords::StrippedWords(const QStringList& Design, const CellAlphabet& Alphabet)
{
    qsizetype total = 0;
    for (const QString& word : Design)
        total += word.size();
    // Sized once: the views point into it. A letter is at least one character.
    Letters.resize(total);
    char* const first = Letters.data();
    char* next = first;
    Words.reserve(Design.size());
    for (const QString& word : Design) {
        char* const start = next;
        if (std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
            // A to Z and digits are their own codes, and need no letter search.
            for (const QChar c : word) {
                if (!WordRules::IsStrippedCharacter(c))
                    *next++ = static_cast<char>(c.unicode());
            }
        } else {
            const QByteArray codes = Alphabet.Encode(WordRules::StripWord(word));
            next = std::copy(codes.cbegin(), codes.cend(), next);
        }
        Words.append(QByteArrayView(start, next - start));
    }
    Letters.truncate(next - first);
}
