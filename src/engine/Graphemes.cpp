#include "Graphemes.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace Graphemes {

namespace {

    // Whether a character may join the one before it or after it into one
    // letter: a mark, half of a surrogate pair, a joiner, a Hangul jamo, a
    // prepended Arabic sign, a line end.
    bool MayJoin(QChar c)
    {
        const char16_t u = c.unicode();
        if (u < 0x80)
            return u == u'\r' || u == u'\n';
        const QChar::Category category = c.category();
        return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
               || category == QChar::Mark_Enclosing || c.isSurrogate() || u == 0x200C || u == 0x200D
               || (u >= 0x1100 && u <= 0x11FF) || (u >= 0xA960 && u <= 0xA97F) || (u >= 0xD7B0 && u <= 0xD7FF)
               || (u >= 0x0600 && u <= 0x0605) || u == 0x06DD || u == 0x070F || u == 0x08E2;
    }

} // namespace

bool AreSingleCharacters(const QString& text)
{
    return std::none_of(text.cbegin(), text.cend(), MayJoin);
}

QStringList Split(const QString& text)
{
    QStringList parts;
    if (AreSingleCharacters(text)) {
        parts.reserve(text.size());
        for (const QChar c : text)
            parts.append(QString(c));
        return parts;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        parts.append(text.sliced(start, end - start));
        start = end;
    }
    return parts;
}

qsizetype Count(const QString& text)
{
    if (AreSingleCharacters(text))
        return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace Graphemes
