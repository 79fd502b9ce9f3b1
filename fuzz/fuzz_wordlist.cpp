// A word-list file of any content, read as the Import command reads it and
// each line put through the checks of the design word list.
#include "CellBlock.h"
#include "FuzzInput.h"
#include "WordList.h"
#include "WordListFile.h"
#include "WordRules.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const FuzzInputFile input(Data, Size);
    const std::optional<QStringList> lines = WordListFile::ReadLines(input.FileName());
    if (!lines)
        FuzzInputFile::Fail("an existing file was not read");
    WordList words;
    for (const QString& line : *lines) {
        if (line.contains(QLatin1Char('\r')) || line.contains(QChar(26)))
            FuzzInputFile::Fail("a line holds a line end or the end-of-file code");
        const QString word = WordRules::ToCapitals(line);
        if (WordRules::CheckNewWord(words, word).Result == WordRules::Verdict::Acceptable
            && words.Add(word) < 0)
            FuzzInputFile::Fail("an acceptable word was refused by the list");
    }
    if (words.Count() > MaxWords)
        FuzzInputFile::Fail("the list took more than the model holds");
    return 0;
}
