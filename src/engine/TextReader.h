#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Reads a text file held in memory the way the puzzle files are
// read: a line ends at a carriage return, and one line feed right after it
// belongs to that line end (a line feed alone is an ordinary character); the
// code 26 ends the file. Reading past the end is not an error: a line is
// empty, a number is 0 and a character is code 26.
class TextReader
{
public:
    static constexpr char EndOfFile = 26;

    // Data is the whole file; everything from its first code 26 on is ignored.
    explicit TextReader(QByteArray Data);

    bool AtEnd() const { return Position >= Data.size(); }

    // The characters up to the line end, nothing trimmed; the line end is
    // skipped. The view is valid as long as the reader.
    QByteArrayView ReadLine();
    // Skips the rest of the current line and its line end.
    void SkipLine();
    // The next character, line-end characters included; code 26 at the end.
    char ReadChar() { return AtEnd() ? EndOfFile : Data.at(Position++); }

    // A number: any run of characters up to code 32 (line ends included) is
    // skipped, then the token runs up to the next such character. The rest of
    // the line is not skipped. nullopt when the token is not a number.
    std::optional<int> ReadInteger();
    std::optional<double> ReadReal();

private:
    QByteArrayView ReadToken();

    QByteArray Data;
    qsizetype Position = 0;
};
