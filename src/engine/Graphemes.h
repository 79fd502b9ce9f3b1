#pragma once

#include <QString>
#include <QStringList>

// A text's user-perceived characters: a letter with its combining marks, a
// Hangul syllable of jamo, a surrogate pair, each one string.
namespace Graphemes {

QStringList Split(const QString& text);

// How many there are, counted without building them.
qsizetype Count(const QString& text);

} // namespace Graphemes
