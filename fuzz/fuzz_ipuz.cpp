// An ipuz file of any content, imported: either a placed puzzle the engine can
// play, each word spelled where it lies, with the grid changed; or a refusal
// with a reason, with the grid as it was.
#include "FuzzInput.h"
#include "GridView.h"
#include "Ipuz.h"
#include "TWSGrid.h"
#include "WordRules.h"

#include <QGuiApplication>

namespace {

void CheckPlaced(const TWSGrid& Grid)
{
    if (Grid.GridWidth < MinGridSize || Grid.GridWidth > MaxGridSize || Grid.GridHeight < MinGridSize
        || Grid.GridHeight > MaxGridSize)
        FuzzInputFile::Fail("a grid of a size the engine cannot take");
    if (Grid.PlacedWords.IsEmpty() || Grid.PlacedWords.Count() > MaxWords)
        FuzzInputFile::Fail("a puzzle without words, or with too many");
    for (int i = 0; i < Grid.PlacedWords.Count(); ++i) {
        const PlacedWord& entry = Grid.PlacedWordTable[i];
        const QString letters = WordRules::StripWord(Grid.PlacedWords[i]);
        const int dCol = DirectionDeltaCol[DirectionIndex(entry.Dir)];
        const int dRow = DirectionDeltaRow[DirectionIndex(entry.Dir)];
        for (qsizetype k = 0; k < letters.size(); ++k) {
            const int col = entry.StartCol + int(k) * dCol;
            const int row = entry.StartRow + int(k) * dRow;
            if (!Grid.InGrid(col, row) || !Grid.CellMask[col][row] || Grid.Letters[col][row] != letters[k].toLatin1())
                FuzzInputFile::Fail("a word that is not spelled where it lies");
        }
        // Two words on the same cells ("AB" and "A B") are found one after the other.
        const int found = Grid.MatchSelection(entry.StartCol, entry.StartRow, entry.EndCol, entry.EndRow);
        const PlacedWord& match = Grid.PlacedWordTable[found < 0 ? i : found];
        if (found < 0 || match.StartCol != entry.StartCol || match.StartRow != entry.StartRow
            || match.EndCol != entry.EndCol || match.EndRow != entry.EndRow)
            FuzzInputFile::Fail("a word that its own first and last letter do not find");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    OffscreenGridView view{QFont()};
    TWSGrid grid(&view, 20, 20, {}, {});
    const QByteArray before = grid.SaveBytes(TWSGrid::PuzzleSignature);
    const Ipuz::Reading reading = Ipuz::Read(bytes, grid);
    if (!reading.Error.isEmpty()) {
        if (grid.SaveBytes(TWSGrid::PuzzleSignature) != before)
            FuzzInputFile::Fail("a refused file that changed the grid");
        return 0;
    }
    CheckPlaced(grid);
    // What was read is written and read again to the same puzzle.
    const QByteArray written = Ipuz::Write(grid);
    TWSGrid again(&view, 20, 20, {}, {});
    if (!Ipuz::Read(written, again).Error.isEmpty()
        || again.SaveBytes(TWSGrid::PuzzleSignature) != grid.SaveBytes(TWSGrid::PuzzleSignature))
        FuzzInputFile::Fail("a puzzle that its own ipuz file does not give back");
    return 0;
}
