#include "WordListImport.h"

#include "CliError.h"
#include "CliFiles.h"
#include "TWSGrid.h"
#include "WordListFile.h"
#include "WordRules.h"

namespace WordListImport {

QStringList ReadLines(const QString& fileName)
{
    return WordListFile::SplitLines(CliFiles::Read(fileName, WordListFile::ReadFailure));
}

void AddLines(TWSGrid& grid, const QStringList& lines, const QString& fileName)
{
    for (const QString& line : lines) {
        const QString word = WordRules::ToCapitals(line);
        if (WordRules::CheckNewWord(grid.DesignWords, word).Result == WordRules::Verdict::Acceptable)
            grid.DesignWords.Add(word);
    }
    if (grid.DesignWords.IsEmpty()) {
        // Word lists end their lines with CR LF, as the window's Import reads
        // them; a list written with line feeds alone reads as one long line.
        const bool lineFeedsOnly = lines.size() == 1 && lines.front().contains(u'\n');
        throw CliError::Failure(CliFiles::InputName(fileName),
                                lineFeedsOnly
                                    ? QStringLiteral("the list holds no word that can be placed: its lines end "
                                                     "with line feeds alone, and word lists need CR LF line ends.")
                                    : QStringLiteral("the list holds no word that can be placed."));
    }
}

void AddFromFile(TWSGrid& grid, const QString& fileName)
{
    AddLines(grid, ReadLines(fileName), fileName);
}

} // namespace WordListImport
