// The game's marks without colour: a found word, the selection being made and
// the letters still to find stay apart in greyscale and for deuteranopia
// (the screen's picture recoloured by ImageMagick's colour matrix), and in
// High Contrast, which leaves the exported picture as it was.
#include "../engine/GridFixture.h"
#include "GridPaintBox.h"
#include "MainWindowFixture.h"
#include "TSettings.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

// ImageMagick's colour matrices, rows for red, green and blue.
const char* const Greyscale = "3x3: 0.2126 0.7152 0.0722  0.2126 0.7152 0.0722  0.2126 0.7152 0.0722";
// Machado, Oliveira and Fernandes (2009), deuteranopia at full severity.
const char* const Deuteranopia =
    "3x3: 0.367322 0.860646 -0.227968  0.280085 0.672501 0.047413  -0.011820 0.042940 0.968881";
const QString ImageMagick = QStringLiteral("/usr/bin/convert");

// A game on 8 x 8 cells: CAT across row 1 is found, a selection from the
// keyboard runs along row 4, the letters of row 6 are still to find.
struct MarkedGame : MainWindowFixture {
    explicit MarkedGame(bool HighContrast)
    {
        TWSGrid& grid = *Window->Grid;
        grid.GridWidth = 8;
        grid.GridHeight = 8;
        grid.FillMask(1);
        for (int col = 0; col < 8; ++col) {
            for (int row = 0; row < 8; ++row)
                grid.Letters[col][row] = 'M';
        }
        PlaceByHand(grid, QStringLiteral("CAT"), 1, 1, Direction::E);
        PlaceByHand(grid, QStringLiteral("EMU"), 1, 6, Direction::E);
        grid.HighContrast = HighContrast;
        // Cells large enough that the marks' edges lie clear of the grid lines.
        Window->pntPlay->setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
        Window->Settings->PlaySounds = false;
        Window->cmdPlay->click();
        Active = Activate();
        Window->cmdNewGame->click();
        MarkFromKeyboard({1, 1}, {3, 1});
        MarkFromKeyboard({1, 4}, {4, 4}, false);
    }

    void Key(Qt::Key Key) const { QTest::keyClick(QApplication::focusWidget(), Key); }
    void MoveTo(QPoint Cell) const
    {
        const TWSGrid& grid = *Window->Grid;
        while (grid.KeyCursor().x() != Cell.x())
            Key(grid.KeyCursor().x() < Cell.x() ? Qt::Key_Right : Qt::Key_Left);
        while (grid.KeyCursor().y() != Cell.y())
            Key(grid.KeyCursor().y() < Cell.y() ? Qt::Key_Down : Qt::Key_Up);
    }
    void MarkFromKeyboard(QPoint First, QPoint Last, bool Finish = true) const
    {
        MoveTo(First);
        Key(Qt::Key_Space);
        MoveTo(Last);
        if (Finish)
            Key(Qt::Key_Space);
    }

    bool Active = false;
};

// Image recoloured by Matrix, through a PNG file in Folder.
QImage Recoloured(const QImage& Image, const char* Matrix, const QTemporaryDir& Folder)
{
    const QString in = Folder.filePath(QStringLiteral("screen.png"));
    const QString out = Folder.filePath(QStringLiteral("recoloured.png"));
    if (!Image.save(in))
        return {};
    QProcess convert;
    convert.start(ImageMagick, {in, QStringLiteral("-color-matrix"), QLatin1String(Matrix), out});
    if (!convert.waitForFinished() || convert.exitCode() != 0)
        return {};
    return QImage(out);
}

// The lightness of each pixel along the top edge of the band round the
// cells from First to Last of a row, a line half a band above their centres,
// between their centres and off the grid lines: the darkest of the pixels
// next to it, for each column of pixels.
QList<int> TopEdge(const QImage& Image, const TWSGrid& Grid, QPoint First, QPoint Last)
{
    const int y = Grid.CellCentre(First.x(), First.y()).y() - qRound(0.425 * Grid.CellSize);
    const int left = Grid.CellCentre(First.x(), First.y()).x();
    const int right = Grid.CellCentre(Last.x(), Last.y()).x();
    QList<int> edge;
    for (int col = First.x(); col <= Last.x(); ++col) {
        const QRect cell = Grid.CellRect(col, First.y());
        for (int x = std::max(left, cell.left() + 1); x <= std::min(right, cell.right() - 1); ++x) {
            int darkest = 255;
            for (int dy = -1; dy <= 1; ++dy)
                darkest = std::min(darkest, qGray(Image.pixel(x, y + dy)));
            edge << darkest;
        }
    }
    return edge;
}

// How many separate dark stretches a line of lightnesses holds, dark being
// nearer Dark than Light.
int DarkRuns(const QList<int>& Edge, int Dark, int Light)
{
    int runs = 0;
    bool inRun = false;
    for (const int value : Edge) {
        const bool dark = std::abs(value - Dark) < std::abs(value - Light);
        runs += dark && !inRun ? 1 : 0;
        inRun = dark;
    }
    return runs;
}

} // namespace

class TestMarks : public QObject
{
    Q_OBJECT

private slots:
    void marksStayApartWithoutColour_data();
    void marksStayApartWithoutColour();
    void highContrastLeavesTheExportAsItWas();
};

void TestMarks::marksStayApartWithoutColour_data()
{
    QTest::addColumn<bool>("highContrast");
    QTest::addColumn<QString>("matrix");
    QTest::newRow("colour") << false << QString();
    QTest::newRow("greyscale") << false << QString::fromLatin1(Greyscale);
    QTest::newRow("deuteranopia") << false << QString::fromLatin1(Deuteranopia);
    QTest::newRow("high contrast") << true << QString();
    QTest::newRow("high contrast, deuteranopia") << true << QString::fromLatin1(Deuteranopia);
}

void TestMarks::marksStayApartWithoutColour()
{
    QFETCH(bool, highContrast);
    QFETCH(QString, matrix);
#ifdef Q_OS_WIN
    if (!matrix.isEmpty())
        QSKIP("The colours are recoloured with Debian's ImageMagick, which Windows has not.");
#endif
    if (!matrix.isEmpty() && !QFile::exists(ImageMagick)) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("ImageMagick is missing (tools/install-deps.sh installs it)");
        QSKIP("ImageMagick is missing");
    }
    MarkedGame game(highContrast);
    QVERIFY(game.Active);
    const TWSGrid& grid = *game.Window->Grid;
    QVERIFY(grid.PlacedWordTable[0].Found);
    QVERIFY(grid.KeySelecting);
    QImage screen = game.Window->pntPlay->grab().toImage().convertToFormat(QImage::Format_RGB32);
    screen.setDevicePixelRatio(1);
    if (!matrix.isEmpty())
        screen = Recoloured(screen, matrix.toLatin1().constData(), game.Folder);
    QVERIFY(!screen.isNull());

    const QList<int> found = TopEdge(screen, grid, {1, 1}, {3, 1});
    const QList<int> selection = TopEdge(screen, grid, {1, 4}, {4, 4});
    const QList<int> unfound = TopEdge(screen, grid, {1, 6}, {3, 6});
    const int light = *std::max_element(unfound.cbegin(), unfound.cend());
    const int foundDark = *std::min_element(found.cbegin(), found.cend());
    const int selectionDark = *std::min_element(selection.cbegin(), selection.cend());
    // Letters still to find have no outline: their edge is the cell's own fill.
    QVERIFY2(light - *std::min_element(unfound.cbegin(), unfound.cend()) < 16, "an outline round unfound letters");
    // A found word has an unbroken outline, the selection a dashed one, both
    // well apart from the fill whatever colours are seen.
    QVERIFY2(light - foundDark >= 80, qPrintable(QStringLiteral("found %1 on %2").arg(foundDark).arg(light)));
    QVERIFY2(light - selectionDark >= 80, qPrintable(QStringLiteral("selection %1 on %2").arg(selectionDark).arg(light)));
    QCOMPARE(DarkRuns(found, foundDark, light), 1);
    QVERIFY2(grid.CellSize >= 30, "cells too small to tell the marks' edges from the grid lines");
    QVERIFY2(DarkRuns(selection, selectionDark, light) >= 4, "the selection's outline is not dashed");
}

void TestMarks::highContrastLeavesTheExportAsItWas()
{
    MarkedGame game(false);
    TWSGrid& grid = *game.Window->Grid;
    const QByteArray exported = grid.ImageExportBytes("BMP");
    const QImage shown = game.Window->pntPlay->grab().toImage();
    game.Window->mnuHighContrast->trigger();
    QVERIFY(grid.HighContrast);
    const QImage contrasted = game.Window->pntPlay->grab().toImage();
    QVERIFY(contrasted != shown);
    // Set cells white, letters black.
    const QRect cell = grid.CellRect(0, 7);
    QCOMPARE(contrasted.pixelColor(cell.topLeft() + QPoint(1, 1)), QColor(Qt::white));
    QCOMPARE(grid.ImageExportBytes("BMP"), exported);
    game.Window->mnuHighContrast->trigger();
    QCOMPARE(game.Window->pntPlay->grab().toImage(), shown);
}

QTEST_MAIN(TestMarks)
#include "tst_marks.moc"
