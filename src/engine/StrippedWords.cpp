#include "StrippedWords.h"

#include "WordRules.h"

StrippedWords::StrippedWords(const QStringList& Design)
{
    qsizetype total = 0;
    for (const QString& word : Design)
        total += word.size();
    // Sized once: the views point into it.
    Letters.resize(total);
    char* const first = Letters.data();
    char* next = first;
    Words.reserve(Design.size());
    for (const QString& word : Design) {
        char* const start = next;
        for (const QChar c : word) {
            if (!WordRules::IsStrippedCharacter(c))
                *next++ = c.toLatin1();
        }
        Words.append(QByteArrayView(start, next - start));
    }
    Letters.truncate(next - first);
}
