#include "Puzzle.h"

#include "CliError.h"
#include "CliFiles.h"

Puzzle::Puzzle() = default;

void Puzzle::Load(const QString& fileName)
{
    if (!Engine.LoadFromBytes(CliFiles::Read(fileName, TWSGrid::LoadFailure), TWSGrid::PuzzleSignature))
        throw CliError::Failure(CliFiles::InputName(fileName), TWSGrid::LoadFailure);
    Engine.PlayMode = Engine.LoadedPlayMode;
}

void Puzzle::LoadPlaced(const QString& fileName)
{
    Load(fileName);
    if (Engine.PlacedWords.IsEmpty())
        throw CliError::Failure(CliFiles::InputName(fileName), QStringLiteral("the puzzle has no placed words."));
}

void Puzzle::ShowSolution(bool shown)
{
    Engine.SetHighlight(HighlightMode::AllWords);
    Settings.ApplySolution(Engine, shown);
}

void Puzzle::WriteWordsAs(const QHash<QString, QString>& written)
{
    for (int i = 0; i < Engine.PlacedWords.Count(); ++i)
        Engine.PlacedWordTable[i].Written = written.value(Engine.PlacedWords[i]);
}

void Puzzle::Save(const QString& fileName) const
{
    CliFiles::Write(fileName, Engine.SaveBytes(TWSGrid::PuzzleSignature), TWSGrid::SaveFailure);
}
