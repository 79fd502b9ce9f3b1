#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class TWSGrid;

// The word search kind of the open ipuz format (http://ipuz.org/wordsearch),
// which other puzzle tools read and write: the letter grid as "puzzle" (null
// for a clear cell) and each placed word with its cells as "solution", a cell
// being [column, row] counted from 1.
namespace Ipuz {

inline const QString Kind = QStringLiteral("http://ipuz.org/wordsearch#1");

// Grid's placed puzzle as an ipuz file.
QByteArray Write(const TWSGrid& Grid);
inline const QString WriteFailure = QStringLiteral("Error exporting to ipuz file.");

struct Reading {
    QString Error;        // what is wrong with the file; empty when it was read
    QStringList Warnings; // what was changed on the way in (a title's characters)
};

// Reads an ipuz word search into Grid as a placed puzzle whose design words
// are its words, all directions allowed. Grid changes only when the whole file
// is sound: a file that is no JSON, another kind of puzzle, a grid outside 5 to
// 50 cells each way, a cell that is no letter or digit, or a word whose cells
// do not spell it on a straight line is refused with Error naming it. Cells
// counted from 0, as some tools write them, are taken when only they fit.
Reading Read(const QByteArray& Bytes, TWSGrid& Grid);

} // namespace Ipuz
