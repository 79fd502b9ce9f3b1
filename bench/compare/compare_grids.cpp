// Our side of the comparison with other generators: places every word set of a
// file in bench/data (or read from standard input, given "-") on an empty
// square grid, one fixed seed per set (one grid for all sets, as the program
// has one for all its puzzles), and prints one JSON line per set with the time
// of the PlaceWords call, whether every word was placed, and the letter grid
// with the words for the checker. The sets at hand are placed one after the
// other, as a generator runs in a loop, and their lines written after them,
// flushed before waiting for more: the comparison's driver hands over a batch
// of sets at a time and times the other generators on it in the same moment.
//
//   compare_grids WORD-SETS.txt|- SIZE random|dense [unique]

#include "TWSGrid.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace {

// One placement as it is kept until its line is written.
struct Placement {
    double Micros = 0;
    bool Placed = false;
    CellBlock<char> Letters{};
    QStringList Words;
};

QJsonArray LetterRows(const CellBlock<char>& Letters, int Size)
{
    QJsonArray rows;
    for (int row = 0; row < Size; ++row) {
        QByteArray text;
        for (int col = 0; col < Size; ++col)
            text += Letters[col][row] ? Letters[col][row] : '.';
        rows.append(QString::fromLatin1(text));
    }
    return rows;
}

void WriteLines(const QList<Placement>& Placements, int Size)
{
    for (const Placement& placement : Placements) {
        QJsonObject line{{QStringLiteral("us"), placement.Micros}, {QStringLiteral("ok"), placement.Placed}};
        if (placement.Placed) {
            line.insert(QStringLiteral("letters"), LetterRows(placement.Letters, Size));
            line.insert(QStringLiteral("words"), QJsonArray::fromStringList(placement.Words));
        }
        std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: compare_grids WORD-SETS.txt|- SIZE random|dense [unique]\n");
        return 2;
    }
    std::ifstream file;
    if (args[1] != QLatin1String("-")) {
        file.open(args[1].toStdString());
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
            return 1;
        }
    }
    std::ios::sync_with_stdio(false); // standard input gets a buffer, which tells how much is at hand
    std::istream& input = file.is_open() ? static_cast<std::istream&>(file) : std::cin;
    const int size = args[2].toInt();
    const PlacementOptions options{args[3] == QLatin1String("dense") ? PlacementStrategy::Dense
                                                                     : PlacementStrategy::Random,
                                   args.value(4) == QLatin1String("unique")};
    std::uint32_t seed = 0;
    // On the heap, as the program keeps its grid.
    const auto grid = std::make_unique<TWSGrid>(nullptr, size, size, TWSGrid::GridEvent{}, TWSGrid::GridEvent{});
    QList<Placement> pending;
    for (std::string text; std::getline(input, text);) {
        const QStringList words = QString::fromLatin1(text).trimmed().split(u' ', Qt::SkipEmptyParts);
        if (!words.isEmpty()) {
            grid->DesignWords.Clear();
            for (const QString& word : words)
                grid->DesignWords.Add(word);
            grid->Random.SetFixedSeed(seed++);
            Placement& placement = pending.emplace_back();
            const auto start = std::chrono::steady_clock::now();
            placement.Placed = grid->PlaceWords(options);
            placement.Micros =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            placement.Letters = grid->Letters;
            placement.Words = grid->PlacedWords.Items();
        }
        if (input.rdbuf()->in_avail() <= 0) {
            WriteLines(pending, size);
            pending.clear();
        }
    }
    WriteLines(pending, size);
    return 0;
}
