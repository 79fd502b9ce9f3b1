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
        throw CliError::Failure(fileName, QStringLiteral("Error importing from file."));
    for (const QString& line : *lines) {
        const QString word = WordRules::ToCapitals(line);
        if (WordRules::CheckNewWord(grid.DesignWords, word).Result == WordRules::Verdict::Acceptable)
            grid.DesignWords.Add(word);
    }
    if (grid.DesignWords.IsEmpty())
        throw CliError::Failure(fileName, QStringLiteral("the list holds no word that can be placed."));
}

} // namespace WordListImport
