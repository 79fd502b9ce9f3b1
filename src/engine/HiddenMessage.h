#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>

class TWSGrid;

// A puzzle's hidden message: the cells no word covers, read row by row from
// the top left, spell its letters, and nothing else is left over.
namespace HiddenMessage {

// The longest message, in characters as written.
inline constexpr int MaxLength = 200;

// The letters Message puts in the grid: its accents dropped, its letters in
// capitals, its digits kept, its spaces and punctuation left out.
QByteArray Letters(const QString& Message);

// The letters of each of Message's words, in order, for the blanks of a
// worksheet: "Well done, class!" gives 4, 4, 5.
QList<int> WordLengths(const QString& Message);

// Why Message cannot be one (too long, a line break or other control
// character, no letter or digit); empty when it can, and for no message.
QString CheckText(const QString& Message);

// The set cells of the grid that neither a listed nor a secret word covers, row by row.
QList<QPoint> FreeCells(const TWSGrid& Grid);

// Whether the grid's free cells spell its message's letters exactly.
bool Spelled(const TWSGrid& Grid);

// What the congratulation adds for a puzzle with a message: a line
// "Hidden message: TEXT" after a blank line; empty without one.
QString CompletionLine(const TWSGrid& Grid);

// What the window and lexigrove-cli say when the words cannot leave exactly
// Letters cells free: NearestFree is the count closest to it that the search
// reached, or negative when it placed the words nowhere.
QString FitFailure(int Letters, int NearestFree);

} // namespace HiddenMessage
