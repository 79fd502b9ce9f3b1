#include "CliRunner.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTest>

namespace {

// The grid's colours as the default settings give them.
const QColor Teal(0, 128, 128);
const QColor Yellow(255, 255, 0);
const QColor Grey(128, 128, 128);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

const QByteArray FarmWords = "cat\r\ndog\r\nhorse\r\nsheep\r\ngoat\r\npig\r\ncow\r\n";
const QByteArray WildWords = "lion\r\ntiger\r\nbear\r\nwolf\r\nzebra\r\n";
// 12 x 10 cells; the first two rows are clear.
const QByteArray Shape = QByteArray("............\n").repeated(2) + QByteArray("############\n").repeated(8);

// The geometry of an exported grid: 4-pixel border, 1-pixel lines, square cells.
struct GridGeometry {
    int Cell = 0;
    QRect CellRect(int col, int row) const { return {4 + col * (Cell + 1), 4 + row * (Cell + 1), Cell, Cell}; }
};

int CountPixels(const QImage& image, const QColor& color, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    }
    return count;
}

// Pixels that are clearly red, for anti-aliased PDF renderings.
int CountReddish(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += (c.red() > 180 && c.green() < 100 && c.blue() < 100) ? 1 : 0;
        }
    }
    return count;
}

QString Poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(tool), arguments);
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString& pdf)
{
    const QRegularExpressionMatch match = QRegularExpression("Pages:\\s+(\\d+)").match(Poppler("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PageText(const QString& pdf, int page)
{
    const QString p = QString::number(page);
    return Poppler("pdftotext", {"-f", p, "-l", p, pdf, "-"});
}

// One page at 50 dpi.
QImage PageImage(const QString& pdf, int page)
{
    const QString p = QString::number(page);
    QProcess process;
    process.start(QStandardPaths::findExecutable("pdftoppm"), {"-r", "50", "-f", p, "-l", p, pdf});
    process.waitForFinished(-1);
    return QImage::fromData(process.readAllStandardOutput(), "PPM");
}

QStringList PlacedWords(const QJsonObject& info)
{
    QStringList words;
    for (const QJsonValue record : info["placed"].toArray())
        words.append(record["word"].toString());
    return words;
}

} // namespace

class TestCliOutput : public QObject
{
    Q_OBJECT

private:
    CliRunner Cli;
    QString Puzzle;
    QJsonObject PuzzleInfo;

    static bool HavePoppler()
    {
        for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                return false;
        }
        return true;
    }

    QImage Export(const QString& format, const QString& name, bool solution) const
    {
        QStringList arguments = {"export", Puzzle, "--" + format, Cli.Path(name)};
        if (solution)
            arguments << "--solution";
        return Cli.Succeed(arguments) ? QImage(Cli.Path(name)) : QImage();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Cli.IsValid());
        Cli.Write("farm.txt", FarmWords);
        Cli.Write("wild.txt", WildWords);
        Cli.Write("shape.txt", Shape);
        Puzzle = Cli.Path("farm.wsp");
        QVERIFY(Cli.Succeed({"make", "--words", Cli.Path("farm.txt"), "--shape", Cli.Path("shape.txt"), "--title", "farm",
                             "--seed", "11", "-o", Puzzle}));
        QVERIFY(Cli.Info(Puzzle, PuzzleInfo));
    }

    void images_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("solution");
        QTest::newRow("bmp") << "bmp" << false;
        QTest::newRow("bmp, solution") << "bmp" << true;
        QTest::newRow("png") << "png" << false;
        QTest::newRow("png, solution") << "png" << true;
    }

    // The grid as the window's bitmap export draws it: lines only beside set
    // cells, and the solution only when asked for.
    void images()
    {
        QFETCH(QString, format);
        QFETCH(bool, solution);
        const QImage image = Export(format, "grid." + format, solution);
        QVERIFY(!image.isNull());
        QCOMPARE(QImageReader(Cli.Path("grid." + format)).format(), format.toLatin1());

        GridGeometry grid;
        grid.Cell = (image.width() - 8 - 11) / 12;
        QVERIFY(grid.Cell > 0);
        QCOMPARE(image.size(), QSize(8 + 12 * grid.Cell + 11, 8 + 10 * grid.Cell + 9));
        QCOMPARE(image.pixelColor(0, 0), Blue);
        QCOMPARE(image.pixelColor(grid.CellRect(3, 0).center()), Teal);
        // A set cell's corner; with the solution shown a diagonal word line may cross it.
        if (!solution)
            QCOMPARE(image.pixelColor(grid.CellRect(3, 5).topLeft()), Yellow);
        // Between the two clear rows no line; between two set rows a line.
        QCOMPARE(image.pixelColor(grid.CellRect(3, 0).left() + 2, grid.CellRect(3, 0).bottom() + 1), Teal);
        QCOMPARE(image.pixelColor(grid.CellRect(3, 5).left() + 2, grid.CellRect(3, 5).bottom() + 1), Grey);

        const QRect inside = image.rect().adjusted(4, 4, -4, -4);
        QCOMPARE(CountPixels(image, Red, inside) > 0, solution);
        QCOMPARE(CountPixels(image, Blue, inside) > 0, solution);
    }

    // The SVG draws what the bitmap shows, with every letter as text.
    void svg()
    {
        const QImage png = Export("png", "grid.png", false);
        QVERIFY(!png.isNull());
        QVERIFY(Cli.Succeed({"export", Puzzle, "--svg", Cli.Path("grid.svg")}));
        QVERIFY(Cli.Succeed({"export", Puzzle, "--svg", Cli.Path("solution.svg"), "--solution"}));
        QSvgRenderer renderer(Cli.Path("grid.svg"));
        QVERIFY(renderer.isValid());
        // Its size is given in millimetres, its drawing in the bitmap's pixels.
        QCOMPARE(renderer.viewBox(), png.rect());
        QImage drawn(png.size(), QImage::Format_RGB32);
        QPainter painter(&drawn);
        renderer.render(&painter, png.rect());
        painter.end();

        GridGeometry grid;
        grid.Cell = (png.width() - 8 - 11) / 12;
        for (int row = 0; row < 10; ++row) {
            for (int col = 0; col < 12; ++col) {
                const QPoint corner = grid.CellRect(col, row).topLeft() + QPoint(1, 1);
                QCOMPARE(drawn.pixelColor(corner), png.pixelColor(corner));
            }
        }
        QCOMPARE(drawn.pixelColor(1, 1), png.pixelColor(1, 1));

        const QString svg = QString::fromUtf8(CliRunner::Read(Cli.Path("grid.svg")));
        QString texts;
        for (const QRegularExpressionMatch& match : QRegularExpression(">([A-Z0-9])</text>").globalMatch(svg))
            texts += match.captured(1);
        QString letters;
        const QJsonArray rows = PuzzleInfo["letters"].toArray();
        for (int row = 2; row < rows.size(); ++row) // rows 0 and 1 are clear
            letters += rows[row].toString();
        QCOMPARE(texts, letters);
        // Red letters and blue word lines only in the solution.
        const QString solution = QString::fromUtf8(CliRunner::Read(Cli.Path("solution.svg")));
        QVERIFY(!svg.contains("fill=\"#ff0000\"") && solution.contains("fill=\"#ff0000\""));
        QVERIFY(!svg.contains("<polyline") && solution.contains("<polyline"));
    }

    void text()
    {
        QVERIFY(Cli.Succeed({"export", Puzzle, "--text", Cli.Path("farm.txt.out")}));
        const QByteArray text = CliRunner::Read(Cli.Path("farm.txt.out"));
        QVERIFY(text.startsWith("FARM\r\n----\r\n\r\n"));
        QVERIFY(text.endsWith(PlacedWords(PuzzleInfo).join("\r\n").toLatin1() + "\r\n"));
    }

    void print_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("pageSize");
        QTest::addColumn<bool>("solution");
        QTest::newRow("default") << QStringList{} << "595 x 842" << false;
        QTest::newRow("A4, solution") << QStringList{"--page", "A4", "--solution"} << "595 x 842" << true;
        QTest::newRow("letter") << QStringList{"--page", "letter"} << "612 x 792" << false;
    }

    void print()
    {
        if (!HavePoppler())
            QSKIP("poppler-utils are not installed");
        QFETCH(QStringList, options);
        QFETCH(QString, pageSize);
        QFETCH(bool, solution);
        const QString pdf = Cli.Path("farm.pdf");
        QVERIFY(Cli.Succeed(QStringList{"print", Puzzle, "--pdf", pdf} + options));
        QCOMPARE(PageCount(pdf), 1);
        QVERIFY(Poppler("pdfinfo", {pdf}).contains(QRegularExpression("Page size: +" + pageSize + " pts")));
        const QString text = PageText(pdf, 1);
        QVERIFY(text.contains("FARM"));
        for (const QString& word : PlacedWords(PuzzleInfo))
            QVERIFY2(text.contains(word), qPrintable(word));
        QCOMPARE(CountReddish(PageImage(pdf, 1)) > 0, solution);
    }

    // Three puzzles from two lists taken in turn, then their answer keys.
    void sheet()
    {
        if (!HavePoppler())
            QSKIP("poppler-utils are not installed");
        const QStringList sheet = {"sheet", "--words", Cli.Path("farm.txt"), Cli.Path("wild.txt"), "--count", "3",
                                   "--seed", "20", "--width", "12", "--height", "12", "--title", "zoo", "--pdf"};
        const CliRunner::Result result = Cli.Run(sheet + QStringList{Cli.Path("sheet.pdf")});
        QCOMPARE(result.ExitCode, 0);
        QVERIFY(result.Err.contains("Placed puzzle 3 of 3."));
        QCOMPARE(PageCount(Cli.Path("sheet.pdf")), 6);

        const QStringList farm = {"CAT", "COW", "DOG", "GOAT", "HORSE", "PIG", "SHEEP"};
        const QStringList wild = {"BEAR", "LION", "TIGER", "WOLF", "ZEBRA"};
        for (int page = 1; page <= 6; ++page) {
            const QString text = PageText(Cli.Path("sheet.pdf"), page);
            const bool farmPage = (page - 1) % 3 != 1;
            for (const QString& word : farm)
                QCOMPARE(text.contains(word), farmPage);
            for (const QString& word : wild)
                QCOMPARE(text.contains(word), !farmPage);
            QCOMPARE(CountReddish(PageImage(Cli.Path("sheet.pdf"), page)) > 0, page > 3);
        }

        // The same seed gives the same sheet.
        QVERIFY(Cli.Succeed(sheet + QStringList{Cli.Path("again.pdf")}));
        QCOMPARE(Poppler("pdftotext", {Cli.Path("again.pdf"), "-"}), Poppler("pdftotext", {Cli.Path("sheet.pdf"), "-"}));

        // The first puzzle and its key are the pages that print makes of the same puzzle.
        QVERIFY(Cli.Succeed({"make", "--words", Cli.Path("farm.txt"), "--seed", "20", "--width", "12", "--height", "12",
                             "--title", "zoo", "-o", Cli.Path("first.wsp")}));
        QVERIFY(Cli.Succeed({"print", Cli.Path("first.wsp"), "--pdf", Cli.Path("first.pdf")}));
        QVERIFY(Cli.Succeed({"print", Cli.Path("first.wsp"), "--pdf", Cli.Path("key.pdf"), "--solution"}));
        QCOMPARE(PageImage(Cli.Path("sheet.pdf"), 1), PageImage(Cli.Path("first.pdf"), 1));
        QCOMPARE(PageImage(Cli.Path("sheet.pdf"), 4), PageImage(Cli.Path("key.pdf"), 1));
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");

        const QString puzzle = Cli.Path("farm.wsp");
        const QString nowhere = Cli.Path("no/such/folder/out");
        const QString out = Cli.Path("out");
        QTest::newRow("no format") << QStringList{"export", puzzle} << 2 << "Missing one of --bmp, --png, --svg and --text.";
        QTest::newRow("two formats") << QStringList{"export", puzzle, "--png", out, "--svg", out} << 2 << "Choose only one";
        QTest::newRow("text solution") << QStringList{"export", puzzle, "--text", out, "--solution"} << 2
                                       << "--solution does not go with --text";
        QTest::newRow("not placed") << QStringList{"export", Cli.Path("design.wsp"), "--png", out} << 1
                                    << "the puzzle has no placed words.";
        QTest::newRow("print not placed") << QStringList{"print", Cli.Path("design.wsp"), "--pdf", out} << 1
                                          << "the puzzle has no placed words.";
        QTest::newRow("bmp nowhere") << QStringList{"export", puzzle, "--bmp", nowhere} << 1 << "Error exporting to bitmap file.";
        QTest::newRow("png nowhere") << QStringList{"export", puzzle, "--png", nowhere} << 1 << "Error exporting to PNG file.";
        QTest::newRow("svg nowhere") << QStringList{"export", puzzle, "--svg", nowhere} << 1 << "Error exporting to SVG file.";
        QTest::newRow("text nowhere") << QStringList{"export", puzzle, "--text", nowhere} << 1 << "Error exporting to text file.";
        QTest::newRow("print nowhere") << QStringList{"print", puzzle, "--pdf", nowhere} << 1
                                       << "Error printing word search puzzle.";
        QTest::newRow("print no pdf") << QStringList{"print", puzzle} << 2 << "Missing option '--pdf'.";
        QTest::newRow("bad page size") << QStringList{"print", puzzle, "--pdf", out, "--page", "A3"} << 2
                                       << "Unknown page size 'A3' (use A4 or Letter).";
        const QString farm = Cli.Path("farm.txt");
        QTest::newRow("sheet nowhere") << QStringList{"sheet", "--words", farm, "--count", "2", "--pdf", nowhere} << 1
                                       << "Error printing word search puzzle.";
        QTest::newRow("sheet no count") << QStringList{"sheet", "--words", farm, "--pdf", out} << 2 << "Missing option '--count'.";
        QTest::newRow("sheet count 0") << QStringList{"sheet", "--words", farm, "--count", "0", "--pdf", out} << 2
                                       << "The count must be a whole number from 1 up";
        QTest::newRow("sheet no words") << QStringList{"sheet", "--count", "2", "--pdf", out} << 2 << "Missing option '--words'.";
        QTest::newRow("sheet unplaceable") << QStringList{"sheet", "--words", farm, "--count", "2", "--width", "5", "--height",
                                                          "5", "--directions", "E", "--pdf", out}
                                           << 1 << "Unable to place word(s) in puzzle.";
    }

    // A failure ends with one line on standard error and leaves no file.
    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        Cli.Write("design.wsp", "Lexigrove\r\n 1.00000000000000E+0000\r\n\r\n5\r\n5\r\n" + QByteArray(25, '1') + "\r\n"
                                    + QByteArray(25, '\0') + "\r\n11111111\r\n0\r\n1\r\nCAT\r\n0\r\n");

        const CliRunner::Result result = Cli.Run(arguments);
        QCOMPARE(result.ExitCode, exitCode);
        const QStringList lines = QString::fromUtf8(result.Err).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.last().startsWith("lexigrove-cli: ") && lines.last().contains(message), qPrintable(lines.last()));
        QVERIFY(!QFile::exists(Cli.Path("out")));
    }
};

QTEST_MAIN(TestCliOutput)
#include "tst_cli_output.moc"
