#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A word-list file for the Import command and lexigrove-cli: one word per
// line. Lists come from every kind of editor, so a line ends at CR LF, CR or
// LF alike; as in the puzzle files, the code 26 ends the file.
namespace WordListFile {

// What the window and lexigrove-cli tell the user when a list cannot be read.
inline const QString ReadFailure = QStringLiteral("Error importing from file.");

// Calls Take with every line of the file in order, nothing trimmed, each byte
// one character (Latin-1); a last line without a line end counts too. Take
// returns whether it wants more lines. False, and Take never called, when the
// file cannot be opened or read, is larger than SafeFile::InputLimit, or is not
// a regular file (a pipe or device could block the window forever). The lines
// are not held: a list of millions of empty lines costs no more than its bytes.
bool ReadLines(const QString& FileName, const std::function<bool(const QString& Line)>& Take);

// Calls Take with each line of a list already read, as bytes, by the same
// rules, without holding them all: a list of millions of empty lines costs
// no more than its bytes. Each view lasts as long as Data.
void ForEachLine(QByteArrayView Data, const std::function<void(QByteArrayView Line)>& Take);
// The lines of a list already read, as bytes.
QByteArrayList SplitLines(const QByteArray& Data);

} // namespace WordListFile
