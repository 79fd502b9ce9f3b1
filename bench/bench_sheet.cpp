// A worksheet of 100 puzzles and their answer keys, as lexigrove-cli sheet
// makes it: placement, the pages and the PDF in memory.
#include "PrintJob.h"
#include "TWSGrid.h"
#include "WorksheetPage.h"

#include <QBuffer>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

const QStringList Words = {"BEAR",   "CAMEL", "DOLPHIN", "EAGLE", "GIRAFFE", "HIPPO", "KOALA", "LION",
                           "MONKEY", "OTTER", "PANDA",   "RHINO", "TIGER",   "WOLF",  "ZEBRA"};

// Places Count puzzles of 15 x 15, each with its own seed, and prints them and
// then their answer keys into a PDF in memory; the reason it failed, or null
// with the PDF's size in Bytes.
const char* MakeSheet(int count, const WorksheetOptions& options, qint64& bytes)
{
    std::vector<std::unique_ptr<TWSGrid>> puzzles;
    for (int i = 0; i < count; ++i) {
        auto& grid = puzzles.emplace_back(
            std::make_unique<TWSGrid>(nullptr, 15, 15, TWSGrid::GridEvent{}, TWSGrid::GridEvent{}));
        grid->Title = QStringLiteral("ZOO ANIMALS");
        for (const QString& word : Words)
            grid->DesignWords.Add(word);
        grid->Random.SetFixedSeed(std::uint32_t(i));
        if (!grid->PlaceWords())
            return "the words did not fit";
        grid->SetHighlight(HighlightMode::AllWords);
    }
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(300);
    PrintJob job(writer);
    const int pagesOfPuzzles = (count + options.PerPage - 1) / options.PerPage;
    for (const bool keys : {false, true}) {
        for (int i = 0; i < count; ++i) {
            const SheetPlace place{i % options.PerPage, i + 1, (keys ? pagesOfPuzzles : 0) + i / options.PerPage + 1,
                                   2 * pagesOfPuzzles};
            if (job.Print(*puzzles[std::size_t(i)], WorksheetPage(options, place, keys)) != PrintJob::Outcome::Printed)
                return "a puzzle was not printed";
        }
    }
    if (!job.Finish())
        return "the PDF was not finished";
    bytes = pdf.size();
    return nullptr;
}

// PerPage puzzles a page.
void BM_Sheet(benchmark::State& state)
{
    const int count = int(state.range(0));
    WorksheetOptions options;
    options.PerPage = int(state.range(1));
    qint64 bytes = 0;
    for (auto _ : state) {
        if (const char* error = MakeSheet(count, options, bytes)) {
            state.SkipWithError(error);
            break;
        }
    }
    state.counters["PdfBytes"] = double(bytes);
}
BENCHMARK(BM_Sheet)->ArgNames({"puzzles", "perPage"})->Args({100, 1})->Args({100, 4})->Unit(benchmark::kMillisecond);

} // namespace
