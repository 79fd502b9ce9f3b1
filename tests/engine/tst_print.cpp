#include "ClassicPage.h"
#include "GridView.h"
#include "PopplerTools.h"
#include "PrintJob.h"
#include "TWSGrid.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int Dpi = 300;
constexpr int Margin = 100;
constexpr Color Black = 0x000000;
constexpr Color Red = 0x0000FF;

// One text run as pdftotext finds it, in device pixels from the page's top left.
struct PdfText {
    int Page = 0;
    QString Text;
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

QList<PdfText> ReadPdfText(const QString& pdf)
{
    const double scale = Dpi / 72.0;
    QList<PdfText> texts;
    for (const PopplerTools::Word& word : PopplerTools::Words(pdf)) {
        const QRectF& box = word.Box;
        texts.append(
            {word.Page, word.Text, box.left() * scale, box.top() * scale, box.right() * scale, box.bottom() * scale});
    }
    return texts;
}

int PageCount(const QList<PdfText>& texts)
{
    int pages = 0;
    for (const PdfText& text : texts)
        pages = std::max(pages, text.Page + 1);
    return pages;
}

// The texts of one page that share a line, joined left to right, top line first.
QList<PdfText> PageLines(const QList<PdfText>& texts, int page)
{
    QList<PdfText> lines;
    for (const PdfText& text : texts) {
        if (text.Page != page)
            continue;
        auto line =
            std::find_if(lines.begin(), lines.end(), [&](const PdfText& l) { return qAbs(l.Top - text.Top) < 2; });
        if (line == lines.end()) {
            lines.append(text);
        } else if (text.Left < line->Left) {
            line->Text = text.Text + line->Text;
            line->Left = text.Left;
        } else {
            line->Text += text.Text;
            line->Right = text.Right;
        }
    }
    std::sort(lines.begin(), lines.end(), [](const PdfText& a, const PdfText& b) { return a.Top < b.Top; });
    return lines;
}

} // namespace

// Printing a puzzle to a PDF file at 300 dpi, checked through the text that
// pdftotext finds on the pages.
class TestPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fullPageWithDefaults();
    void wordListRunsDownCentredColumns_data();
    void wordListRunsDownCentredColumns();
    void wordListFollowsTitleWithoutGrid();
    void largeGridBreaksPagesAndLosesRightColumns();
    void highlightColourOnlyWhenAsked_data();
    void highlightColourOnlyWhenAsked();
    void refusesLayoutsThatCannotBePrinted_data();
    void refusesLayoutsThatCannotBePrinted();
    void reportsADeviceThatCannotStart();
    void jobPrintsPuzzlesOneAfterAnother();

private:
    void MakePuzzle(int width, int height, int wordCount);
    QPdfWriter& Writer();
    bool Print(QPdfWriter& writer, int marginRight, int marginBottom, bool title, bool grid, bool list,
               bool highlighted = false);

    QFont GridFont;
    QFont ListFont;
    QTemporaryDir Dir;
    QString PdfPath;
    std::unique_ptr<QPdfWriter> PdfWriter;
    OffscreenGridView View;
    std::unique_ptr<TWSGrid> Grid;
};

void TestPrint::initTestCase()
{
    if (const QString missing = PopplerTools::MissingReason(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QVERIFY(Dir.isValid());
}

void TestPrint::init()
{
    PdfPath = Dir.filePath(QStringLiteral("%1.pdf").arg(QString::fromLatin1(QTest::currentTestFunction())));
    QFile::remove(PdfPath);
    PdfWriter.reset();
    GridFont = QFont(QStringLiteral("DejaVu Sans"), 8);
    ListFont = GridFont;
    Grid = std::make_unique<TWSGrid>(&View, 10, 10, nullptr, nullptr);
    Grid->Title = QStringLiteral("ANIMALS");
}

// Row r holds the letter 'A' + r % 26 in every cell; the words are WORD00, WORD01, ...
void TestPrint::MakePuzzle(int width, int height, int wordCount)
{
    Grid->GridWidth = width;
    Grid->GridHeight = height;
    for (int col = 0; col < width; ++col) {
        for (int row = 0; row < height; ++row)
            Grid->Letters[col][row] = static_cast<char>('A' + row % 26);
    }
    for (int i = 0; i < wordCount; ++i)
        Grid->PlacedWords.Add(QStringLiteral("WORD%1").arg(i, 2, 10, QLatin1Char('0')));
}

// An A4 page without device margins, so page and printable area coincide.
QPdfWriter& TestPrint::Writer()
{
    PdfWriter = std::make_unique<QPdfWriter>(PdfPath);
    PdfWriter->setResolution(Dpi);
    PdfWriter->setPageSize(QPageSize(QPageSize::A4));
    PdfWriter->setPageMargins(QMarginsF(0, 0, 0, 0));
    return *PdfWriter;
}

bool TestPrint::Print(QPdfWriter& writer, int marginRight, int marginBottom, bool title, bool grid, bool list,
                      bool highlighted)
{
    const bool printed = Grid->PrintPuzzle(writer, {Margin, Margin, marginRight, marginBottom, GridFont, ListFont,
                                                    title, grid, list, highlighted, Black, Red});
    PdfWriter.reset(); // closes the file
    return printed;
}

void TestPrint::fullPageWithDefaults()
{
    MakePuzzle(10, 10, 10);
    QPdfWriter& writer = Writer();
    const int pageWidth = writer.width();
    const QFontMetrics metrics(ListFont, &writer);
    const int lineHeight = metrics.height();
    const int cell = std::max(TWSGrid::MeasureCharCell(metrics).width(), lineHeight);

    QVERIFY(Print(writer, Margin, Margin, true, true, true));

    const QList<PdfText> texts = ReadPdfText(PdfPath);
    QCOMPARE(PageCount(texts), 1);
    const QList<PdfText> lines = PageLines(texts, 0);
    QVERIFY(lines.size() >= 1 + 10 + 1);

    // Title centred on the page, an empty line, then the ten grid rows.
    QCOMPARE(lines[0].Text, QStringLiteral("ANIMALS"));
    QVERIFY(qAbs(lines[0].Left - (pageWidth - metrics.horizontalAdvance(QStringLiteral("ANIMALS"))) / 2) < 2);
    QVERIFY(qAbs(lines[0].Top - Margin) < 2);
    for (int row = 0; row < 10; ++row) {
        const PdfText& line = lines[1 + row];
        QCOMPARE(line.Text, QString(10, QChar('A' + row)));
        const QString letter(QChar('A' + row));
        QVERIFY(qAbs(line.Left - (Margin + (cell - metrics.horizontalAdvance(letter)) / 2)) < 2);
        QVERIFY(qAbs(line.Top - (Margin + 2 * lineHeight + row * cell)) < 2);
    }
    // Two empty lines of cell height before the word list.
    QVERIFY(lines[11].Text.startsWith(QStringLiteral("WORD00")));
    QVERIFY(qAbs(lines[11].Top - (Margin + 2 * lineHeight + 12 * cell)) < 2);
}

void TestPrint::wordListRunsDownCentredColumns_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("columnsRoom");
    QTest::addColumn<int>("rows");

    QTest::newRow("10 words in 4 columns") << 10 << 4 << 3;
    QTest::newRow("3 words in 6 columns") << 3 << 6 << 1;
}

void TestPrint::wordListRunsDownCentredColumns()
{
    QFETCH(int, words);
    QFETCH(int, columnsRoom);
    QFETCH(int, rows);

    MakePuzzle(10, 10, words);
    QPdfWriter& writer = Writer();
    const int pageWidth = writer.width();
    const QFontMetrics metrics(ListFont, &writer);
    const int gap = 2 * TWSGrid::MeasureCharCell(metrics).width();
    const int pitch = metrics.horizontalAdvance(QStringLiteral("WORD00")) + gap;
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("WORD08")), pitch - gap); // all words equally wide
    // Room for columnsRoom columns and half another.
    const int marginRight = pageWidth - Margin - (columnsRoom * pitch + pitch / 2);
    const int left = (pageWidth - (columnsRoom * pitch - gap)) / 2;

    QVERIFY(Print(writer, marginRight, Margin, false, false, true));

    const QList<PdfText> texts = ReadPdfText(PdfPath);
    QCOMPARE(texts.size(), words);
    for (const PdfText& text : texts) {
        const int index = text.Text.mid(4).toInt();
        const int column = index / rows;
        const int row = index % rows;
        QVERIFY2(qAbs(text.Left - (left + column * pitch)) < 2, qPrintable(text.Text));
        QVERIFY2(qAbs(text.Top - (Margin + row * metrics.height())) < 2, qPrintable(text.Text));
        // A block of columns wider than the words sits left of the page's centre.
        if (words < columnsRoom)
            QVERIFY(text.Right < pageWidth / 2.0);
    }
}

void TestPrint::wordListFollowsTitleWithoutGrid()
{
    MakePuzzle(10, 10, 2);
    QPdfWriter& writer = Writer();
    const int lineHeight = QFontMetrics(ListFont, &writer).height();

    QVERIFY(Print(writer, Margin, Margin, true, false, true));

    const QList<PdfText> lines = PageLines(ReadPdfText(PdfPath), 0);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].Text, QStringLiteral("ANIMALS"));
    QCOMPARE(lines[1].Text, QStringLiteral("WORD00WORD01"));
    QVERIFY(qAbs(lines[1].Top - (Margin + 2 * lineHeight)) < 2);
}

// 50 x 50 in a 16-point grid font: taller and wider than an A4 page.
void TestPrint::largeGridBreaksPagesAndLosesRightColumns()
{
    MakePuzzle(50, 50, 0);
    GridFont.setPointSize(16);
    QPdfWriter& writer = Writer();
    const int pageWidth = writer.width();
    const int bottom = writer.height() - Margin;
    const QFontMetrics gridMetrics(GridFont, &writer);
    const QFontMetrics listMetrics(ListFont, &writer);
    const int cell = std::max(TWSGrid::MeasureCharCell(gridMetrics).width(), gridMetrics.height());
    const int columnsThatFit = (pageWidth - 2 * Margin) / cell;
    QVERIFY(columnsThatFit < 50);

    QVERIFY(Print(writer, Margin, Margin, true, true, false));

    const QList<PdfText> texts = ReadPdfText(PdfPath);
    QVERIFY(PageCount(texts) >= 2);
    int gridRow = 0;
    for (int page = 0; page < PageCount(texts); ++page) {
        const QList<PdfText> lines = PageLines(texts, page);
        QVERIFY(lines.size() >= 2);
        // Every page starts with the title: on the first in the list font, after
        // a break in the grid font, followed by an empty line of that height.
        const QFontMetrics& titleMetrics = page == 0 ? listMetrics : gridMetrics;
        QCOMPARE(lines[0].Text, QStringLiteral("ANIMALS"));
        QVERIFY(qAbs(lines[0].Top - Margin) < 2);
        QVERIFY(qAbs(lines[0].Right - lines[0].Left - titleMetrics.horizontalAdvance(QStringLiteral("ANIMALS"))) < 3);
        const int firstRowTop = Margin + 2 * (page == 0 ? listMetrics.height() : cell);
        QVERIFY(qAbs(lines[1].Top - (firstRowTop + (cell - gridMetrics.height()) / 2)) < 2);
        for (qsizetype i = 1; i < lines.size(); ++i, ++gridRow) {
            // Only the columns left of the right margin, and no row below the bottom one.
            QCOMPARE(lines[i].Text, QString(columnsThatFit, QChar('A' + gridRow % 26)));
            QVERIFY(lines[i].Right <= pageWidth - Margin);
            QVERIFY(lines[i].Bottom <= bottom);
        }
    }
    QCOMPARE(gridRow, 50);
}

void TestPrint::highlightColourOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("highlighted");
    QTest::newRow("highlighted") << true;
    QTest::newRow("plain") << false;
}

void TestPrint::highlightColourOnlyWhenAsked()
{
    QFETCH(bool, highlighted);
    MakePuzzle(10, 10, 0);
    for (int col = 0; col < 10; ++col)
        Grid->HighlightLayer[col][0] = 1;

    QVERIFY(Print(Writer(), Margin, Margin, false, true, false, highlighted));

    const QImage page = PopplerTools::PageImage(PdfPath, 1, 100);
    QVERIFY(!page.isNull());
    int red = 0;
    int dark = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
            dark += c.red() < 100 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
        }
    }
    QCOMPARE(red > 0, highlighted);
    QVERIFY(dark > 0);
}

void TestPrint::refusesLayoutsThatCannotBePrinted_data()
{
    QTest::addColumn<bool>("title");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("list");
    QTest::addColumn<int>("areaLines"); // printable height in lines of the font, less one pixel when negative
    QTest::addColumn<bool>("wideEnough");
    QTest::addColumn<bool>("printed");

    // With the title on every page, a page must hold the title, its empty line and one more.
    QTest::newRow("title, room for three lines") << true << false << true << 3 << true << true;
    QTest::newRow("title, less than three lines") << true << false << true << -3 << true << false;
    QTest::newRow("title and grid, less than three cells") << true << true << false << -3 << true << false;
    QTest::newRow("no title, room for one line") << false << true << true << 1 << true << true;
    QTest::newRow("no title, cell taller than the page") << false << true << false << -1 << true << false;
    QTest::newRow("not one word column fits") << false << false << true << 10 << false << false;
}

void TestPrint::refusesLayoutsThatCannotBePrinted()
{
    QFETCH(bool, title);
    QFETCH(bool, grid);
    QFETCH(bool, list);
    QFETCH(int, areaLines);
    QFETCH(bool, wideEnough);
    QFETCH(bool, printed);

    MakePuzzle(10, 10, 3);
    QPdfWriter& writer = Writer();
    const QFontMetrics metrics(ListFont, &writer);
    const int cell = std::max(TWSGrid::MeasureCharCell(metrics).width(), metrics.height());
    QCOMPARE(cell, metrics.height()); // cells and text lines are equally high in this font
    const int areaHeight = areaLines > 0 ? areaLines * cell : -areaLines * cell - 1;
    const int marginBottom = writer.height() - Margin - areaHeight;
    const int pitch =
        metrics.horizontalAdvance(QStringLiteral("WORD00")) + 2 * TWSGrid::MeasureCharCell(metrics).width();
    const int marginRight = wideEnough ? Margin : writer.width() - Margin - (pitch - 1);

    QCOMPARE(Print(writer, marginRight, marginBottom, title, grid, list), printed);
    // A refused layout sends nothing to the device: no file is written.
    QCOMPARE(QFile::exists(PdfPath), printed);
}

void TestPrint::reportsADeviceThatCannotStart()
{
    MakePuzzle(10, 10, 3);
    QPdfWriter writer(Dir.filePath(QStringLiteral("no such folder/puzzle.pdf")));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!Grid->PrintPuzzle(
        writer, {Margin, Margin, Margin, Margin, GridFont, ListFont, true, true, true, false, Black, Red}));
}

// A sheet of puzzles: one job, each puzzle from a new page, in its own layout.
void TestPrint::jobPrintsPuzzlesOneAfterAnother()
{
    MakePuzzle(10, 10, 3);
    TWSGrid birds(&View, 5, 5, nullptr, nullptr);
    birds.Title = QStringLiteral("BIRDS");
    FillBlock<char>(birds.Letters, 'Z');
    birds.PlacedWords.Add(QStringLiteral("OWL"));
    const PrintOptions plain{Margin, Margin, Margin, Margin, GridFont, ListFont, true, true, true, false, Black, Red};
    PrintOptions noTitle = plain;
    noTitle.PrintTitle = false;

    QPdfWriter& writer = Writer();
    {
        PrintJob job(writer);
        QCOMPARE(job.Print(*Grid, ClassicPage(plain)), PrintJob::Outcome::Printed);
        QCOMPARE(job.Print(birds, ClassicPage(noTitle)), PrintJob::Outcome::Printed);
        QVERIFY(job.Finish());
    }
    PdfWriter.reset();

    const QList<PdfText> texts = ReadPdfText(PdfPath);
    QCOMPARE(PageCount(texts), 2);
    QCOMPARE(PageLines(texts, 0).first().Text, QStringLiteral("ANIMALS"));
    const QList<PdfText> second = PageLines(texts, 1);
    QCOMPARE(second.size(), 5 + 1);
    QCOMPARE(second.first().Text, QStringLiteral("ZZZZZ"));
    QVERIFY(qAbs(second.first().Top - Margin) < 2);
    QCOMPARE(second.last().Text, QStringLiteral("OWL"));
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
