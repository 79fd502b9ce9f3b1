#include "GridFixture.h"

#include "ReadyWordLists.h"
#include "RudeWords.h"
#include "WordListFile.h"
#include "WordRules.h"

#include <QTest>

namespace {

// Every reading of a word of Rude on the grid's set cells that uses a cell no placed word covers.
QStringList RudeReadings(const TWSGrid& grid, const RudeWords& rude)
{
    CellBlock<std::uint8_t> placed{};
    for (int i = 0; i < grid.PlacedWords.Count(); ++i) {
        for (const QPoint& cell : PlacedWordCells(grid, i))
            placed[cell.x()][cell.y()] = 1;
    }
    QStringList readings;
    for (const QByteArray& word : rude.Words()) {
        for (int col = 0; col < grid.GridWidth; ++col) {
            for (int row = 0; row < grid.GridHeight; ++row) {
                for (int d = 0; d < DirectionCount; ++d) {
                    const Direction dir = DirectionFromIndex(d);
                    if (!ReadsAt(grid.CellMask, grid.Letters, word, col, row, dir, grid.GridWidth, grid.GridHeight))
                        continue;
                    bool filler = false;
                    for (int k = 0; k < word.size(); ++k)
                        filler = filler || !placed[col + k * DirectionDeltaCol[d]][row + k * DirectionDeltaRow[d]];
                    if (filler)
                        readings.append(QStringLiteral("%1 at %2,%3 %4").arg(word).arg(col).arg(row).arg(d));
                }
            }
        }
    }
    return readings;
}

} // namespace

class TestRudeWords : public QObject
{
    Q_OBJECT

private slots:
    // The fill never spells one, in any direction, over many seeds and every strategy.
    void fillSpellsNone_data()
    {
        QTest::addColumn<int>("strategy");
        QTest::addColumn<bool>("unique");
        QTest::newRow("random") << int(PlacementStrategy::Random) << false;
        QTest::newRow("dense") << int(PlacementStrategy::Dense) << false;
        QTest::newRow("fair") << int(PlacementStrategy::Random) << true;
    }

    void fillSpellsNone()
    {
        QFETCH(int, strategy);
        QFETCH(bool, unique);
        const RudeWords rude;
        QVERIFY(rude.Words().size() > 20);
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            // A placed word that holds one is the user's: SHIT in MISHIT stays.
            auto grid = MakeGrid(15, 15, {"MISHIT", "APPLE", "CLASS"});
            grid->Random.SetFixedSeed(seed);
            QVERIFY(grid->PlaceWords(PlacementOptions{PlacementStrategy(strategy), unique}));
            VerifyPlacedPuzzle(*grid);
            const QStringList readings = RudeReadings(*grid, rude);
            QVERIFY2(readings.isEmpty(), qPrintable(QString::number(seed) + ": " + readings.join(", ")));
        }
    }

    // A grid that spells none is not touched: no letter is drawn again, so
    // the same seed gives the same bytes as a fill without the guard.
    void cleanGridIsLeftAlone()
    {
        const RudeWords rude({"CAT"});
        auto grid = MakeGrid(3, 3);
        const QByteArray rows = "DOGCOWHEN";
        CellBlock<std::uint8_t> filler{};
        for (int i = 0; i < rows.size(); ++i) {
            grid->Letters[i % 3][i / 3] = rows[i];
            filler[i % 3][i / 3] = 1;
        }
        int redraws = 0;
        QVERIFY(rude.Clean(grid->CellMask, 3, 3, grid->Letters, filler, [&](int, int) { ++redraws; }));
        QCOMPARE(redraws, 0);

        // TAC read backwards along the middle column: its filler cells are drawn again, the placed one kept.
        grid->Letters[1][0] = 'T';
        grid->Letters[1][1] = 'A';
        grid->Letters[1][2] = 'C';
        filler[1][1] = 0;
        QList<QPoint> drawn;
        QVERIFY(rude.Clean(grid->CellMask, 3, 3, grid->Letters, filler, [&](int col, int row) {
            drawn.append({col, row});
            grid->Letters[col][row] = 'X';
        }));
        QCOMPARE(drawn, (QList<QPoint>{{1, 0}, {1, 2}}));
    }

    void readyListsHoldNone()
    {
        const RudeWords rude;
        for (const ReadyWordLists::Entry& list : ReadyWordLists::All()) {
            WordListFile::ForEachLine(*ReadyWordLists::Bytes(list.Name), [&](QByteArrayView line) {
                const QString word = WordRules::StripWord(WordRules::ToCapitals(QString::fromUtf8(line)));
                QVERIFY2(!rude.Contains(word.toLatin1()), qPrintable(list.Name + ": " + word));
            });
        }
    }
};

QTEST_GUILESS_MAIN(TestRudeWords)
#include "tst_rudewords.moc"
