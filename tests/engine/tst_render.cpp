#include "GridFixture.h"
#include "WordRules.h"

#include <QPainter>
#include <QTest>

namespace {
const QColor Blue(0, 0, 255);
const QColor Grey(128, 128, 128);
const QColor Teal(0, 128, 128);
const QColor Yellow(255, 255, 0);
const QColor Green(0, 128, 0);

bool IsReddish(QColor c)
{
    return c.red() - c.green() > 100 && c.blue() < 60;
}
bool IsDark(QColor c)
{
    return c.red() < 128 && c.green() < 128;
}
} // namespace

class TestRender : public QObject
{
    Q_OBJECT

private slots:
    void colourLayoutIsBlueGreenRed()
    {
        QCOMPARE(ToQColor(0xFF0000), Blue);
        QCOMPARE(ToQColor(0x0000FF), QColor(255, 0, 0));
        QCOMPARE(ToQColor(0x808000), Teal);
    }

    void cellGeometry_data()
    {
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QColor>("leftOfCell");
        QTest::addColumn<int>("imageWidth");
        // Cell (2, 1) covers x 38..53 and y 21..36; 20 cells are 347 pixels wide.
        QTest::newRow("default widths") << 4 << 1 << 2 << 1 << QRect(38, 21, 16, 16) << Grey << 347;
        QTest::newRow("first cell") << 4 << 1 << 0 << 0 << QRect(4, 4, 16, 16) << Blue << 347;
        QTest::newRow("no grid lines: cells touch") << 4 << 0 << 2 << 1 << QRect(36, 20, 16, 16) << Yellow << 328;
        QTest::newRow("no border: cell (0,0) at the origin")
            << 0 << 1 << 0 << 0 << QRect(0, 0, 16, 16) << QColor() << 339;
        QTest::newRow("wide lines") << 2 << 3 << 1 << 1 << QRect(21, 21, 16, 16) << Grey << 381;
    }

    void cellGeometry()
    {
        QFETCH(int, border);
        QFETCH(int, lineWidth);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QRect, cell);
        QFETCH(QColor, leftOfCell);
        QFETCH(int, imageWidth);
        GridFixture f(20, 20, border, lineWidth);
        QCOMPARE(f.Grid.CellRect(col, row), cell);
        QCOMPARE(f.Grid.CellCentre(col, row), cell.topLeft() + QPoint(8, 8));
        const QImage image = f.Rendered();
        QCOMPARE(image.width(), imageWidth);
        QCOMPARE(CountPixels(image, cell, [](QColor c) { return c == Yellow; }), 16 * 16);
        if (leftOfCell.isValid())
            QCOMPARE(image.pixelColor(cell.left() - 1, cell.top()), leftOfCell);
        // The band is blue exactly where it should be, and nowhere when it is 0 wide.
        const int bluePixels = CountPixels(image, image.rect(), [](QColor c) { return c == Blue; });
        QCOMPARE(bluePixels, imageWidth * imageWidth - (imageWidth - 2 * border) * (imageWidth - 2 * border));
        const int greyPixels = CountPixels(image, image.rect(), [](QColor c) { return c == Grey; });
        const int inner = imageWidth - 2 * border;
        QCOMPARE(greyPixels, 2 * 19 * lineWidth * inner - 19 * 19 * lineWidth * lineWidth);
    }

    // The picture takes the paint box's size, also when the grid does not fill it.
    void backgroundAroundAGridSmallerThanTheBox()
    {
        GridFixture f(5, 5);
        const QSize grid = f.View.PaintBoxSize();
        f.View.SetPaintBoxSize(grid + QSize(10, 6));
        QImage image(f.View.PaintBoxSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        f.Grid.Render(image);
        QCOMPARE(image.size(), grid + QSize(10, 6));
        QCOMPARE(CountPixels(image, image.rect(), [](QColor c) { return c == QColor(Qt::white); }), 0);
        QCOMPARE(image.pixelColor(grid.width() - 4 + 2, 30), Teal); // inside the band, right of the last cell
    }

    // Between a change of the grid and the paint box's new size the picture is
    // smaller than the grid: cells are cut at its edge.
    void gridLargerThanTheBoxIsCut_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 2") << 2.0;
    }

    void gridLargerThanTheBoxIsCut()
    {
        QFETCH(qreal, ratio);
        GridFixture f(5, 5);
        FillBlock<char>(f.Grid.Letters, 'M');
        f.View.SetPaintBoxSize({45, 30});
        const QImage image = f.Rendered(ratio);
        QCOMPARE(image.deviceIndependentSize().toSize(), QSize(45, 30));
        QCOMPARE(image.pixelColor(int(40 * ratio), int(22 * ratio)), Yellow); // inside cell (2, 1)
    }

    void shapeLinesSurroundALoneSetCell()
    {
        GridFixture f(5, 5);
        f.Grid.ShapeGridLines = true;
        f.Grid.FillMask(0);
        f.Grid.CellMask[2][2] = 1;
        const QImage image = f.Rendered();
        // Cell (2, 2) spans 38..53; its four segments lie on x or y 37 and 54,
        // each 17 pixels long, the right and the bottom one sharing (54, 54).
        const auto grey = [](QColor c) { return c == Grey; };
        QCOMPARE(CountPixels(image, image.rect(), grey), 4 * 17 - 1);
        QCOMPARE(CountPixels(image, QRect(54, 38, 1, 17), grey), 17);
        QCOMPARE(CountPixels(image, QRect(37, 38, 1, 17), grey), 17);
        QCOMPARE(CountPixels(image, QRect(38, 37, 17, 1), grey), 17);
        QCOMPARE(CountPixels(image, QRect(38, 54, 17, 1), grey), 17);
        QCOMPARE(image.pixelColor(20, 10), Teal);
    }

    void lettersShowOnlyOnSetCells()
    {
        GridFixture f(5, 5);
        FillBlock<char>(f.Grid.Letters, 'W');
        f.Grid.CellMask[1][1] = 0;
        f.Grid.Letters[3][1] = 0;
        const QImage image = f.Rendered();
        QCOMPARE(CountPixels(image, f.Grid.CellRect(1, 1), [](QColor c) { return c == Teal; }), 256);
        QCOMPARE(CountPixels(image, f.Grid.CellRect(3, 1), [](QColor c) { return c == Yellow; }), 256);
        QVERIFY(CountPixels(image, f.Grid.CellRect(2, 1), IsDark) > 10);
        f.Grid.ShowLetters = false;
        QCOMPARE(CountPixels(f.Rendered(), f.Grid.CellRect(2, 1), IsDark), 0);
    }

    void highlightingFollowsTheModeAndSwitches_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("showLines");
        QTest::addColumn<bool>("colourLetters");
        QTest::addColumn<bool>("redLetters");
        QTest::addColumn<bool>("line");
        QTest::newRow("solution") << int(HighlightMode::AllWords) << false << true << true << true << true;
        QTest::newRow("game, not found") << int(HighlightMode::FoundWords) << false << true << true << false << false;
        QTest::newRow("game, found") << int(HighlightMode::FoundWords) << true << true << true << true << true;
        QTest::newRow("none") << int(HighlightMode::None) << true << true << true << false << false;
        QTest::newRow("letters only") << int(HighlightMode::AllWords) << false << false << true << true << false;
        QTest::newRow("lines only") << int(HighlightMode::AllWords) << false << true << false << false << true;
        QTest::newRow("solution off") << int(HighlightMode::AllWords) << false << false << false << false << false;
    }

    void highlightingFollowsTheModeAndSwitches()
    {
        QFETCH(int, mode);
        QFETCH(bool, found);
        QFETCH(bool, showLines);
        QFETCH(bool, colourLetters);
        QFETCH(bool, redLetters);
        QFETCH(bool, line);
        GridFixture f(5, 5);
        PlaceByHand(f.Grid, "BEE", 1, 1, Direction::E);
        f.Grid.PlacedWordTable[0].Found = found;
        f.Grid.ShowHighlightLines = showLines;
        f.Grid.ColorHighlightedLetters = colourLetters;
        f.Grid.SetHighlight(HighlightMode(mode));
        const QImage image = f.Rendered();
        const QRect word = f.Grid.CellRect(1, 1).united(f.Grid.CellRect(3, 1));
        QCOMPARE(CountPixels(image, word, IsReddish) > 0, redLetters);
        QCOMPARE(CountPixels(image, word, [](QColor c) { return c == Blue; }) > 0, line);
        // The letters are there either way, and the cells keep their fill.
        QVERIFY(CountPixels(image, word, [](QColor c) { return c != Yellow && c != Blue; }) > 0);
        QCOMPARE(image.pixelColor(f.Grid.CellRect(2, 1).topLeft()), Yellow);
    }

    void wordLinesEndAtTheEndCellsCentre_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("length");
        QTest::newRow("east") << int(Direction::E) << 3;
        QTest::newRow("south-west") << int(Direction::SW) << 4;
        QTest::newRow("north") << int(Direction::N) << 2;
        QTest::newRow("one letter: a dot") << int(Direction::SE) << 1;
    }

    void wordLinesEndAtTheEndCellsCentre()
    {
        QFETCH(int, direction);
        QFETCH(int, length);
        GridFixture f(7, 7);
        f.Grid.ShowLetters = false;
        PlaceByHand(f.Grid, QString(length, 'A'), 3, 3, Direction(direction));
        f.Grid.SetHighlight(HighlightMode::AllWords);
        const QImage image = f.Rendered();
        const PlacedWord& entry = f.Grid.PlacedWordTable[0];
        const QPoint start = f.Grid.CellCentre(entry.StartCol, entry.StartRow);
        const QPoint end = f.Grid.CellCentre(entry.EndCol, entry.EndRow);
        const QPoint step(DirectionDeltaCol[direction], DirectionDeltaRow[direction]);
        QCOMPARE(image.pixelColor(start), Blue);
        QCOMPARE(image.pixelColor(end), Blue);
        QCOMPARE(image.pixelColor(start - step), Yellow);
        QCOMPARE(image.pixelColor(end + step), Yellow);
        const auto blue = [](QColor c) { return c == Blue; };
        QCOMPARE(CountPixels(image, f.Grid.CellRect(0, 0).united(f.Grid.CellRect(6, 6)), blue), (length - 1) * 17 + 1);
    }

    // Printing and the SVG export draw with a painter, the screen without one:
    // both give the same picture.
    void drawingOnAPainterGivesTheRenderedPicture_data()
    {
        QTest::addColumn<bool>("shapeLines");
        QTest::addColumn<int>("lineWidth"); // of grid and word lines
        QTest::addColumn<int>("mode");
        QTest::newRow("lattice, solution") << false << 1 << int(HighlightMode::AllWords);
        QTest::newRow("shape lines, found words") << true << 1 << int(HighlightMode::FoundWords);
        QTest::newRow("wide lines") << false << 3 << int(HighlightMode::AllWords);
        QTest::newRow("wide shape lines, no solution") << true << 2 << int(HighlightMode::None);
    }

    void drawingOnAPainterGivesTheRenderedPicture()
    {
        QFETCH(bool, shapeLines);
        QFETCH(int, lineWidth);
        QFETCH(int, mode);
        GridFixture f(7, 6, 4, lineWidth);
        FillBlock<char>(f.Grid.Letters, 'Q');
        f.Grid.CellMask[0][0] = f.Grid.CellMask[4][2] = f.Grid.CellMask[5][2] = 0;
        PlaceByHand(f.Grid, "WAXY", 1, 1, Direction::SE);
        PlaceByHand(f.Grid, "MUD", 6, 5, Direction::N, true);
        PlaceByHand(f.Grid, "I", 3, 0, Direction::E);
        f.Grid.ShapeGridLines = shapeLines;
        f.Grid.HighlightLineWidth = std::uint8_t(lineWidth);
        f.Grid.SetHighlight(HighlightMode(mode));

        QImage drawn(f.View.PaintBoxSize(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        f.Grid.Draw(painter, f.Grid.ScreenStyle());
        painter.end();
        QCOMPARE(drawn, f.Rendered());
    }

    void highDensityRenderHasTwiceThePixels()
    {
        GridFixture f(5, 5);
        f.View.SetDevicePixelRatio(2.0);
        f.Grid.Render();
        const QImage& picture = f.Grid.Picture;
        QCOMPARE(picture.size(), f.View.PaintBoxSize() * 2);
        QCOMPARE(picture.deviceIndependentSize().toSize(), f.View.PaintBoxSize());
        // Cell (2, 1) at logical 38..53 is device 76..107; the line left of it is device 74..75.
        QCOMPARE(CountPixels(picture, QRect(76, 42, 32, 32), [](QColor c) { return c == Yellow; }), 32 * 32);
        QCOMPARE(picture.pixelColor(75, 42), Grey);
        QCOMPARE(picture.pixelColor(74, 42), Grey);
        QCOMPARE(picture.pixelColor(73, 42), Yellow);
    }

    void paintEventCopiesThePictureThenTheSelectionLine()
    {
        GridFixture f(7, 7);
        f.Grid.Render();
        QImage screen(f.View.PaintBoxSize(), QImage::Format_RGB32);
        const auto paint = [&] {
            screen.fill(Qt::white);
            QPainter painter(&screen);
            f.Grid.PaintBoxPaintEvent(painter);
        };
        f.Grid.PaintEnabled = false;
        paint();
        QCOMPARE(screen.pixelColor(0, 0), QColor(Qt::white));

        f.Grid.PaintEnabled = true;
        paint();
        QCOMPARE(screen, f.Grid.Picture);

        // Any two cells are joined, not only along the eight directions.
        f.Grid.SelectionVisible = true;
        f.Grid.DragStartCol = 1;
        f.Grid.DragStartRow = 1;
        f.Grid.DragEndCol = 5;
        f.Grid.DragEndRow = 2;
        paint();
        QCOMPARE(screen.pixelColor(f.Grid.CellCentre(1, 1)), Green);
        QCOMPARE(screen.pixelColor(f.Grid.CellCentre(5, 2)), Green);
        f.Grid.ShowSelectionLine = false;
        paint();
        QCOMPARE(screen, f.Grid.Picture);
    }

    // The worksheet's look: every side of every set cell in grey, the outer
    // ones too, nothing over clear cells, and whole crossings also where a
    // line is several pixels wide.
    void worksheetLinesOutlineTheSetCells_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("lineWidth");
        QTest::newRow("hairlines") << 40 << 1;
        QTest::newRow("lines of 3 pixels") << 120 << 3;
    }

    void worksheetLinesOutlineTheSetCells()
    {
        QFETCH(int, cell);
        QFETCH(int, lineWidth);
        GridFixture f(4, 3);
        FillBlock<char>(f.Grid.Letters, 'M');
        f.Grid.CellMask[2][0] = f.Grid.CellMask[3][0] = f.Grid.CellMask[3][1] = 0; // a clear corner
        const GridStyle style = GridStyle::Worksheet(cell, false);
        QCOMPARE(style.Geometry.GridLineWidth, lineWidth);
        const QImage image = f.Grid.ExportImage(style);
        QCOMPARE(image.size(), QSize(4 * cell + 5 * lineWidth, 3 * cell + 4 * lineWidth));
        const GridGeometry& g = style.Geometry;
        const auto lineBefore = [&](int col, int row) {
            return g.CellRect(col, row).topLeft() - QPoint(lineWidth, lineWidth);
        };
        const QColor grey(0x99, 0x99, 0x99);
        const auto isGrey = [&](QColor c) { return c == grey; };
        const QSize crossing(lineWidth, lineWidth);
        // The crossing before cell (1, 1), between four set cells, and the
        // grid's outer corner are grey all over.
        QCOMPARE(CountPixels(image, QRect(lineBefore(1, 1), crossing), isGrey), lineWidth * lineWidth);
        QCOMPARE(CountPixels(image, QRect(QPoint(0, 0), crossing), isGrey), lineWidth * lineWidth);
        // The outer side of set cell (0, 1), and the side between set (1, 0) and clear (2, 0).
        QCOMPARE(image.pixelColor(0, g.CellRect(0, 1).center().y()), grey);
        QCOMPARE(image.pixelColor(lineBefore(2, 0).x(), g.CellRect(2, 0).center().y()), grey);
        // No line between the clear cells (2, 0) and (3, 0), nor on their outer side.
        QCOMPARE(image.pixelColor(lineBefore(3, 0).x(), g.CellRect(3, 0).center().y()), QColor(Qt::white));
        QCOMPARE(image.pixelColor(g.CellRect(3, 0).center().x(), 0), QColor(Qt::white));
        QVERIFY(CountPixels(image, g.CellRect(0, 0), IsDark) > 0);
        QCOMPARE(CountPixels(image, g.CellRect(3, 0), [](QColor c) { return c != Qt::white; }), 0);
    }

    // An answer key's bands run from each word's first letter to its last,
    // under the letters, and leave the cells away from every word white;
    // where two words cross, both outlines show.
    void answerKeyBandsLieUnderTheLetters()
    {
        GridFixture f(7, 7);
        FillBlock<char>(f.Grid.Letters, 'M');
        PlaceByHand(f.Grid, "OTTER", 0, 3, Direction::E);
        PlaceByHand(f.Grid, "BEAR", 3, 2, Direction::S); // crosses OTTER at its E, (3, 3)
        f.Grid.SetHighlight(HighlightMode::AllWords);
        const int cell = 60;
        const GridGeometry g = GridStyle::Worksheet(cell, true).Geometry;
        const QImage key = f.Grid.ExportImage(GridStyle::Worksheet(cell, true));
        const QImage puzzle = f.Grid.ExportImage(GridStyle::Worksheet(cell, false));
        const QColor lineGrey(0x99, 0x99, 0x99);
        const auto banded = [](QColor c) { return qGray(c.rgb()) > 150 && qGray(c.rgb()) < 245; };
        for (int i = 0; i < f.Grid.PlacedWords.Count(); ++i) {
            const QList<QPoint> cells = PlacedWordCells(f.Grid, i);
            const QString stripped = WordRules::StripWord(f.Grid.PlacedWords[i]);
            // Between each letter and the next, over the grid line, lies the band.
            for (int k = 0; k + 1 < cells.size(); ++k) {
                const QRectF from = g.CellRect(cells[k].x(), cells[k].y());
                const QRectF to = g.CellRect(cells[k + 1].x(), cells[k + 1].y());
                const QPoint between = ((from.center() + to.center()) / 2).toPoint();
                QVERIFY2(banded(key.pixelColor(between)), qPrintable(stripped + QString::number(k)));
                QCOMPARE(puzzle.pixelColor(between), lineGrey);
            }
        }
        // The letters stay black on the bands; a cell far from both words is as on the puzzle.
        QVERIFY(CountPixels(key, g.CellRect(1, 3), IsDark) > 20);
        QCOMPARE(key.copy(g.CellRect(6, 0)), puzzle.copy(g.CellRect(6, 0)));
        QCOMPARE(key.pixelColor(g.CellRect(6, 0).topLeft() + QPoint(3, 3)), QColor(Qt::white));
        // In the crossing cell, each band's outline runs across the other band,
        // a third of a cell from the centre: all fills lie under all outlines.
        const QRect crossing = g.CellRect(3, 3);
        const QPoint c = crossing.center();
        const auto dark = [](QColor colour) { return qGray(colour.rgb()) < 140; };
        QVERIFY(CountPixels(key, QRect(c.x() - cell * 42 / 100, c.y() - 2, cell * 12 / 100, 5), dark)
                > 0); // BEAR's left side
        QVERIFY(CountPixels(key, QRect(c.x() - 2, c.y() - cell * 42 / 100, 5, cell * 12 / 100), dark)
                > 0); // OTTER's top side
    }

    // A word that a smaller grid cut off after placement gets no band.
    void noBandForAWordBeyondTheGrid()
    {
        GridFixture f(7, 5);
        FillBlock<char>(f.Grid.Letters, 'M');
        PlaceByHand(f.Grid, "OTTER", 2, 2, Direction::E);
        f.Grid.SetHighlight(HighlightMode::AllWords);
        f.Grid.GridWidth = 5;
        const GridStyle key = GridStyle::Worksheet(40, true);
        QCOMPARE(f.Grid.ExportImage(key), f.Grid.ExportImage(GridStyle::Worksheet(40, false)));
    }

    // On a black-and-white printer every band's fill is a light grey and its
    // outline a dark one, apart from the letters' black and the paper's white.
    void answerKeyColoursHoldInGreyscale()
    {
        const WordBands bands = WordBands::AnswerKey();
        QVERIFY(bands.Palette.size() >= 4);
        for (const WordBands::Colours& colours : bands.Palette) {
            QVERIFY2(qGray(colours.Fill.rgb()) >= 195 && qGray(colours.Fill.rgb()) <= 230,
                     qPrintable(colours.Fill.name()));
            QVERIFY2(qGray(colours.Outline.rgb()) < 110, qPrintable(colours.Outline.name()));
        }
    }

    // An image at another cell size keeps the window's look, its letters scaled with the cells.
    void exportStyleAtACellSize()
    {
        GridFixture f(5, 5);
        f.Grid.UpdateCellSize();
        const GridStyle natural = f.Grid.ExportStyle();
        const GridStyle doubled = f.Grid.ExportStyle(2 * natural.Geometry.CellSize);
        QCOMPARE(doubled.Geometry.CellSize, 2 * natural.Geometry.CellSize);
        QCOMPARE(doubled.Geometry.BorderWidth, natural.Geometry.BorderWidth);
        QCOMPARE(doubled.Font.pointSizeF(), 2 * natural.Font.pointSizeF());
        QCOMPARE(f.Grid.ExportStyle(natural.Geometry.CellSize).Font, natural.Font);
        QCOMPARE(f.Grid.ExportImage(natural), f.Grid.ExportImage());
        QCOMPARE(f.Grid.ExportImage(doubled).size(), doubled.Geometry.Size(5, 5));
    }

    // A look without fills draws its letters on white (an image this large
    // starts out black when its pixels are not set).
    void lettersOnWhiteWithoutFills()
    {
        GridFixture f(20, 20);
        FillBlock<char>(f.Grid.Letters, 'W');
        f.Grid.Letters[3][1] = 0;
        const GridStyle style = GridStyle::Printed(QFont(QStringLiteral("DejaVu Sans"), 20), 40, Qt::black, {});
        const QImage image = f.Grid.ExportImage(style);
        QCOMPARE(image.size(), QSize(800, 800));
        const QRect blank = style.Geometry.CellRect(3, 1);
        QCOMPARE(CountPixels(image, blank, [](QColor c) { return c == Qt::white; }), blank.width() * blank.height());
        QVERIFY(CountPixels(image, style.Geometry.CellRect(2, 1), IsDark) > 10);
    }

    void paintRequestsWaitForPaintEnabled()
    {
        GridFixture f(5, 5);
        f.Grid.PaintEnabled = false;
        f.Grid.PaintBoxPaint();
        QCOMPARE(f.View.PaintRequests, 0);
        f.Grid.PaintEnabled = true;
        f.Grid.PaintBoxPaint();
        QCOMPARE(f.View.PaintRequests, 1);
    }
};

QTEST_MAIN(TestRender)
#include "tst_render.moc"
