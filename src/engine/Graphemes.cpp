#include "Graphemes.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace Graphemes {

namespace {

    // Plain ASCII needs no boundary search: each character is one.
    bool IsAscii(const QString& text)
    {
        return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    }

} // namespace

QStringList Split(const QString& text)
{
    QStringList parts;
    if (IsAscii(text)) {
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
    if (IsAscii(text))
        return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace Graphemes
