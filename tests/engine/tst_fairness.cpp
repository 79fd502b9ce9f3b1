#include "GridFixture.h"
#include "WordRules.h"

#include <QTest>

#include <set>
#include <tuple>

namespace {

// A place by its two end cells, the smaller first: a palindrome read from
// either end over the same cells is one place.
using Span = std::tuple<int, int, int, int>;

Span Between(int startCol, int startRow, int endCol, int endRow)
{
    if (std::pair(endCol, endRow) < std::pair(startCol, startRow))
        return {endCol, endRow, startCol, startRow};
    return {startCol, startRow, endCol, endRow};
}

// Column and row steps of the eight directions, N first, clockwise.
constexpr int steps[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

// Every place from which Word reads on the set cells of the grid, found by
// reading every line of the grid.
std::set<Span> PlacesOf(const TWSGrid& grid, const QByteArray& word)
{
    std::set<Span> places;
    for (int col = 0; col < grid.GridWidth; ++col) {
        for (int row = 0; row < grid.GridHeight; ++row) {
            for (const auto& step : steps) {
                qsizetype matched = 0;
                int c = col;
                int r = row;
                while (matched < word.size() && c >= 0 && c < grid.GridWidth && r >= 0 && r < grid.GridHeight
                       && grid.CellMask[c][r] && grid.Letters[c][r] == word[matched]) {
                    ++matched;
                    c += step[0];
                    r += step[1];
                }
                if (matched == word.size())
                    places.insert(Between(col, row, c - step[0], r - step[1]));
            }
        }
    }
    return places;
}

QByteArray Stripped(const QString& word)
{
    return WordRules::StripWord(word).toLatin1();
}

// A fair puzzle is a placed puzzle whose every word reads only where it lies.
void VerifyFair(const TWSGrid& grid)
{
    VerifyPlacedPuzzle(grid);
    for (int i = 0; i < grid.PlacedWords.Count(); ++i) {
        const PlacedWord& entry = grid.PlacedWordTable[i];
        const std::set<Span> expected{Between(entry.StartCol, entry.StartRow, entry.EndCol, entry.EndRow)};
        QVERIFY2(PlacesOf(grid, Stripped(grid.PlacedWords[i])) == expected, qPrintable(grid.PlacedWords[i]));
    }
}

// 25 words of 5 to 9 letters, several sharing letter runs (ANT in PANTRY and
// GIANT, EAR in BEARD and PEARL), which a fair puzzle must keep apart.
const QStringList DenseList{"ANCHOR",   "BALCONY", "BEARD",    "CARPET", "DOLPHIN", "EMERALD", "FALCON",
                            "GARDENER", "GIANT",   "HARBOUR",  "ISLAND", "JUNGLE",  "KETTLE",  "LANTERN",
                            "MEADOW",   "NUTMEG",  "ORCHARD",  "PANTRY", "PEARL",   "QUARTZ",  "RAINBOW",
                            "SADDLE",   "TORNADO", "UMBRELLA", "WALRUS"};

// The same with palindromes, which read from either end over their own cells.
const QStringList PalindromeList = DenseList + QStringList{"KAYAK", "LEVEL", "NOON", "REFER", "ROTOR"};

// A grid made of Rows, one string per row: a letter per cell, '.' for a clear
// cell; Word is its one placed word.
std::unique_ptr<TWSGrid> LetterGrid(const QStringList& rows, const QString& word)
{
    auto grid = MakeGrid(int(rows[0].size()), int(rows.size()));
    for (int row = 0; row < grid->GridHeight; ++row) {
        for (int col = 0; col < grid->GridWidth; ++col) {
            const char letter = rows[row][col].toLatin1();
            grid->CellMask[col][row] = letter != '.';
            grid->Letters[col][row] = letter != '.' ? letter : 0;
        }
    }
    grid->PlacedWords.Add(word);
    return grid;
}

} // namespace

class TestFairness : public QObject
{
    Q_OBJECT

private slots:
    void uniquePuzzlesReadOnce_data()
    {
        QTest::addColumn<int>("strategy");
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("dense 16x16") << int(PlacementStrategy::Dense) << 16 << DenseList;
        QTest::newRow("random 22x22") << int(PlacementStrategy::Random) << 22 << DenseList;
        QTest::newRow("dense 17x17 palindromes") << int(PlacementStrategy::Dense) << 17 << PalindromeList;
        QTest::newRow("random 24x24 palindromes") << int(PlacementStrategy::Random) << 24 << PalindromeList;
    }

    void uniquePuzzlesReadOnce()
    {
        QFETCH(int, strategy);
        QFETCH(int, size);
        QFETCH(QStringList, words);
        int placed = 0;
        for (std::uint32_t seed = 0; seed < 100; ++seed) {
            auto grid = MakeGrid(size, size, words);
            grid->Random.SetFixedSeed(seed);
            if (!grid->PlaceWords(PlacementOptions{static_cast<PlacementStrategy>(strategy), true}))
                continue;
            ++placed;
            VerifyFair(*grid);
            QCOMPARE(grid->PlacedWordReadings(), QList<int>(grid->PlacedWords.Count(), 1));
        }
        QCOMPARE_GE(placed, 90);
    }

    void readingsCountEveryPlace()
    {
        // Without the guard a short word turns up more than once; the count says how often.
        auto grid = MakeGrid(20, 20, {"AB", "CAT", "I", "ZOO"});
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            grid->Random.SetFixedSeed(seed);
            QVERIFY(grid->PlaceWords());
            grid->CellMask[seed % 20][seed / 2] = 0; // clear cells are not read
            const QList<int> readings = grid->PlacedWordReadings();
            for (int i = 0; i < grid->PlacedWords.Count(); ++i)
                QCOMPARE(readings[i], int(PlacesOf(*grid, Stripped(grid->PlacedWords[i])).size()));
            grid->FillMask(1);
        }
    }

    void readingsAreSetsOfCells_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("readings");
        QTest::newRow("palindrome over its own cells") << QStringList{"XREFERX"} << "REFER" << 1;
        QTest::newRow("palindrome down a diagonal") << QStringList{"NXXX", "XOXX", "XXOX", "XXXN"} << "NOON" << 1;
        QTest::newRow("letter in every direction") << QStringList{"XXX", "XIX", "XXX"} << "I" << 1;
        QTest::newRow("palindrome over other cells too") << QStringList{"NOONXNOON"} << "NOON" << 2;
        QTest::newRow("palindrome overlapping itself") << QStringList{"ABABA"} << "ABA" << 2;
        QTest::newRow("palindrome sharing one letter") << QStringList{"AAA"} << "AA" << 2;
        QTest::newRow("palindrome crossing itself") << QStringList{"XAX", "ABA", "XAX"} << "ABA" << 2;
        QTest::newRow("word backwards over other cells") << QStringList{"CATXTAC"} << "CAT" << 2;
        QTest::newRow("letter in two cells") << QStringList{"IXI"} << "I" << 2;
        QTest::newRow("clear cell breaks a reading") << QStringList{"REFER", "RE.ER"} << "REFER" << 1;
    }

    void readingsAreSetsOfCells()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, word);
        QFETCH(int, readings);
        const auto grid = LetterGrid(rows, word);
        QCOMPARE(grid->PlacedWordReadings(), QList<int>{readings});
    }

    void wordInsideLongerWordSharesItsCells_data()
    {
        // ART sorts before the longer word, so random placement lays ART first
        // and the longer word must take it in; dense placement goes the other way.
        // The offsets are where ART starts and ends among the longer word's letters.
        QTest::addColumn<int>("strategy");
        QTest::addColumn<QString>("longer");
        QTest::addColumn<int>("startOffset");
        QTest::addColumn<int>("endOffset");
        QTest::newRow("dense CART") << int(PlacementStrategy::Dense) << "CART" << 1 << 3;
        QTest::newRow("random CART") << int(PlacementStrategy::Random) << "CART" << 1 << 3;
        QTest::newRow("dense TRAC, backwards") << int(PlacementStrategy::Dense) << "TRAC" << 2 << 0;
        QTest::newRow("random TRAC, backwards") << int(PlacementStrategy::Random) << "TRAC" << 2 << 0;
    }

    void wordInsideLongerWordSharesItsCells()
    {
        QFETCH(int, strategy);
        QFETCH(QString, longer);
        QFETCH(int, startOffset);
        QFETCH(int, endOffset);
        auto grid = MakeGrid(5, 5, {longer, "ART"}, 0x44); // E and W
        int placed = 0;
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            grid->Random.SetFixedSeed(seed);
            if (!grid->PlaceWords(PlacementOptions{static_cast<PlacementStrategy>(strategy), true}))
                continue;
            ++placed;
            VerifyFair(*grid);
            const PlacedWord& art = grid->PlacedWordTable[0];
            const PlacedWord& outer = grid->PlacedWordTable[1];
            const int* step = steps[int(outer.Dir)];
            QCOMPARE(art.StartCol, outer.StartCol + startOffset * step[0]);
            QCOMPARE(art.StartRow, outer.StartRow + startOffset * step[1]);
            QCOMPARE(art.EndCol, outer.StartCol + endOffset * step[0]);
            QCOMPARE(art.EndRow, outer.StartRow + endOffset * step[1]);
        }
        QVERIFY(placed > 0);
    }

    void unfairListsFail_data()
    {
        QTest::addColumn<QStringList>("words");
        // Whichever way a palindrome lies, the longer word spells it a second time.
        QTest::newRow("palindrome overlapping itself in a longer word") << QStringList{"ABA", "ABABA"};
        QTest::newRow("palindrome twice apart in a longer word") << QStringList{"NOON", "NOONSNOON"};
        QTest::newRow("word in two longer words") << QStringList{"ART", "CART", "DART"};
        QTest::newRow("word in one longer word and backwards in another") << QStringList{"ART", "CART", "TRAP"};
        QTest::newRow("every letter is a word") << [] {
            QStringList letters;
            for (char c = 'A'; c <= 'Z'; ++c)
                letters.append(QString(QChar(c)));
            return letters;
        }();
    }

    void unfairListsFail()
    {
        QFETCH(QStringList, words);
        for (const PlacementStrategy strategy : {PlacementStrategy::Random, PlacementStrategy::Dense}) {
            auto grid = MakeGrid(10, 10, words);
            QVERIFY(!grid->PlaceWords(PlacementOptions{strategy, true}));
            QVERIFY(grid->PlacedWords.IsEmpty());
        }
    }

    void singleLetterWordAppearsOnce()
    {
        auto grid = MakeGrid(12, 12, {"E", "TREE"});
        grid->Random.SetFixedSeed(5);
        QVERIFY(!grid->PlaceWords(PlacementOptions{PlacementStrategy::Random, true})); // TREE holds two
        grid->DesignWords.Clear();
        grid->DesignWords.Add("E");
        grid->DesignWords.Add("TRY");
        QVERIFY(grid->PlaceWords(PlacementOptions{PlacementStrategy::Random, true}));
        VerifyFair(*grid);
    }
};

QTEST_GUILESS_MAIN(TestFairness)
#include "tst_fairness.moc"
