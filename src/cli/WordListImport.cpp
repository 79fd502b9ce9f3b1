#include "WordListImport.h"

#include "CliError.h"
#include "TWSGrid.h"
#include "WordListFile.h"
#include "WordRules.h"

namespace WordListImport {

void AddFromFile(TWSGrid& grid, const QString& fileName)
{
    const std::optional<QStringList> lines = WordListFile::ReadLines(fileName);
    if (!lines)
        throw CliError::Failure(fileName, WordListFile::ReadFailure);
    for (const QString& line : *lines) {
        const QString word = WordRules::ToCapitals(line);
        if (WordRules::CheckNewWord(grid.DesignWords, word).Result == WordRules::Verdict::Acceptable)
            grid.DesignWords.Add(word);
    }
    if (grid.DesignWords.IsEmpty()) {
        // Word lists end their lines with CR LF, as the window's Import reads
        // them; a list written with line feeds alone reads as one long line.
        const bool lineFeedsOnly = lines->size() == 1 && lines->front().contains(u'\n');
        throw CliError::Failure(fileName, lineFeedsOnly ? QStringLiteral("the list holds no word that can be placed: its lines end "
                                                                         "with line feeds alone, and word lists need CR LF line ends.")
                                                        : QStringLiteral("the list holds no word that can be placed."));
    }
}

} // namespace WordListImport
