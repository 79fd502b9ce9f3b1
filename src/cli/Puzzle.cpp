#include "Puzzle.h"

#include "CliError.h"

Puzzle::Puzzle() = default;

void Puzzle::Load(const QString& fileName)
{
    if (!Engine.LoadFromFile(fileName, TWSGrid::PuzzleSignature))
        throw CliError::Failure(fileName, TWSGrid::LoadFailure);
    Engine.PlayMode = Engine.LoadedPlayMode;
}

void Puzzle::LoadPlaced(const QString& fileName)
{
    Load(fileName);
    if (Engine.PlacedWords.IsEmpty())
        throw CliError::Failure(fileName, QStringLiteral("the puzzle has no placed words."));
}

void Puzzle::ShowSolution(bool shown)
{
    Engine.SetHighlight(HighlightMode::AllWords);
    Settings.ApplySolution(Engine, shown);
}

void Puzzle::Save(const QString& fileName) const
{
    if (!Engine.SaveToFile(fileName, TWSGrid::PuzzleSignature))
        throw CliError::Failure(fileName, TWSGrid::SaveFailure);
}
