// Placement and puzzle-file timings. Every placement case runs over all word
// sets of its file in bench/data (made by tools/make-word-sets.py), a new seed
// for every run, and reports the median time of one PlaceWords call and the
// share of runs on which every word was placed. As in the program, one grid
// places every puzzle: each run first hands it the next word set, untimed.

#include "TWSGrid.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

struct PlacementCase {
    const char* File;
    int Size;
    int Sets = 250;
    int LongestWords = 0;          // only so many of each set's longest words that fit; 0: all
    const char* Message = nullptr; // a hidden message the leftover letters spell
    const char* Language = "en"; // the words are in its capitals
};

const PlacementCase CaseA{"a-20x20-10-words.txt", 20};
const PlacementCase CaseB{"b-50x50-100-words.txt", 50};
const PlacementCase CaseC{"c-15x15-25-words.txt", 15};
const PlacementCase CaseD{"d-15x15-30-words.txt", 15};
const PlacementCase CaseE{"e-50x50-100-fair-words.txt", 50, 1000}; // only sets that admit a fair puzzle
// A 20-letter message among the longest words of the 50 x 50 sets, enough to cover the rest of the grid.
const char* const TwentyLetters = "Nice work, you found them";
const PlacementCase MessageF{"b-50x50-100-words.txt", 15, 250, 20, TwentyLetters};
const PlacementCase MessageG{"b-50x50-100-words.txt", 25, 250, 70, TwentyLetters};
// The sizes of a and b in Spanish (Ñ beyond A-Z) and Russian (no letter of A-Z).
const PlacementCase CaseASpanish{"a-20x20-10-words-es.txt", 20, 250, 0, nullptr, "es"};
const PlacementCase CaseBSpanish{"b-50x50-100-words-es.txt", 50, 250, 0, nullptr, "es"};
const PlacementCase CaseARussian{"a-20x20-10-words-ru.txt", 20, 250, 0, nullptr, "ru"};
const PlacementCase CaseBRussian{"b-50x50-100-words-ru.txt", 50, 250, 0, nullptr, "ru"};

std::vector<WordList> ReadWordSets(const PlacementCase& placementCase)
{
    QFile file(QStringLiteral(LEXIGROVE_BENCH_DATA "/") + QLatin1String(placementCase.File));
    std::vector<WordList> sets;
    if (!file.open(QIODevice::ReadOnly))
        return sets;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        QStringList words = line.split(u' ');
        if (placementCase.LongestWords > 0) {
            words.removeIf([&](const QString& word) { return word.size() > placementCase.Size; });
            std::stable_sort(words.begin(), words.end(),
                             [](const QString& a, const QString& b) { return a.size() > b.size(); });
            words = words.mid(0, placementCase.LongestWords);
        }
        WordList& set = sets.emplace_back();
        for (const QString& word : words)
            set.Add(word);
    }
    return sets;
}

std::unique_ptr<TWSGrid> MakeGrid(const PlacementCase& placementCase)
{
    auto grid = std::make_unique<TWSGrid>(nullptr, placementCase.Size, placementCase.Size, TWSGrid::GridEvent{},
                                          TWSGrid::GridEvent{});
    grid->Language = QLatin1String(placementCase.Language);
    return grid;
}

void PlaceWordSets(benchmark::State& state, const PlacementCase& placementCase, PlacementOptions options)
{
    const std::vector<WordList> sets = ReadWordSets(placementCase);
    if (sets.empty()) {
        state.SkipWithError("no word sets");
        return;
    }
    const auto grid = MakeGrid(placementCase);
    if (placementCase.Message)
        grid->Extras.Message = QLatin1String(placementCase.Message);
    std::vector<double> micros;
    std::uint32_t seed = 0;
    int placed = 0;
    for (auto _ : state) {
        grid->DesignWords.Assign(sets[seed % sets.size()]);
        grid->Random.SetFixedSeed(seed++);
        const auto start = std::chrono::steady_clock::now();
        const bool success = grid->PlaceWords(options);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        placed += success ? 1 : 0;
    }
    std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["max_us"] = *std::max_element(micros.begin(), micros.end());
    state.counters["all_placed"] = double(placed) / double(micros.size());
    state.counters["sets"] = double(sets.size());
}

void RegisterPlacement(const char* name, const PlacementCase& placementCase, PlacementOptions options, int rounds)
{
    // Whole rounds over the sets, so that each set counts alike.
    benchmark::RegisterBenchmark(name, PlaceWordSets, placementCase, options)
        ->Iterations(placementCase.Sets * rounds)
        ->Unit(benchmark::kMicrosecond);
}

enum class FileWork { SaveAndLoad, Save, Load };

// Where the puzzle file lives: the usual temporary folder, on disk here, or a
// folder in memory, which leaves out the disk's own waits (the flush of a
// save, and freeing the file it replaces) and shows what the program costs.
enum class FileFolder { Temporary, Memory };

constexpr const char* MemoryFolder = "/dev/shm";

void PuzzleFile(benchmark::State& state, FileWork work, FileFolder where)
{
    const auto puzzle = MakeGrid(CaseB);
    TWSGrid& grid = *puzzle;
    grid.DesignWords.Assign(ReadWordSets(CaseB).front());
    grid.Title = QStringLiteral("BENCHMARK");
    grid.Random.SetFixedSeed(1);
    if (!grid.PlaceWords(PlacementOptions{PlacementStrategy::Dense})) {
        state.SkipWithError("placement failed");
        return;
    }
    const QTemporaryDir folder =
        where == FileFolder::Memory
            ? QTemporaryDir(QStringLiteral("%1/lexigrove-bench-XXXXXX").arg(QLatin1String(MemoryFolder)))
            : QTemporaryDir();
    if (!folder.isValid()) {
        state.SkipWithError("no folder for the puzzle file");
        return;
    }
    const QString fileName = folder.filePath(QStringLiteral("bench.wsp"));
    const QString signature = QStringLiteral("Lexigrove");
    if (!grid.SaveToFile(fileName, signature)) {
        state.SkipWithError("save failed");
        return;
    }
    for (auto _ : state) {
        const bool saved = work == FileWork::Load || grid.SaveToFile(fileName, signature);
        const bool loaded = work == FileWork::Save || grid.LoadFromFile(fileName, signature);
        if (!saved || !loaded) {
            state.SkipWithError("file round trip failed");
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the busy pointer is part of a file round trip

    const PlacementOptions random{PlacementStrategy::Random};
    const PlacementOptions dense{PlacementStrategy::Dense};
    RegisterPlacement("random/a_20x20_10_words", CaseA, random, 40);
    RegisterPlacement("random/b_50x50_100_words", CaseB, random, 8);
    RegisterPlacement("random/c_15x15_25_words", CaseC, random, 4);
    RegisterPlacement("random/d_15x15_30_words", CaseD, random, 4);
    // Each language case beside its A-Z case, so that the ratio is taken in one run.
    RegisterPlacement("random/a_20x20_10_words_es", CaseASpanish, random, 40);
    RegisterPlacement("random/a_20x20_10_words_ru", CaseARussian, random, 40);
    RegisterPlacement("random/b_50x50_100_words_es", CaseBSpanish, random, 8);
    RegisterPlacement("random/b_50x50_100_words_ru", CaseBRussian, random, 8);
    RegisterPlacement("dense/a_20x20_10_words", CaseA, dense, 4);
    RegisterPlacement("dense/b_50x50_100_words", CaseB, dense, 1);
    RegisterPlacement("dense/c_15x15_25_words", CaseC, dense, 1);
    RegisterPlacement("dense/d_15x15_30_words", CaseD, dense, 1);
    RegisterPlacement("dense/a_20x20_10_words_es", CaseASpanish, dense, 4);
    RegisterPlacement("dense/a_20x20_10_words_ru", CaseARussian, dense, 4);
    RegisterPlacement("dense/b_50x50_100_words_es", CaseBSpanish, dense, 1);
    RegisterPlacement("dense/b_50x50_100_words_ru", CaseBRussian, dense, 1);
    RegisterPlacement("random_unique/b_50x50_100_words", CaseB, PlacementOptions{PlacementStrategy::Random, true}, 1);
    const PlacementOptions denseUnique{PlacementStrategy::Dense, true};
    RegisterPlacement("dense_unique/b_50x50_100_words", CaseB, denseUnique, 1);
    RegisterPlacement("dense_unique/c_15x15_25_words", CaseC, denseUnique, 1);
    RegisterPlacement("dense_unique/e_50x50_100_fair_words", CaseE, denseUnique, 1);
    RegisterPlacement("message/f_15x15_20_words_20_letters", MessageF, random, 1);
    RegisterPlacement("message/g_25x25_70_words_20_letters", MessageG, random, 1);
    const auto registerFile = [](const char* name, FileWork work, FileFolder where) {
        benchmark::RegisterBenchmark(name, PuzzleFile, work, where)->Unit(benchmark::kMicrosecond);
    };
    registerFile("file/save_and_load_50x50", FileWork::SaveAndLoad, FileFolder::Temporary);
    registerFile("file/save_50x50", FileWork::Save, FileFolder::Temporary);
    registerFile("file/load_50x50", FileWork::Load, FileFolder::Temporary);
    if (QFileInfo(QLatin1String(MemoryFolder)).isWritable())
        registerFile("file/save_and_load_50x50_in_memory", FileWork::SaveAndLoad, FileFolder::Memory);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
