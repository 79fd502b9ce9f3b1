// A word-list file of any content, read as the Import command reads it and
// each line put through the checks of the design word list; then the same
// bytes as lexigrove-cli reads a list, with its decoding, folding and notes.
#include "CellBlock.h"
#include "FuzzInput.h"
#include "Graphemes.h"
#include "Languages.h"
#include "WordList.h"
#include "WordListFile.h"
#include "WordListImport.h"
#include "WordRules.h"

#include <QCoreApplication>

namespace {

void CheckCommandImport(const QByteArray& list)
{
    WordListImport::ImportedList imported;
    const WordListImport::Notes notes = WordListImport::AddWords(imported, list);
    const WordList& words = imported.Words;
    if (words.Count() > MaxWords)
        FuzzInputFile::Fail("the command's list took more than the model holds");
    // The list's words follow the rules of the language it was read in.
    const LanguageProfile& profile = Languages::Find(imported.Language);
    for (const QString& word : words.Items()) {
        if (WordRules::CheckText(word, false, WordRules::MaxLength, profile).Result != WordRules::Verdict::Acceptable
            || WordRules::StripWord(word).isEmpty())
            FuzzInputFile::Fail("the command took a word the rules refuse");
        const QString written = imported.Written.value(word);
        if (written.isEmpty() || Graphemes::Count(written) > WordRules::MaxLength)
            FuzzInputFile::Fail("a word's written form is missing or longer than a word may be");
    }
    const qsizetype lines = WordListFile::SplitLines(list).size();
    int previous = 0;
    if (notes.Shown.size() != qMin<qsizetype>(notes.Count, WordListImport::MaxShownNotes))
        FuzzInputFile::Fail("the notes shown are not the first of those counted");
    for (const WordListImport::LineNote& note : notes.Shown) {
        if (note.Line <= previous || note.Line > lines)
            FuzzInputFile::Fail("a note names a line out of order or beyond the list");
        previous = note.Line;
        for (const QChar c : note.Text) {
            if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
                FuzzInputFile::Fail("a note shows a control character of the list as it is");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const FuzzInputFile input(Data, Size);
    WordList words;
    const bool read = WordListFile::ReadLines(input.FileName(), [&words](const QString& line) {
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')) || line.contains(QChar(26)))
            FuzzInputFile::Fail("a line holds a line end or the end-of-file code");
        const QString word = WordRules::ToCapitals(line);
        if (WordRules::CheckNewWord(words, word).Result == WordRules::Verdict::Acceptable && words.Add(word) < 0)
            FuzzInputFile::Fail("an acceptable word was refused by the list");
        return true;
    });
    if (!read)
        FuzzInputFile::Fail("an existing file was not read");
    if (words.Count() > MaxWords)
        FuzzInputFile::Fail("the list took more than the model holds");
    CheckCommandImport(QByteArray(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size)));
    return 0;
}
