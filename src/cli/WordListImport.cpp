#include "WordListImport.h"

#include "CliError.h"
#include "TWSGrid.h"
#include "WordRules.h"

#include <QFile>

namespace {

// The import's lines: a line ends at CR, an LF right after it belongs to the
// line end, code 26 ends the file, and a last line without a line end counts.
QStringList ImportLines(const QByteArray& content)
{
    QStringList lines;
    const qsizetype end = content.contains('\x1a') ? content.indexOf('\x1a') : content.size();
    qsizetype start = 0;
    while (start < end) {
        qsizetype cr = content.indexOf('\r', start);
        if (cr < 0 || cr >= end)
            cr = end;
        lines.append(QString::fromLatin1(content.mid(start, cr - start)));
        start = cr + 1;
        if (start < end && content.at(start) == '\n')
            ++start;
    }
    return lines;
}

} // namespace

namespace WordListImport {

void AddFromFile(TWSGrid& grid, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw CliError::Failure(fileName, QStringLiteral("Error importing from file."));
    for (const QString& line : ImportLines(file.readAll())) {
        const QString word = WordRules::ToCapitals(line);
        if (WordRules::CheckNewWord(grid.DesignWords, word).Result == WordRules::Verdict::Acceptable)
            grid.DesignWords.Add(word);
    }
    if (grid.DesignWords.IsEmpty())
        throw CliError::Failure(fileName, QStringLiteral("the list holds no word that can be placed."));
}

} // namespace WordListImport
