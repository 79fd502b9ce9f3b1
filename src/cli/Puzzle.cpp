#include "Puzzle.h"

#include "CliError.h"
#include "TSettings.h"

#include <QFile>

namespace {

const QString Signature = QStringLiteral("Lexigrove");

// The mode a puzzle file was saved in: its last line is '1' in play mode. The
// file is read as the engine reads it: lines end at CR (LF after it belongs to
// the line end) and code 26 ends the file.
std::uint8_t SavedPlayMode(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QByteArray content = file.readAll();
    if (const qsizetype end = content.indexOf('\x1a'); end >= 0)
        content.truncate(end);
    if (content.endsWith("\r\n"))
        content.chop(2);
    else if (content.endsWith('\r'))
        content.chop(1);
    const QByteArray lastLine = content.mid(content.lastIndexOf('\r') + 1);
    const qsizetype start = lastLine.startsWith('\n') ? 1 : 0;
    return lastLine.size() > start && lastLine.at(start) == '1' ? 1 : 0;
}

} // namespace

Puzzle::Puzzle()
    : View(TSettings(QSize()).GridFont), Engine(&View, 20, 20, {}, {})
{
}

void Puzzle::Load(const QString& fileName)
{
    if (!Engine.LoadFromFile(fileName, Signature))
        throw CliError::Failure(fileName, QStringLiteral("Error opening word search puzzle."));
    Engine.PlayMode = SavedPlayMode(fileName);
}

void Puzzle::LoadPlaced(const QString& fileName)
{
    Load(fileName);
    if (Engine.PlacedWords.IsEmpty())
        throw CliError::Failure(fileName, QStringLiteral("the puzzle has no placed words."));
}

void Puzzle::ShowSolution(bool shown)
{
    Engine.SetHighlight(shown ? HighlightMode::AllWords : HighlightMode::None);
    Engine.ColorHighlightedLetters = shown;
    Engine.ShowHighlightLines = shown;
}

void Puzzle::Save(const QString& fileName) const
{
    if (!Engine.SaveToFile(fileName, Signature))
        throw CliError::Failure(fileName, QStringLiteral("Error saving word search puzzle."));
}
