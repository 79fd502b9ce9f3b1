#pragma once

#include <QString>

class TWSGrid;

// The --words option: a word-list file whose lines become the grid's design
// words as the window's Import adds them (in capitals; lines that are not
// acceptable words are skipped without a message).
namespace WordListImport {

// Adds the list's words to the grid's design words; throws CliError when the
// file cannot be read or gives no word at all.
void AddFromFile(TWSGrid& grid, const QString& fileName);

} // namespace WordListImport
