#pragma once

#include <QString>
#include <QStringList>

// A text's user-perceived characters: a letter with its combining marks, a
// Hangul syllable of jamo, a surrogate pair, each one string.
namespace Graphemes {

QStringList Split(const QString& text);

// Whether each character of the text is a letter of its own, as in most
// words: then a text's letters are its characters.
bool AreSingleCharacters(const QString& text);

// How many there are, counted without building them.
qsizetype Count(const QString& text);

} // namespace Graphemes
