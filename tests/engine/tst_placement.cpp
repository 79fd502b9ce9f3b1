#include "GridFixture.h"
#include "RudeWords.h"

#include <QTest>

namespace {

// The cells covered by placed words.
CellBlock<bool> WordCells(const TWSGrid& grid)
{
    CellBlock<bool> cells{};
    for (int i = 0; i < grid.PlacedWords.Count(); ++i) {
        for (const QPoint& cell : PlacedWordCells(grid, i))
            cells[cell.x()][cell.y()] = true;
    }
    return cells;
}

// 25 words of 5 to 9 letters: about 78% of a 15 x 15 grid.
const QStringList DenseList{"ANCHOR",  "BALCONY", "CARPET",  "DOLPHIN", "EMERALD", "FALCON",  "GARDENER",
                            "HARBOUR", "ISLAND",  "JUNGLE",  "KETTLE",  "LANTERN", "MEADOW",  "NUTMEG",
                            "ORCHARD", "PILGRIM", "QUARTZ",  "RAINBOW", "SADDLE",  "TORNADO", "UMBRELLA",
                            "VOLCANO", "WALRUS",  "YOGHURT", "ZEPPELIN"};

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placesEveryWord_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("directions");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("5x5 five letters") << 5 << 0xFF << QStringList{"HORSE"};
        QTest::newRow("east only") << 20 << 0x04 << QStringList{"APPLE", "BANANA", "CHERRY", "DATE", "ELDERBERRY"};
        QTest::newRow("one letter") << 5 << 0x11 << QStringList{"A"};
        QTest::newRow("spaces and marks") << 10 << 0xFF << QStringList{"ICE CREAM!", "MUD-PIE!"};
        QTest::newRow("digits") << 10 << 0xFF << QStringList{"R2D2", "C3PO", "1999"};
        QTest::newRow("50x50 many words") << 50 << 0xFF << DenseList;
    }

    void placesEveryWord()
    {
        QFETCH(int, size);
        QFETCH(int, directions);
        QFETCH(QStringList, words);
        for (const PlacementStrategy strategy : {PlacementStrategy::Random, PlacementStrategy::Dense}) {
            auto grid = MakeGrid(size, size, words, std::uint8_t(directions));
            grid->Random.SetFixedSeed(7);
            QVERIFY(grid->PlaceWords(PlacementOptions{strategy}));
            VerifyPlacedPuzzle(*grid);
            if (directions == 0x04) {
                for (int i = 0; i < grid->PlacedWords.Count(); ++i)
                    QCOMPARE(grid->PlacedWordTable[i].EndRow, grid->PlacedWordTable[i].StartRow);
            }
        }
    }

    void fillerIsCapitalsOnlyAndCoversWholeBlock()
    {
        auto grid = MakeGrid(10, 10, {"R2D2", "C3PO", "1999"});
        grid->CellMask[3][3] = 0;
        grid->CellMask[40][40] = 0;
        QVERIFY(grid->PlaceWords());
        VerifyPlacedPuzzle(*grid);
        const CellBlock<bool> wordCells = WordCells(*grid);
        for (int col = 0; col < MaxGridSize; ++col) {
            for (int row = 0; row < MaxGridSize; ++row) {
                if (grid->CellMask[col][row] && !wordCells[col][row])
                    QVERIFY(grid->Letters[col][row] >= 'A' && grid->Letters[col][row] <= 'Z');
            }
        }
        QCOMPARE(grid->Letters[3][3], char(0));
        QCOMPARE(grid->Letters[40][40], char(0));
        QVERIFY(grid->Letters[49][49] != 0);
    }

    void fillDrawsOneLetterPerEmptyCellRowByRow_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<QStringList>("words");
        // The number of candidate draws differs, so the fill starts on either half of an output.
        for (uint seed : {1u, 2u, 3u, 47076u})
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed << QStringList{"LANTERN", "OWL"};
    }

    void fillDrawsOneLetterPerEmptyCellRowByRow()
    {
        QFETCH(uint, seed);
        QFETCH(QStringList, words);
        auto placed = MakeGrid(12, 9, words);
        auto replay = MakeGrid(12, 9, {});
        for (TWSGrid* grid : {placed.get(), replay.get()}) {
            grid->CellMask[2][3] = 0;
            grid->CellMask[30][7] = 0;
            for (int col = 0; col < MaxGridSize; ++col)
                grid->CellMask[col][20] = col % 3 == 0;
            grid->Random.SetFixedSeed(seed);
        }
        QVERIFY(placed->PlaceWords());

        // The same draws by hand: the words in their order, then the fill.
        replay->Random.Reseed();
        for (const QString& word : placed->PlacedWords.Items())
            QVERIFY(replay->PlaceWord(word));
        CellBlock<std::uint8_t> filler{};
        for (int row = 0; row < MaxGridSize; ++row) {
            for (int col = 0; col < MaxGridSize; ++col) {
                char& cell = replay->PlacementLetters[col][row];
                filler[col][row] = replay->CellMask[col][row] && cell == 0 && replay->InGrid(col, row);
                if (replay->CellMask[col][row] && cell == 0)
                    cell = char('A' + replay->Random.Draw(26));
            }
        }
        // Then the letters of any offensive word the fill spelled are drawn again, row by row.
        RudeWords().Clean(replay->CellMask, 12, 9, replay->PlacementLetters, filler, [&](int col, int row) {
            replay->PlacementLetters[col][row] = char('A' + replay->Random.Draw(26));
        });
        QVERIFY(placed->Letters == replay->PlacementLetters);
    }

    void failureChangesNothing_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("directions");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("clearCells");
        QTest::newRow("six letters in 5x5") << 5 << 0xFF << QStringList{"HORSE", "ZEBRAS"} << false;
        QTest::newRow("no direction allowed") << 20 << 0x00 << QStringList{"CAT"} << false;
        QTest::newRow("too few set cells") << 20 << 0xFF << QStringList{"HORSE"} << true;
        QTest::newRow("nothing to place") << 20 << 0xFF << QStringList{"HORSE", " -!"} << false;
    }

    void failureChangesNothing()
    {
        QFETCH(int, size);
        QFETCH(int, directions);
        QFETCH(QStringList, words);
        QFETCH(bool, clearCells);
        for (const PlacementStrategy strategy : {PlacementStrategy::Random, PlacementStrategy::Dense}) {
            auto grid = MakeGrid(size, size, {"OLD"});
            QVERIFY(grid->PlaceWords());
            grid->PlacedWordTable[0].Found = true;
            const CellBlock<char> letters = grid->Letters;
            const PlacedWord entry = grid->PlacedWordTable[0];
            int notifications = 0;
            grid->PlacedWords.SetObserver([&] { ++notifications; });

            grid->DesignWords.Clear();
            for (const QString& word : words)
                grid->DesignWords.Add(word);
            grid->AllowedDirections = std::uint8_t(directions);
            if (clearCells) {
                // Set cells stand alone: no line of two cells fits.
                for (int col = 0; col < MaxGridSize; ++col)
                    for (int row = 0; row < MaxGridSize; ++row)
                        grid->CellMask[col][row] = col % 2 == 0 && row % 2 == 0;
            }
            QVERIFY(!grid->PlaceWords(PlacementOptions{strategy}));
            QVERIFY(grid->Letters == letters);
            QCOMPARE(grid->PlacedWords.Items(), QStringList{"OLD"});
            QCOMPARE(notifications, 0);
            QCOMPARE(grid->PlacedWordTable[0].StartCol, entry.StartCol);
            QCOMPARE(grid->PlacedWordTable[0].StartRow, entry.StartRow);
            QCOMPARE(grid->PlacedWordTable[0].Dir, entry.Dir);
            QVERIFY(grid->PlacedWordTable[0].Found);
        }
    }

    void letterlessWordNamedInTheFailure_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("message");
        QTest::newRow("hyphens and a bang")
            << QStringList{"CAT", "-!-", "DOG"} << "Unable to place '-!-' in puzzle: the word has no letters.";
        QTest::newRow("spaces, behind words that fit")
            << QStringList{"ZEBRA", "   "} << "Unable to place '   ' in puzzle: the word has no letters.";
        QTest::newRow("every word has letters, too long to fit") << QStringList{"CAT", "ABCDEFGHIJKLMNOPQRSTU"} << "";
    }

    void letterlessWordNamedInTheFailure()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, message);
        auto grid = MakeGrid(20, 20, words);
        QVERIFY(!grid->PlaceWords());
        QCOMPARE(grid->LetterlessWordFailure(), message);
        QVERIFY(grid->PlacedWords.IsEmpty());
    }

    void refusesMoreWordsThanTheTableHolds()
    {
        QStringList words;
        for (int i = 0; i <= MaxWords; ++i)
            words.append(QString("W%1").arg(i));
        auto grid = MakeGrid(50, 50, words);
        QVERIFY(!grid->PlaceWords());
        QVERIFY(grid->PlacedWords.IsEmpty());
        grid->DesignWords.Delete(0);
        QVERIFY(grid->PlaceWords());
    }

    void stopsAtFirstUnplaceableWord()
    {
        // Rows only: CCCCCC cannot fit in 5 x 5; DDDDD and EEEEE behind it are never tried.
        auto grid = MakeGrid(5, 5, {"AAAAA", "BBBBB", "CCCCCC", "DDDDD", "EEEEE"}, 0x04);
        QVERIFY(!grid->PlaceWords());
        int a = 0;
        int b = 0;
        for (const auto& column : grid->PlacementLetters) {
            for (const char letter : column) {
                a += letter == 'A';
                b += letter == 'B';
                QVERIFY(letter == 0 || letter == 'A' || letter == 'B');
            }
        }
        QCOMPARE(a, 5);
        QCOMPARE(b, 5);
    }

    void givesUpAfterFiveThousandDraws()
    {
        // Three draws a candidate; the 5,000th is drawn but not tested.
        auto grid = MakeGrid(20, 20, {"CAT"}, 0x00);
        grid->Random.SetFixedSeed(99);
        QVERIFY(!grid->PlaceWords());
        RandomSource reference;
        reference.SetFixedSeed(99);
        reference.Reseed();
        for (int i = 0; i < 5000; ++i) {
            reference.Draw(20);
            reference.Draw(20);
            reference.Draw(8);
        }
        QCOMPARE(grid->Random.Draw(1000000), reference.Draw(1000000));
    }

    void placedWordsNotifiedOnceAndFoundSurvives()
    {
        auto grid = MakeGrid(12, 12, {"OWL", "BAT"});
        int notifications = 0;
        grid->PlacedWords.SetObserver([&] { ++notifications; });
        grid->PlacedWordTable[1].Found = true;
        grid->PlacedWordTable[99].Found = true;
        QVERIFY(grid->PlaceWords());
        QCOMPARE(notifications, 1);
        QVERIFY(!grid->PlacedWordTable[0].Found);
        QVERIFY(grid->PlacedWordTable[1].Found);
        QVERIFY(grid->PlacedWordTable[99].Found);
    }

    void placeWordWritesOnlyOnSuccess()
    {
        auto grid = MakeGrid(5, 5, {});
        const std::optional<WordPlace> place = grid->PlaceWord("A");
        QVERIFY(place);
        QCOMPARE(place->EndCol, place->StartCol);
        QCOMPARE(place->EndRow, place->StartRow);
        QCOMPARE(grid->PlacementLetters[place->StartCol][place->StartRow], 'A');
        const CellBlock<char> before = grid->PlacementLetters;
        QVERIFY(!grid->PlaceWord("TOOLONG"));
        QVERIFY(!grid->PlaceWord("- -"));
        QVERIFY(grid->PlacementLetters == before);
    }

    void seedReproducesPuzzle_data()
    {
        QTest::addColumn<int>("strategy");
        QTest::newRow("random") << int(PlacementStrategy::Random);
        QTest::newRow("dense") << int(PlacementStrategy::Dense);
    }

    void seedReproducesPuzzle()
    {
        QFETCH(int, strategy);
        const PlacementOptions options{static_cast<PlacementStrategy>(strategy)};
        auto first = MakeGrid(30, 30, DenseList);
        auto second = MakeGrid(30, 30, DenseList);
        first->Random.SetFixedSeed(1234);
        second->Random.SetFixedSeed(1234);
        QVERIFY(first->PlaceWords(options));
        QVERIFY(second->PlaceWords(options));
        QVERIFY(first->Letters == second->Letters);
        for (int i = 0; i < first->PlacedWords.Count(); ++i) {
            QCOMPARE(first->PlacedWordTable[i].StartCol, second->PlacedWordTable[i].StartCol);
            QCOMPARE(first->PlacedWordTable[i].StartRow, second->PlacedWordTable[i].StartRow);
            QCOMPARE(first->PlacedWordTable[i].Dir, second->PlacedWordTable[i].Dir);
        }
    }

    void denseFitsWhereRandomGivesUp()
    {
        int randomPlaced = 0;
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            auto random = MakeGrid(15, 15, DenseList);
            random->Random.SetFixedSeed(seed);
            randomPlaced += random->PlaceWords(PlacementOptions{PlacementStrategy::Random}) ? 1 : 0;

            auto dense = MakeGrid(15, 15, DenseList);
            dense->Random.SetFixedSeed(seed);
            QVERIFY(dense->PlaceWords(PlacementOptions{PlacementStrategy::Dense}));
            VerifyPlacedPuzzle(*dense);
        }
        QCOMPARE_LE(randomPlaced, 2);
    }

    void smallestDenseSquare_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("directions");
        QTest::addColumn<bool>("unique");
        QTest::newRow("25 words, all directions") << DenseList << int(AllDirections) << false;
        QTest::newRow("25 words, fair") << DenseList << int(AllDirections) << true;
        QTest::newRow("25 words, E and S") << DenseList << int(0x04 | 0x10) << false;
        QTest::newRow("one word longer than 5") << QStringList{"ELEPHANTS"} << int(AllDirections) << false;
        QTest::newRow("tiny list: never below 5") << QStringList{"OX"} << int(AllDirections) << false;
    }

    // The size found places the list there with the same seed, and the size
    // below it does not; the grid that asks, a shape too small, stays as it is.
    void smallestDenseSquare()
    {
        QFETCH(QStringList, words);
        QFETCH(int, directions);
        QFETCH(bool, unique);
        const auto allowed = static_cast<std::uint8_t>(directions);
        const PlacementOptions dense{PlacementStrategy::Dense, unique};
        auto asking = MakeGrid(8, 6, words, allowed);
        asking->CellMask[3][3] = 0;
        const CellBlock<std::uint8_t> mask = asking->CellMask;

        const std::optional<int> size = asking->SmallestDenseSquare(unique, 77);
        QVERIFY(size.has_value());
        QVERIFY(asking->CellMask == mask);
        QCOMPARE(asking->GridWidth, 8);
        QVERIFY(asking->PlacedWords.IsEmpty());

        auto there = MakeGrid(*size, *size, words, allowed);
        there->Random.SetFixedSeed(77);
        QVERIFY(there->PlaceWords(dense));
        VerifyPlacedPuzzle(*there);
        if (*size > MinGridSize) {
            auto below = MakeGrid(*size - 1, *size - 1, words, allowed);
            below->Random.SetFixedSeed(77);
            QVERIFY(!below->PlaceWords(dense));
        }
    }

    void smallestDenseSquareNone_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("directions");
        // 51 words of 32 random letters going east: no two share a row of 50 cells.
        QStringList rows;
        std::uint32_t state = 1;
        for (int i = 0; i < 51; ++i) {
            QString word;
            for (int k = 0; k < 32; ++k) {
                state = state * 1664525u + 1013904223u;
                word += QChar(u'A' + (state >> 24u) % 26);
            }
            rows.append(word);
        }
        QTest::newRow("more long words than rows") << rows << 0x04;
        QTest::newRow("no direction allowed") << QStringList{"CAT"} << 0;
        QTest::newRow("no words") << QStringList{} << int(AllDirections);
    }

    void smallestDenseSquareNone()
    {
        QFETCH(QStringList, words);
        QFETCH(int, directions);
        const auto grid = MakeGrid(20, 20, words, static_cast<std::uint8_t>(directions));
        QCOMPARE(grid->SmallestDenseSquare(false, 1), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
