#include "GridFixture.h"
#include "WordRules.h"

#include <QTest>

#include <set>
#include <utility>

using CellSet = std::set<std::pair<int, int>>;
Q_DECLARE_METATYPE(CellSet)

namespace {

template <typename T>
bool BlockIs(const CellBlock<T>& block, T value)
{
    for (const auto& column : block) {
        for (const T cell : column) {
            if (cell != value)
                return false;
        }
    }
    return true;
}

CellSet HighlightedCells(const TWSGrid& grid)
{
    CellSet cells;
    for (int col = 0; col < MaxGridSize; ++col) {
        for (int row = 0; row < MaxGridSize; ++row) {
            if (grid.HighlightLayer[col][row])
                cells.insert({col, row});
        }
    }
    return cells;
}

} // namespace

class TestGridModel : public QObject
{
    Q_OBJECT

private slots:
    void newGridDefaults()
    {
        const TWSGrid grid(nullptr, 20, 12, {}, {});
        QCOMPARE(grid.GridWidth, 20);
        QCOMPARE(grid.GridHeight, 12);
        QVERIFY(grid.Title.isEmpty());
        QVERIFY(BlockIs<std::uint8_t>(grid.CellMask, 1));
        QVERIFY(BlockIs<std::uint8_t>(grid.SavedMask, 1));
        QVERIFY(BlockIs<char>(grid.Letters, 0));
        QVERIFY(BlockIs<std::uint8_t>(grid.HighlightLayer, 0));
        QVERIFY(grid.DesignWords.IsEmpty());
        QVERIFY(grid.PlacedWords.IsEmpty());
        QCOMPARE(grid.AllowedDirections, std::uint8_t(255));
        QCOMPARE(grid.PlayMode, std::uint8_t(0));
        QCOMPARE(grid.Highlight, HighlightMode::None);
        for (const PlacedWord& entry : grid.PlacedWordTable)
            QVERIFY(!entry.Found);
        QCOMPARE(DirectionDeltaCol, (std::array<int, 8>{0, 1, 1, 1, 0, -1, -1, -1}));
        QCOMPARE(DirectionDeltaRow, (std::array<int, 8>{-1, -1, 0, 1, 1, 1, 0, -1}));
    }

    void wholeBlockOperationsReachEveryCell()
    {
        TWSGrid grid(nullptr, 5, 5, {}, {});
        grid.FillMask(0);
        QVERIFY(BlockIs<std::uint8_t>(grid.CellMask, 0));
        grid.SaveMask();
        QVERIFY(BlockIs<std::uint8_t>(grid.SavedMask, 0));
        grid.FillMask(1);
        grid.RestoreMask();
        QVERIFY(BlockIs<std::uint8_t>(grid.CellMask, 0));
        FillBlock<char>(grid.Letters, 'Q');
        grid.ClearLetters();
        QVERIFY(BlockIs<char>(grid.Letters, 0));
    }

    void bitmapConversionStaysInsideGrid()
    {
        TWSGrid grid(nullptr, 6, 5, {}, {});
        grid.SavedMask[2][1] = 0;
        grid.SavedMask[7][7] = 0;
        const QRgb untouched = qRgb(200, 0, 0);
        grid.ShapeBitmap.fill(untouched);
        grid.MaskToBitmap();
        QCOMPARE(grid.ShapeBitmap.pixel(2, 1), qRgb(0, 0, 0));
        QCOMPARE(grid.ShapeBitmap.pixel(5, 4), qRgb(255, 255, 255));
        QCOMPARE(grid.ShapeBitmap.pixel(6, 0), untouched);
        QCOMPARE(grid.ShapeBitmap.pixel(0, 5), untouched);
        QCOMPARE(grid.ShapeBitmap.pixel(7, 7), untouched);

        // Any colour but black sets a cell; outside the grid the mask keeps its value.
        grid.ShapeBitmap.fill(Qt::black);
        grid.ShapeBitmap.setPixel(3, 3, untouched);
        grid.MaskFromBitmap();
        QCOMPARE(grid.CellMask[3][3], std::uint8_t(1));
        QCOMPARE(grid.CellMask[0][0], std::uint8_t(0));
        QCOMPARE(grid.CellMask[5][4], std::uint8_t(0));
        QCOMPARE(grid.CellMask[6][0], std::uint8_t(1));
        QCOMPARE(grid.CellMask[0][5], std::uint8_t(1));
    }

    void setHighlight_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("catFound");
        QTest::addColumn<CellSet>("cells");
        const CellSet cat{{0, 0}, {1, 0}, {2, 0}};
        const CellSet mudPie{{2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}};
        CellSet all = cat;
        all.insert(mudPie.begin(), mudPie.end());
        all.insert({{2, 1}, {2, 2}}); // TAG shares (2, 0) with CAT and (2, 3) with MUD-PIE!
        QTest::newRow("none") << int(HighlightMode::None) << true << CellSet{};
        QTest::newRow("found, none found") << int(HighlightMode::FoundWords) << false << CellSet{};
        QTest::newRow("found, one found") << int(HighlightMode::FoundWords) << true << cat;
        QTest::newRow("all, shared cells once") << int(HighlightMode::AllWords) << false << all;
    }

    void setHighlight()
    {
        QFETCH(int, mode);
        QFETCH(bool, catFound);
        QFETCH(CellSet, cells);
        TWSGrid grid(nullptr, 10, 10, {}, {});
        PlaceByHand(grid, "MUD-PIE!", 2, 3, Direction::SE, false);
        PlaceByHand(grid, "CAT", 0, 0, Direction::E, catFound);
        PlaceByHand(grid, "TAG", 2, 0, Direction::S, false);
        FillBlock<std::uint8_t>(grid.HighlightLayer, 1);
        grid.SetHighlight(static_cast<HighlightMode>(mode));
        QCOMPARE(grid.Highlight, static_cast<HighlightMode>(mode));
        QCOMPARE(HighlightedCells(grid), cells);
    }

    void highlightWordWalksStrippedLength()
    {
        TWSGrid grid(nullptr, 10, 10, {}, {});
        PlaceByHand(grid, "MUD-PIE!", 2, 3, Direction::SE, false);
        grid.PlacedWordTable[0].EndCol = 0; // the walk ignores the end cell
        grid.HighlightWord("mud-pie!");
        QCOMPARE(HighlightedCells(grid), (CellSet{{2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}}));
    }

    void directionFromIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("direction");
        for (int d = 0; d < DirectionCount; ++d)
            QTest::addRow("%d", d) << d << d;
        QTest::newRow("8") << 8 << int(Direction::N);
        QTest::newRow("-1") << -1 << int(Direction::N);
        QTest::newRow("large") << 1000000 << int(Direction::N);
    }

    void directionFromIndex()
    {
        QFETCH(int, index);
        QFETCH(int, direction);
        const Direction d = DirectionFromIndex(index);
        QCOMPARE(int(d), direction);
        if (index >= 0 && index < DirectionCount)
            QCOMPARE(DirectionIndex(d), index);
    }

    // The window's width and height edits and lexigrove-cli's --width and --height.
    void parseGridSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size"); // 0: refused
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("smallest") << "5" << 5;
        QTest::newRow("leading zero") << "05" << 5;
        QTest::newRow("largest") << "50" << 50;
        QTest::newRow("below") << "4" << 0;
        QTest::newRow("above") << "51" << 0;
        QTest::newRow("beyond any integer") << "99999999999999999999" << 0;
        QTest::newRow("letter") << "5a" << 0;
        QTest::newRow("space") << " 5" << 0;
        QTest::newRow("minus") << "-5" << 0;
        QTest::newRow("plus") << "+5" << 0;
        QTest::newRow("other script's digit") << QString(QChar(0x0663)) << 0;
        QTest::newRow("full-width digit") << QString(QChar(0xFF15)) + QChar(0xFF15) << 0;
    }

    void parseGridSize()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QCOMPARE(TWSGrid::ParseGridSize(text).value_or(0), size);
    }

    void stripWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("hyphen and bang") << "MUD-PIE!"
                                         << "MUDPIE";
        QTest::newRow("space and digits") << "R2 D2"
                                          << "R2D2";
        QTest::newRow("nothing left") << " -!"
                                      << "";
    }

    void stripWord()
    {
        QFETCH(QString, word);
        QFETCH(QString, stripped);
        QCOMPARE(WordRules::StripWord(word), stripped);
    }
};

QTEST_GUILESS_MAIN(TestGridModel)
#include "tst_gridmodel.moc"
