// A puzzle file of any content: LoadFromFile answers true or false, a loaded
// puzzle stays within what the model can hold, and it can be drawn.
#include "FuzzInput.h"
#include "GridView.h"
#include "TWSGrid.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Letters are drawn with a font; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const FuzzInputFile input(Data, Size);
    OffscreenGridView view;
    TWSGrid grid(&view, 20, 20, {}, {});
    if (!grid.LoadFromFile(input.FileName(), QStringLiteral("Lexigrove")))
        return 0;
    if (grid.GridWidth < 1 || grid.GridWidth > MaxGridSize || grid.GridHeight < 1 || grid.GridHeight > MaxGridSize)
        FuzzInputFile::Fail("loaded a size the model cannot hold");
    if (grid.PlacedWords.Count() > MaxWords || grid.DesignWords.Count() > MaxWords)
        FuzzInputFile::Fail("loaded more words than the model holds");
    for (int i = 0; i < grid.PlacedWords.Count(); ++i) {
        const PlacedWord& entry = grid.PlacedWordTable[i];
        // A word may lie beyond a grid made smaller after placement, never beyond the cell block.
        const auto inside = [](int col, int row) {
            return col >= 0 && col < MaxGridSize && row >= 0 && row < MaxGridSize;
        };
        if (!inside(entry.StartCol, entry.StartRow) || !inside(entry.EndCol, entry.EndRow))
            FuzzInputFile::Fail("loaded a placed word outside the cell block");
    }
    // What the window does next with a loaded puzzle: size, highlight and draw it.
    grid.UpdateCellSize();
    grid.SetHighlight(HighlightMode::AllWords);
    grid.Render();
    return 0;
}
