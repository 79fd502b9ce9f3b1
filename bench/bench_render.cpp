// Rendering and drawing-tool costs: a full picture, one drag step, a fill.
#include "GridView.h"
#include "TWSGrid.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>

namespace {
// A size x size puzzle on an off-screen view: letters in every cell and 100
// placed words spread over the grid in all eight directions, solution shown.
struct Puzzle {
    explicit Puzzle(int Size, int PointSize) : View(QFont("MS Sans Serif", PointSize)), Grid(&View, Size, Size, {}, {})
    {
        Grid.UpdateCellSize();
        Grid.PaintEnabled = true;
        std::mt19937 random(7);
        for (int col = 0; col < MaxGridSize; ++col) {
            for (int row = 0; row < MaxGridSize; ++row)
                Grid.Letters[col][row] = char('A' + random() % 26);
        }
        for (int i = 0; i < MaxWords; ++i) {
            Grid.PlacedWords.Add(QStringLiteral("WORD%1").arg(i, 3, 10, QLatin1Char('0')));
            const int d = i % DirectionCount;
            const int length = 3 + i % 8;
            const int col = int(random() % (Size - 2 * length)) + length;
            const int row = int(random() % (Size - 2 * length)) + length;
            Grid.PlacedWordTable[i] = {{col, row, col + (length - 1) * DirectionDeltaCol[d],
                                        row + (length - 1) * DirectionDeltaRow[d], DirectionFromIndex(d)},
                                       false,
                                       {}};
        }
        Grid.SetHighlight(HighlightMode::AllWords);
        Grid.Render();
    }

    OffscreenGridView View;
    TWSGrid Grid;
};

void BM_Render(benchmark::State& state)
{
    Puzzle puzzle(50, int(state.range(0)));
    for (auto _ : state) {
        puzzle.Grid.Render();
        benchmark::DoNotOptimize(puzzle.Grid.Picture.constBits());
    }
    state.counters["CellSize"] = puzzle.Grid.CellSize;
}
BENCHMARK(BM_Render)->ArgName("pt")->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond);

// The whole picture at a zoom of range(0) times Actual Size on a screen of
// range(1) / 100 device pixels a pixel: the cells are drawn for the device.
void BM_RenderZoomed(benchmark::State& state)
{
    Puzzle puzzle(50, 8);
    puzzle.View.SetDevicePixelRatio(double(state.range(1)) / 100);
    puzzle.Grid.SetZoom(int(state.range(0)) * puzzle.Grid.CellSize);
    for (auto _ : state) {
        puzzle.Grid.Render();
        benchmark::DoNotOptimize(puzzle.Grid.Picture.constBits());
    }
    state.counters["DeviceCell"] = puzzle.Grid.ScreenGeometry().CellSize;
    state.counters["Megapixels"] = double(puzzle.Grid.Picture.width()) * puzzle.Grid.Picture.height() / 1e6;
}
BENCHMARK(BM_RenderZoomed)
    ->ArgNames({"zoom", "ratio%"})
    ->Args({1, 100})
    ->Args({2, 100})
    ->Args({4, 100})
    ->Args({1, 200})
    ->Args({2, 200})
    ->Unit(benchmark::kMillisecond);

// What one step of a play drag costs on screen at a zoom: the move, then the
// paint event on a 1,000 x 700 view of the picture, scrolled to its middle,
// with the selection line.
void BM_PlayDragStepZoomed(benchmark::State& state)
{
    Puzzle puzzle(50, 8);
    TWSGrid& grid = puzzle.Grid;
    grid.SetZoom(int(state.range(0)) * grid.CellSize);
    grid.Tool = ToolPlaySelection;
    QImage screen(1000, 700, QImage::Format_RGB32);
    const QPoint start = grid.CellCentre(20, 20);
    grid.PaintBoxMouseDown(Qt::LeftButton, Qt::NoModifier, start.x(), start.y());
    int col = 20;
    for (auto _ : state) {
        col = col == 30 ? 21 : col + 1;
        const QPoint end = grid.CellCentre(col, 25);
        grid.PaintBoxMouseMove(Qt::NoModifier, end.x(), end.y());
        QPainter painter(&screen);
        painter.translate(-grid.CellRect(20, 20).topLeft());
        grid.PaintBoxPaintEvent(painter);
    }
    grid.PaintBoxMouseUp(Qt::LeftButton, Qt::NoModifier, 0, 0);
}
BENCHMARK(BM_PlayDragStepZoomed)->ArgName("zoom")->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// The same with the letter colour changing every time, so that no cell image is reused.
void BM_RenderNewColours(benchmark::State& state)
{
    Puzzle puzzle(50, int(state.range(0)));
    for (auto _ : state) {
        puzzle.Grid.LetterColor ^= 0x000001;
        puzzle.Grid.Render();
        benchmark::DoNotOptimize(puzzle.Grid.Picture.constBits());
    }
}
BENCHMARK(BM_RenderNewColours)->ArgName("pt")->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond);

// One step of a rectangle or ellipse drag from (0, 0), with its partial redraw:
// the end moves between (39, 39) and (other, other), so that the shape changes
// between 40 x 40 and (other + 1) x (other + 1) cells at every step.
void BM_ApplyToolStep(benchmark::State& state)
{
    Puzzle puzzle(40, 8);
    TWSGrid& grid = puzzle.Grid;
    grid.Tool = std::uint8_t(state.range(0));
    const int other = int(state.range(1));
    grid.FillMask(0); // the left button sets the outline's cells
    grid.Render();
    const QPoint start = grid.CellCentre(0, 0);
    grid.PaintBoxMouseDown(Qt::LeftButton, Qt::NoModifier, start.x(), start.y());
    int last = other;
    for (auto _ : state) {
        last = last == 39 ? other : 39;
        const QPoint end = grid.CellCentre(last, last);
        grid.PaintBoxMouseMove(Qt::NoModifier, end.x(), end.y());
    }
    grid.PaintBoxMouseUp(Qt::LeftButton, Qt::NoModifier, 0, 0);
}
BENCHMARK(BM_ApplyToolStep)
    ->ArgNames({"tool", "other"})
    ->ArgsProduct({{ToolRectangle, ToolEllipse}, {38, 1}})
    ->Unit(benchmark::kMicrosecond);

// A fill of all 2,500 cells of a clear 50 x 50 grid, with the redraw of all cells.
void BM_Fill(benchmark::State& state)
{
    Puzzle puzzle(50, 8);
    TWSGrid& grid = puzzle.Grid;
    grid.Tool = ToolFill;
    const QPoint at = grid.CellCentre(25, 25);
    for (auto _ : state) {
        state.PauseTiming();
        grid.FillMask(0);
        state.ResumeTiming();
        grid.PaintBoxMouseDown(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
        grid.PaintBoxMouseUp(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    }
    state.counters["SetCells"] = grid.SetCellCount();
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMicrosecond);
} // namespace
