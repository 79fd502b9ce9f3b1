// Our side of the comparison with other generators: places every word set of a
// file in bench/data (or read from standard input, given "-") on an empty
// square grid, one fixed seed per set (one grid for all sets, as the program
// has one for all its puzzles), and prints one JSON line per set with the time
// of the PlaceWords call, whether every word was placed, and the letter grid
// with the words for the checker. Each line is flushed as soon as it is
// written, so that the comparison's driver can ask for one set at a time and
// time the other generators on it in the same moment.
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
#include <string>

namespace {

QJsonArray LetterRows(const TWSGrid& Grid)
{
    QJsonArray rows;
    for (int row = 0; row < Grid.GridHeight; ++row) {
        QByteArray text;
        for (int col = 0; col < Grid.GridWidth; ++col)
            text += Grid.Letters[col][row] ? Grid.Letters[col][row] : '.';
        rows.append(QString::fromLatin1(text));
    }
    return rows;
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
    std::istream& input = file.is_open() ? static_cast<std::istream&>(file) : std::cin;
    const int size = args[2].toInt();
    const PlacementOptions options{args[3] == QLatin1String("dense") ? PlacementStrategy::Dense : PlacementStrategy::Random,
                                   args.value(4) == QLatin1String("unique")};
    std::uint32_t seed = 0;
    TWSGrid grid(nullptr, size, size, TWSGrid::GridEvent{}, TWSGrid::GridEvent{});
    for (std::string text; std::getline(input, text);) {
        const QStringList words = QString::fromLatin1(text).trimmed().split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        grid.DesignWords.Clear();
        for (const QString& word : words)
            grid.DesignWords.Add(word);
        grid.Random.SetFixedSeed(seed++);
        const auto start = std::chrono::steady_clock::now();
        const bool placed = grid.PlaceWords(options);
        const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        QJsonObject line{{QStringLiteral("us"), micros}, {QStringLiteral("ok"), placed}};
        if (placed) {
            line.insert(QStringLiteral("letters"), LetterRows(grid));
            line.insert(QStringLiteral("words"), QJsonArray::fromStringList(grid.PlacedWords.Items()));
        }
        std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
    }
    return 0;
}
