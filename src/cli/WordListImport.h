#pragma once

#include <QString>
#include <QStringList>

class TWSGrid;

// The --words option: a word-list file whose lines become the grid's design
// words as the window's Import adds them (in capitals; lines that are not
// acceptable words are skipped without a message).
namespace WordListImport {

// The lines of a list ("-": standard input); throws CliError when it cannot be read.
QStringList ReadLines(const QString& fileName);

// Adds the acceptable words of a list read from FileName to the grid's design
// words; throws CliError when it gives no word at all.
void AddLines(TWSGrid& grid, const QStringList& lines, const QString& fileName);

// Both of the above.
void AddFromFile(TWSGrid& grid, const QString& fileName);

} // namespace WordListImport
