#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A word-list file for the Import command and lexigrove-cli: one word per
// line, read with the same line rules as the puzzle files (see TextReader).
namespace WordListFile {

// What the window and lexigrove-cli tell the user when a list cannot be read.
inline const QString ReadFailure = QStringLiteral("Error importing from file.");

// Every line of the file in order, nothing trimmed; a last line without a line
// end counts too. nullopt when the file cannot be opened or read, or is not a
// regular file (a pipe or device could block the window forever).
std::optional<QStringList> ReadLines(const QString& FileName);

// The lines of a word list already read, as ReadLines gives them.
QStringList SplitLines(const QByteArray& Data);

} // namespace WordListFile
