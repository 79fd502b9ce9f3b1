#include "CliRunner.h"
#include "PopplerTools.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QPainter>
#include <QRegularExpression>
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

// The pixels of Area (a null one: all of the image) whose colour Wanted takes.
template <typename Predicate>
int CountPixels(const QImage& image, Predicate wanted, QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += wanted(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

auto Exactly(const QColor& color)
{
    return [color](const QColor& c) { return c == color; };
}

// Clearly red, for anti-aliased PDF renderings.
bool Reddish(const QColor& c)
{
    return c.red() > 180 && c.green() < 100 && c.blue() < 100;
}

// An answer key's band: light and coloured, neither the paper, the grid lines
// nor the letters.
bool Banded(const QColor& c)
{
    return c.hsvSaturation() > 60 && c.value() > 150;
}

// The labels of a page's puzzles in reading order: P3 for "Puzzle 3", K3 for its answer key.
QString PageLabels(const QString& pdf, int page)
{
    QStringList labels;
    static const QRegularExpression label(QStringLiteral("(Answer key \u2013 )?Puzzle (\\d+)"));
    for (const QRegularExpressionMatch& match : label.globalMatch(PopplerTools::PageText(pdf, page).simplified()))
        labels.append((match.captured(1).isEmpty() ? "P" : "K") + match.captured(2));
    return labels.join(' ');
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
        QVERIFY(Cli.Succeed({"make", "--words", Cli.Path("farm.txt"), "--shape", Cli.Path("shape.txt"), "--title",
                             "farm", "--seed", "11", "-o", Puzzle}));
        QVERIFY(Cli.Info(Puzzle, PuzzleInfo));
        QVERIFY(Cli.Succeed({"make", "--words", Cli.Path("farm.txt"), "--width", "16", "--height", "12", "--seed", "1",
                             "-o", Cli.Path("wide.wsp")}));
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
        QCOMPARE(CountPixels(image, Exactly(Red), inside) > 0, solution);
        QCOMPARE(CountPixels(image, Exactly(Blue), inside) > 0, solution);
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
        if (const QString missing = PopplerTools::MissingReason(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QFETCH(QStringList, options);
        QFETCH(QString, pageSize);
        QFETCH(bool, solution);
        const QString pdf = Cli.Path("farm.pdf");
        QVERIFY(Cli.Succeed(QStringList{"print", Puzzle, "--pdf", pdf} + options));
        QCOMPARE(PopplerTools::PageCount(pdf), 1);
        QVERIFY(PopplerTools::Info(pdf).contains(QRegularExpression("Page size: +" + pageSize + " pts")));
        const QString text = PopplerTools::PageText(pdf, 1);
        QVERIFY(text.contains("FARM"));
        for (const QString& word : PlacedWords(PuzzleInfo))
            QVERIFY2(text.contains(word), qPrintable(word));
        QCOMPARE(CountPixels(PopplerTools::PageImage(pdf, 1, 50), Reddish) > 0, solution);
    }

    // Three puzzles from two lists taken in turn, then their answer keys.
    void sheet()
    {
        if (const QString missing = PopplerTools::MissingReason(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        const QStringList sheet = {"sheet",
                                   "--words",
                                   Cli.Path("farm.txt"),
                                   Cli.Path("wild.txt"),
                                   "--count",
                                   "3",
                                   "--seed",
                                   "20",
                                   "--width",
                                   "12",
                                   "--height",
                                   "12",
                                   "--title",
                                   "zoo",
                                   "--pdf"};
        const QString pdf = Cli.Path("sheet.pdf");
        const CliRunner::Result result = Cli.Run(sheet + QStringList{pdf});
        QCOMPARE(result.ExitCode, 0);
        QCOMPARE(result.Err, QByteArray());
        QCOMPARE(PopplerTools::PageCount(pdf), 6);

        const QStringList farm = {"CAT", "COW", "DOG", "GOAT", "HORSE", "PIG", "SHEEP"};
        const QStringList wild = {"BEAR", "LION", "TIGER", "WOLF", "ZEBRA"};
        for (int page = 1; page <= 6; ++page) {
            const QString text = PopplerTools::PageText(pdf, page);
            const bool farmPage = (page - 1) % 3 != 1;
            for (const QString& word : farm)
                QCOMPARE(text.contains(word), farmPage);
            for (const QString& word : wild)
                QCOMPARE(text.contains(word), !farmPage);
            QVERIFY(text.contains("zoo")); // as given
            QVERIFY(text.contains(QString("Page %1 of 6").arg(page)));
            const bool key = page > 3;
            QCOMPARE(PageLabels(pdf, page), QString(key ? "K%1" : "P%1").arg((page - 1) % 3 + 1));
            QCOMPARE(text.contains("Name"), !key);
            QCOMPARE(CountPixels(PopplerTools::PageImage(pdf, page, 50), Banded) > 0, key);
        }

        // A sheet of one puzzle: its page and its key are, above the foot
        // that numbers the sheet's two pages, the worksheet pages that print
        // makes of the same puzzle, which make --seed makes, with the same title.
        const QStringList one = {"--words", Cli.Path("farm.txt"), "--seed", "20",      "--width",
                                 "12",      "--height",           "12",     "--title", "zoo"};
        QVERIFY(Cli.Succeed(QStringList{"sheet", "--count", "1", "--pdf", Cli.Path("one.pdf")} + one));
        QVERIFY(Cli.Succeed(QStringList{"make", "-o", Cli.Path("first.wsp")} + one));
        const QStringList print = {"print", Cli.Path("first.wsp"), "--layout", "worksheet", "--title", "zoo", "--pdf"};
        QVERIFY(Cli.Succeed(print + QStringList{Cli.Path("first.pdf")}));
        QVERIFY(Cli.Succeed(print + QStringList{Cli.Path("key.pdf"), "--solution"}));
        QCOMPARE(PopplerTools::PageCount(Cli.Path("one.pdf")), 2);
        const auto aboveTheFoot = [](const QString& pdf, int page) {
            const QImage image = PopplerTools::PageImage(pdf, page, 50);
            return image.copy(0, 0, image.width(), image.height() - 15 * 50 / 25.4);
        };
        QCOMPARE(aboveTheFoot(Cli.Path("one.pdf"), 1), aboveTheFoot(Cli.Path("first.pdf"), 1));
        QCOMPARE(aboveTheFoot(Cli.Path("one.pdf"), 2), aboveTheFoot(Cli.Path("key.pdf"), 1));
        QVERIFY(PopplerTools::PageText(Cli.Path("one.pdf"), 2).contains("Page 2 of 2"));
        QVERIFY(!PopplerTools::PageText(Cli.Path("key.pdf"), 1).contains("Page"));
        QCOMPARE(PageLabels(Cli.Path("key.pdf"), 1), QString());
        QVERIFY(PopplerTools::PageText(Cli.Path("key.pdf"), 1).startsWith("Answer key\n"));
    }

    void sheetPages_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("one a page, keys at the end")
            << QStringList{} << QStringList{"P1", "P2", "P3", "P4", "P5", "K1", "K2", "K3", "K4", "K5"};
        QTest::newRow("one a page, each key after its puzzle")
            << QStringList{"--keys", "after"}
            << QStringList{"P1", "K1", "P2", "K2", "P3", "K3", "P4", "K4", "P5", "K5"};
        QTest::newRow("two a page, keys after their page")
            << QStringList{"--per-page", "2", "--keys", "after"}
            << QStringList{"P1 P2", "K1 K2", "P3 P4", "K3 K4", "P5", "K5"};
        QTest::newRow("four a page, keys at the end")
            << QStringList{"--per-page", "4", "--keys", "end"} << QStringList{"P1 P2 P3 P4", "P5", "K1 K2 K3 K4", "K5"};
        QTest::newRow("four a page, no keys")
            << QStringList{"--per-page", "4", "--keys", "none"} << QStringList{"P1 P2 P3 P4", "P5"};
    }

    // Puzzles and keys fill their pages in order; a key never shares a page with a puzzle.
    void sheetPages()
    {
        if (const QString missing = PopplerTools::MissingReason(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QFETCH(QStringList, options);
        QFETCH(QStringList, pages);
        const QString pdf = Cli.Path("pages.pdf");
        QVERIFY(Cli.Succeed(QStringList{"sheet", "--words", Cli.Path("farm.txt"), "--count", "5", "--width", "10",
                                        "--height", "10", "--seed", "3", "--pdf", pdf}
                            + options));
        QCOMPARE(PopplerTools::PageCount(pdf), pages.size());
        for (int page = 1; page <= pages.size(); ++page) {
            QCOMPARE(PageLabels(pdf, page), pages[page - 1]);
            const QString text = PopplerTools::PageText(pdf, page);
            QCOMPARE(text.count("Page "), 1);
            QVERIFY(text.contains(QString("Page %1 of %2").arg(page).arg(pages.size())));
        }
    }

    // The list shows the words as the list wrote them, in their own capitals,
    // while the grid holds them folded; the title is printed as given. The
    // puzzle files hold the grid's words, and the title in the file's rule,
    // and print shows what a file holds.
    void sheetShowsWordsAsWritten()
    {
        if (const QString missing = PopplerTools::MissingReason(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        Cli.Write("food.txt", "caf\xC3\xA9\njalape\xC3\xB1o\nbagel\n");
        const QString pdf = Cli.Path("food.pdf");
        const QString folder = Cli.Path("food");
        QVERIFY(Cli.Run({"sheet",
                         "--words",
                         Cli.Path("food.txt"),
                         "--fold-accents",
                         "--count",
                         "1",
                         "--seed",
                         "4",
                         "--width",
                         "10",
                         "--height",
                         "10",
                         "--title",
                         "Year 3's Café",
                         "--footer",
                         "Hillside School",
                         "--wsp-dir",
                         folder,
                         "--pdf",
                         pdf})
                    .ExitCode
                == 0);
        for (const int page : {1, 2}) {
            const QString text = PopplerTools::PageText(pdf, page);
            for (const char* shown : {"CAFÉ", "JALAPEÑO", "BAGEL", "Year 3's Café", "Hillside School"})
                QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
            QVERIFY(!text.contains("CAFE\n"));
        }
        QVERIFY(PopplerTools::Info(pdf).contains(QRegularExpression("Title: +Year 3's Café")));
        const QString saved = folder + "/puzzle-001.wsp";
        QJsonObject info;
        QVERIFY(Cli.Info(saved, info));
        QCOMPARE(info["title"].toString(), QString("YEAR 3S CAFE"));
        QVERIFY(Cli.Succeed({"print", saved, "--layout", "worksheet", "--pdf", Cli.Path("saved.pdf")}));
        const QString printed = PopplerTools::PageText(Cli.Path("saved.pdf"), 1);
        QVERIFY(printed.contains("CAFE\n") && printed.contains("JALAPENO") && !printed.contains("CAFÉ"));
        QVERIFY(printed.contains("YEAR 3S CAFE"));
    }

    // print --title and --footer print any text as given, instead of the file's title.
    void printTitleAndFooter()
    {
        if (const QString missing = PopplerTools::MissingReason(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        const QString pdf = Cli.Path("titled.pdf");
        QVERIFY(Cli.Succeed({"print", Puzzle, "--layout", "worksheet", "--title", "Ms O'Brien's Farm", "--footer",
                             "Hillside School", "--pdf", pdf}));
        const QString text = PopplerTools::PageText(pdf, 1);
        QVERIFY(text.contains("Ms O'Brien's Farm"));
        QVERIFY(text.contains("Hillside School"));
        QVERIFY(!text.contains("FARM"));
        QVERIFY(!text.contains("Page"));
        QVERIFY(PopplerTools::Info(pdf).contains(QRegularExpression("Title: +Ms O'Brien's Farm")));
    }

    // With SOURCE_DATE_EPOCH the same seed gives the same bytes, whatever the
    // time and the time zone; the file stays one that readers take.
    void sheetIsReproducible()
    {
        const QStringList sheet = {"sheet", "--words", Cli.Path("farm.txt"), "--count", "2", "--seed", "5", "--pdf"};
        CliRunner::Streams streams;
        streams.Environment = QProcessEnvironment::systemEnvironment();
        streams.Environment->insert("SOURCE_DATE_EPOCH", "1700000000");
        streams.Environment->insert("TZ", "UTC");
        QCOMPARE(Cli.Run(sheet + QStringList{Cli.Path("first.pdf")}, streams).ExitCode, 0);
        streams.Environment->insert("TZ", "Europe/Berlin"); // Qt writes a longer date there
        QCOMPARE(Cli.Run(sheet + QStringList{Cli.Path("second.pdf")}, streams).ExitCode, 0);
        const QByteArray first = CliRunner::Read(Cli.Path("first.pdf"));
        QVERIFY(first.startsWith("%PDF-"));
        QCOMPARE(CliRunner::Read(Cli.Path("second.pdf")), first);
        QVERIFY(first.contains("/CreationDate (D:20231114221320Z)"));
        if (const QString missing = PopplerTools::MissingReason(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        const QString info = PopplerTools::Info(Cli.Path("second.pdf"));
        QVERIFY2(info.contains(QRegularExpression("CreationDate:\\s+2023-11-14T22:13:20Z")), qPrintable(info));
        QCOMPARE(PopplerTools::PageCount(Cli.Path("second.pdf")), 4);
    }

    // --wsp-dir saves the sheet's puzzles as the puzzle files make would write.
    void sheetSavesItsPuzzles()
    {
        const QString folder = Cli.Path("class/week 1");
        QVERIFY(Cli.Succeed({"sheet", "--words", Cli.Path("farm.txt"), Cli.Path("wild.txt"), "--count", "3", "--seed",
                             "9", "--keys", "none", "--wsp-dir", folder, "--pdf", Cli.Path("week.pdf")}));
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 QStringList({"puzzle-001.wsp", "puzzle-002.wsp", "puzzle-003.wsp"}));
        for (int i = 0; i < 3; ++i) {
            const QString made = Cli.Path(QString("made-%1.wsp").arg(i));
            QVERIFY(Cli.Succeed({"make", "--words", Cli.Path(i % 2 ? "wild.txt" : "farm.txt"), "--seed",
                                 QString::number(9 + i), "-o", made}));
            QCOMPARE(CliRunner::Read(QDir(folder).filePath(QString("puzzle-00%1.wsp").arg(i + 1))),
                     CliRunner::Read(made));
        }
    }

    void printPaper_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("pageSize");
        QTest::newRow("worksheet on A4") << QStringList{"--layout", "worksheet"} << "595 x 842";
        QTest::newRow("worksheet on Letter, sideways")
            << QStringList{"--layout", "worksheet", "--page", "Letter", "--landscape"} << "792 x 612";
        QTest::newRow("classic page sideways") << QStringList{"--landscape"} << "842 x 595";
        QTest::newRow("sheet sideways") << QStringList{"sheet", "--landscape"} << "842 x 595";
    }

    void printPaper()
    {
        if (const QString missing = PopplerTools::MissingReason(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QFETCH(QStringList, options);
        QFETCH(QString, pageSize);
        const QString pdf = Cli.Path("paper.pdf");
        const QStringList command =
            options.startsWith("sheet")
                ? QStringList{"sheet", "--words", Cli.Path("farm.txt"), "--count", "1", "--pdf", pdf} + options.mid(1)
                : QStringList{"print", Puzzle, "--pdf", pdf} + options;
        QVERIFY(Cli.Succeed(command));
        QVERIFY(PopplerTools::Info(pdf).contains(QRegularExpression("Page size: +" + pageSize + " pts")));
    }

    // The print look: black letters on white with grey lines, at the cell size
    // asked for, and the answer key's bands with --solution; the SVG keeps
    // its letters as text.
    void exportPrintStyle()
    {
        QVERIFY(
            Cli.Succeed({"export", Puzzle, "--png", Cli.Path("print.png"), "--style", "print", "--cell-size", "40"}));
        const QImage plain(Cli.Path("print.png"));
        QVERIFY(Cli.Succeed(
            {"export", Puzzle, "--png", Cli.Path("key.png"), "--style", "print", "--cell-size", "40", "--solution"}));
        const QImage key(Cli.Path("key.png"));
        QCOMPARE(plain.size(), QSize(12 * 40 + 13, 10 * 40 + 11));
        QCOMPARE(key.size(), plain.size());
        // Rows 0 and 1 are clear: white, without lines; set cells have grey sides.
        QCOMPARE(CountPixels(plain, Exactly(Qt::white), QRect(0, 0, plain.width(), 2 * 41)), plain.width() * 2 * 41);
        QCOMPARE(plain.pixelColor(0, 3 * 41 + 20), QColor(0x99, 0x99, 0x99));
        QCOMPARE(CountPixels(plain, Banded), 0);
        QVERIFY(CountPixels(key, Banded) > 0);

        // The screen look stays the bitmap export's at its own size, and scales with --cell-size.
        QVERIFY(Cli.Succeed({"export", Puzzle, "--png", Cli.Path("screen.png"), "--cell-size", "40"}));
        const QImage screen(Cli.Path("screen.png"));
        QCOMPARE(screen.size(), QSize(8 + 12 * 40 + 11, 8 + 10 * 40 + 9));
        QCOMPARE(screen.pixelColor(0, 0), Blue);
        QCOMPARE(screen.pixelColor(4 + 3 * 41 + 2, 4 + 5 * 41 + 2), Yellow);

        QVERIFY(Cli.Succeed({"export", Puzzle, "--svg", Cli.Path("print.svg"), "--style", "print", "--solution"}));
        QVERIFY(Cli.Succeed({"export", Puzzle, "--svg", Cli.Path("screen.svg")}));
        const QByteArray svg = CliRunner::Read(Cli.Path("print.svg"));
        QCOMPARE(svg.count("</text>"), 8 * 12); // the letters of the eight set rows
        QVERIFY(svg.count("<path") >= PlacedWords(PuzzleInfo).size());
        // No shape a cell: the white cells are the background, the lines runs.
        QVERIFY(svg.size() < CliRunner::Read(Cli.Path("screen.svg")).size() / 2);
        QVERIFY(QSvgRenderer(svg).isValid());
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");

        const QString puzzle = Cli.Path("farm.wsp");
        const QString nowhere = Cli.Path("no/such/folder/out");
        const QString out = Cli.Path("out");
        QTest::newRow("no format") << QStringList{"export", puzzle} << 2
                                   << "Missing one of --bmp, --png, --svg, --text, --json, --csv, --ipuz and --html.";
        QTest::newRow("two formats") << QStringList{"export", puzzle, "--png", out, "--svg", out} << 2
                                     << "Choose only one";
        QTest::newRow("text solution") << QStringList{"export", puzzle, "--text", out, "--solution"} << 2
                                       << "--solution does not go with --text";
        QTest::newRow("not placed") << QStringList{"export", Cli.Path("design.wsp"), "--png", out} << 1
                                    << "the puzzle has no placed words.";
        QTest::newRow("print not placed")
            << QStringList{"print", Cli.Path("design.wsp"), "--pdf", out} << 1 << "the puzzle has no placed words.";
        QTest::newRow("bmp nowhere") << QStringList{"export", puzzle, "--bmp", nowhere} << 1
                                     << "Error exporting to bitmap file.";
        QTest::newRow("png nowhere") << QStringList{"export", puzzle, "--png", nowhere} << 1
                                     << "Error exporting to PNG file.";
        QTest::newRow("svg nowhere") << QStringList{"export", puzzle, "--svg", nowhere} << 1
                                     << "Error exporting to SVG file.";
        QTest::newRow("text nowhere") << QStringList{"export", puzzle, "--text", nowhere} << 1
                                      << "Error exporting to text file.";
        QTest::newRow("print nowhere") << QStringList{"print", puzzle, "--pdf", nowhere} << 1
                                       << "Error printing word search puzzle.";
        QTest::newRow("print no pdf") << QStringList{"print", puzzle} << 2 << "Missing option '--pdf'.";
        QTest::newRow("bad page size") << QStringList{"print", puzzle, "--pdf", out, "--page", "A3"} << 2
                                       << "Unknown page size 'A3' (use A4 or Letter).";
        const QString farm = Cli.Path("farm.txt");
        QTest::newRow("sheet nowhere") << QStringList{"sheet", "--words", farm, "--count", "2", "--pdf", nowhere} << 1
                                       << "Error printing word search puzzle.";
        QTest::newRow("sheet no count") << QStringList{"sheet", "--words", farm, "--pdf", out} << 2
                                        << "Missing option '--count'.";
        QTest::newRow("sheet count 0") << QStringList{"sheet", "--words", farm, "--count", "0", "--pdf", out} << 2
                                       << "The count must be a whole number from 1 to 1000";
        QTest::newRow("sheet no words") << QStringList{"sheet", "--count", "2", "--pdf", out} << 2
                                        << "Missing option '--words'.";
        QTest::newRow("bad style") << QStringList{"export", puzzle, "--png", out, "--style", "fancy"} << 2
                                   << "Unknown style 'fancy' (use screen or print).";
        QTest::newRow("cell size too small")
            << QStringList{"export", puzzle, "--png", out, "--cell-size", "7"} << 2
            << "The cell size must be a whole number of pixels from 8 to 200, not '7'.";
        QTest::newRow("cell size too large")
            << QStringList{"export", puzzle, "--svg", out, "--cell-size", "201"} << 2 << "from 8 to 200, not '201'.";
        QTest::newRow("cell size not a number")
            << QStringList{"export", puzzle, "--bmp", out, "--cell-size", "big"} << 2 << "from 8 to 200, not 'big'.";
        QTest::newRow("cell size with a sign")
            << QStringList{"export", puzzle, "--png", out, "--cell-size", " +20"} << 2 << "from 8 to 200, not ' +20'.";
        QTest::newRow("text with a style") << QStringList{"export", puzzle, "--text", out, "--style", "print"} << 2
                                           << "--style and --cell-size do not go with --text.";
        QTest::newRow("bad layout") << QStringList{"print", puzzle, "--pdf", out, "--layout", "poster"} << 2
                                    << "Unknown layout 'poster' (use classic or worksheet).";
        QTest::newRow("no name on the classic page") << QStringList{"print", puzzle, "--pdf", out, "--no-name"} << 2
                                                     << "--no-name goes with --layout worksheet only.";
        QTest::newRow("footer on the classic page") << QStringList{"print", puzzle, "--pdf", out, "--footer", "School"}
                                                    << 2 << "--footer goes with --layout worksheet only.";
        QTest::newRow("title on the classic page") << QStringList{"print", puzzle, "--pdf", out, "--title", "Farm"} << 2
                                                   << "--title goes with --layout worksheet only.";
        const QStringList worksheet = {"print", puzzle, "--layout", "worksheet", "--pdf", out};
        QTest::newRow("title of 81 characters") << worksheet + QStringList{"--title", QString(81, 'a')} << 2
                                                << "--title takes up to 80 characters, not 81.";
        QTest::newRow("footer of two lines") << worksheet + QStringList{"--footer", "Hillside\nSchool"} << 2
                                             << "--footer must be one line of text, without control characters.";
        QTest::newRow("large print of a grid too wide")
            << QStringList{"print", Cli.Path("wide.wsp"), "--layout", "worksheet", "--large-print", "--pdf", out} << 1
            << "wide.wsp: the grid is 16 x 12 cells; large print takes grids of up to 15 x 15.";
        QTest::newRow("per page 3") << QStringList{"sheet",      "--words", farm,    "--count", "2",
                                                   "--per-page", "3",       "--pdf", out}
                                    << 2 << "The puzzles a page must be 1, 2 or 4, not '3'.";
        QTest::newRow("bad keys") << QStringList{"sheet",  "--words", farm,    "--count", "2",
                                                 "--keys", "first",   "--pdf", out}
                                  << 2 << "Unknown place for the keys 'first' (use end, after or none).";
        QTest::newRow("large print, 2 a page")
            << QStringList{"sheet", "--words", farm, "--count", "2", "--large-print", "--per-page", "2", "--pdf", out}
            << 2 << "--large-print prints one puzzle a page, not 2.";
        QTest::newRow("large print, grid too tall")
            << QStringList{"sheet", "--words", farm, "--count", "2", "--large-print", "--height", "16", "--pdf", out}
            << 2 << "--large-print: the grid is 15 x 16 cells; large print takes grids of up to 15 x 15.";
        QTest::newRow("sheet title of 81 characters")
            << QStringList{"sheet", "--words", farm, "--count", "1", "--title", QString(81, 'x'), "--pdf", out} << 2
            << "--title takes up to 80 characters, not 81.";
        QTest::newRow("list too long for a quarter")
            << QStringList{"sheet",      "--words",     Cli.Path("long.txt"),
                           "--count",    "1",           "--per-page",
                           "4",          "--landscape", "--width",
                           "50",         "--height",    "50",
                           "--strategy", "dense",       "--seed",
                           "1",          "--pdf",       out}
            << 1
            << "puzzle 1: the word list leaves no room for the grid on its part of the page. Print fewer puzzles a page.";
        QTest::newRow("wsp folder -") << QStringList{"sheet",     "--words", farm,    "--count", "1",
                                                     "--wsp-dir", "-",       "--pdf", out}
                                      << 2 << "--wsp-dir names a folder; '-' is none.";
        QTest::newRow("wsp folder that cannot be made")
            << QStringList{"sheet", "--words", farm, "--count", "1", "--wsp-dir", Cli.Path("farm.txt") + "/sub",
                           "--pdf", out}
#ifdef Q_OS_WIN
            << 1 << "the folder cannot be made."; // and Windows' words for why
#else
            << 1 << "the folder cannot be made. Not a directory.";
#endif
        QTest::newRow("sheet unplaceable")
            << QStringList{"sheet",    "--words", farm,           "--count", "2",     "--width", "5",
                           "--height", "5",       "--directions", "E",       "--pdf", out}
            << 1 << "Unable to place word(s) in puzzle.";
    }

    // A failure ends with one line on standard error and leaves no file.
    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // 40 words of 30 characters: one column of them is taller than a quarter of a page turned sideways.
        const QByteArray alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        QByteArray longWords;
        for (int i = 0; i < 40; ++i)
            longWords += (alphabet.mid(i % 26) + alphabet).left(28) + QByteArray::number(10 + i) + "\r\n";
        Cli.Write("long.txt", longWords);
        Cli.Write("design.wsp", "Lexigrove\r\n 1.00000000000000E+0000\r\n\r\n5\r\n5\r\n" + QByteArray(25, '1') + "\r\n"
                                    + QByteArray(25, '\0') + "\r\n11111111\r\n0\r\n1\r\nCAT\r\n0\r\n");

        const CliRunner::Result result = Cli.Run(arguments);
        QCOMPARE(result.ExitCode, exitCode);
        const QStringList lines = QString::fromUtf8(result.Err).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.last().startsWith("lexigrove-cli: ") && lines.last().contains(message),
                 qPrintable(lines.last()));
        QVERIFY(!QFile::exists(Cli.Path("out")));
    }
};

QTEST_MAIN(TestCliOutput)
#include "tst_cli_output.moc"
