#include "GridFixture.h"
#include "PopplerTools.h"
#include "PrintJob.h"
#include "WorksheetPage.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

constexpr double MarginPt = 15 * 72 / 25.4; // the page's margins

// The grid as the page shows it, found from its letters: pdftotext finds each
// cell's letter as a word of its own, and no other word is a single capital.
struct GridOnPage {
    QRectF Letters; // the letters' boxes together
    QPointF First;  // the centre of the first cell's letter box
    QSizeF Pitch;   // from one cell's centre to the next
    QPointF Centre(double col, double row) const { return First + QPointF(col * Pitch.width(), row * Pitch.height()); }
    // The cells' extent, from the letters' centres.
    QRectF Box(int columns, int rows) const { return QRectF(Centre(-0.5, -0.5), Centre(columns - 0.5, rows - 0.5)); }
};

GridOnPage FindGrid(const QList<PopplerTools::Word>& words, int page, int columns, int rows)
{
    GridOnPage grid;
    QRectF centres;
    for (const PopplerTools::Word& word : words) {
        if (word.Page != page || word.Text.size() != 1 || !word.Text.front().isUpper())
            continue;
        grid.Letters = grid.Letters.isNull() ? word.Box : grid.Letters.united(word.Box);
        const QPointF centre = word.Box.center();
        centres = centres.isNull() ? QRectF(centre, QSizeF(0.001, 0.001))
                                   : centres.united(QRectF(centre, QSizeF(0.001, 0.001)));
    }
    grid.First = centres.topLeft();
    grid.Pitch = QSizeF(centres.width() / (columns - 1), centres.height() / (rows - 1));
    return grid;
}

// The words of a page that are not grid letters, in reading order.
QStringList PageWords(const QList<PopplerTools::Word>& words, int page)
{
    QStringList texts;
    for (const PopplerTools::Word& word : words) {
        if (word.Page == page && !(word.Text.size() == 1 && word.Text.front().isUpper()))
            texts.append(word.Text);
    }
    return texts;
}

const PopplerTools::Word* FindWord(const QList<PopplerTools::Word>& words, int page, const QString& text)
{
    const auto found = std::find_if(words.begin(), words.end(), [&](const PopplerTools::Word& word) {
        return word.Page == page && word.Text == text;
    });
    return found == words.end() ? nullptr : &*found;
}

} // namespace

// Worksheets printed to PDF files and read back as a reader sees them.
class TestWorksheet : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir Dir;

    // Letters 'A' + (col + 2 * row) % 26 in every cell, and Words placed by hand.
    static std::unique_ptr<TWSGrid> Puzzle(int width, int height, std::uint8_t directions = AllDirections)
    {
        auto grid = MakeGrid(width, height, {}, directions);
        grid->Title = QStringLiteral("POND LIFE");
        for (int col = 0; col < width; ++col) {
            for (int row = 0; row < height; ++row)
                grid->Letters[col][row] = char('A' + (col + 2 * row) % 26);
        }
        PlaceByHand(*grid, QStringLiteral("NEWT"), 0, 0, Direction::E);
        PlaceByHand(*grid, QStringLiteral("FROG"), 4, 1, Direction::S);
        PlaceByHand(*grid, QStringLiteral("SNAIL"), 0, 4, Direction::NE);
        grid->SetHighlight(HighlightMode::AllWords);
        return grid;
    }

    // Prints each grid in its layout into one PDF; its path, or empty when printing failed.
    QString Print(const QList<std::pair<TWSGrid*, WorksheetPage>>& pages, bool landscape = false,
                  QPageSize::PageSizeId paper = QPageSize::A4)
    {
        const QString path = Dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QStringLiteral(".pdf"));
        QPdfWriter writer(path);
        writer.setResolution(300);
        writer.setPageLayout(
            QPageLayout(QPageSize(paper), landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
        PrintJob job(writer);
        for (const auto& [grid, page] : pages) {
            if (job.Print(*grid, page) != PrintJob::Outcome::Printed)
                return {};
        }
        return job.Finish() ? path : QString();
    }

private slots:
    void initTestCase()
    {
        if (const QString missing = PopplerTools::MissingReason(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        QVERIFY(Dir.isValid());
    }

    void gridFillsThePage_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("paper");
        QTest::addColumn<double>("widthShare");   // least share of the printable width the grid takes
        QTest::addColumn<double>("largestPitch"); // in points; 0: no cap applies
        QTest::addColumn<double>("letterHeight"); // least height of a letter's box in points
        // pdftotext's box of a letter is the font's ascent and descent, 1.16 em
        // for DejaVu Sans Bold: 14 points give 16.3.
        QTest::newRow("15 x 15 alone on A4") << 15 << 15 << false << int(QPageSize::A4) << 0.97 << 0.0 << 16.3;
        QTest::newRow("15 x 15 on Letter") << 15 << 15 << false << int(QPageSize::Letter) << 0.97 << 0.0 << 16.3;
        QTest::newRow("5 x 5 is capped") << 5 << 5 << false << int(QPageSize::A4) << 0.0 << 16 * 72 / 25.4 + 1 << 20.0;
        QTest::newRow("tall grid fits the height") << 12 << 50 << false << int(QPageSize::A4) << 0.0 << 0.0 << 5.0;
        QTest::newRow("wide grid in landscape") << 50 << 20 << true << int(QPageSize::A4) << 0.97 << 0.0 << 8.0;
    }

    // The grid is centred and as wide as the page allows, up to a largest
    // cell, and all of the sheet stays inside the margins.
    void gridFillsThePage()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, landscape);
        QFETCH(int, paper);
        QFETCH(double, widthShare);
        QFETCH(double, largestPitch);
        QFETCH(double, letterHeight);
        auto grid = Puzzle(width, height);
        const QString pdf =
            Print({{grid.get(), WorksheetPage({}, 0, 0, false)}}, landscape, QPageSize::PageSizeId(paper));
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(PopplerTools::PageCount(pdf), 1);
        const QList<PopplerTools::Word> words = PopplerTools::Words(pdf);
        QSizeF page = QPageSize(QPageSize::PageSizeId(paper)).size(QPageSize::Point);
        if (landscape)
            page.transpose();
        const QRectF printable(MarginPt, MarginPt, page.width() - 2 * MarginPt, page.height() - 2 * MarginPt);

        const GridOnPage found = FindGrid(words, 0, width, height);
        const QRectF box = found.Box(width, height);
        QVERIFY(found.Pitch.width() > 0);
        QVERIFY(qAbs(found.Pitch.width() - found.Pitch.height()) < 0.1);
        QVERIFY2(qAbs(box.center().x() - printable.center().x()) < 1, "the grid is centred");
        QVERIFY(box.width() >= widthShare * printable.width());
        if (largestPitch > 0)
            QVERIFY(found.Pitch.width() <= largestPitch);
        for (const PopplerTools::Word& word : words) {
            QVERIFY2(printable.adjusted(-1, -1, 1, 1).contains(word.Box), qPrintable(word.Text));
            if (word.Text.size() == 1 && word.Text.front().isUpper())
                QVERIFY2(word.Box.height() >= letterHeight, qPrintable(QString::number(word.Box.height())));
        }
    }

    void pageShowsItsParts_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("answerKey");
        QTest::addColumn<bool>("nameLine");
        QTest::addColumn<QString>("header");
        QTest::newRow("one puzzle") << 0 << false << true << "Name Date";
        QTest::newRow("third puzzle") << 3 << false << true << "Puzzle 3 Name Date";
        QTest::newRow("no name line") << 3 << false << false << "Puzzle 3";
        QTest::newRow("answer key") << 0 << true << true << "Answer key";
        QTest::newRow("third answer key") << 3 << true << true << "Answer key \u2013 Puzzle 3";
    }

    // From the top: the number or key label and the name line, the title
    // centred over the grid, the directions, every word below the grid.
    void pageShowsItsParts()
    {
        QFETCH(int, number);
        QFETCH(bool, answerKey);
        QFETCH(bool, nameLine);
        QFETCH(QString, header);
        auto grid = Puzzle(12, 12,
                           1u << DirectionIndex(Direction::E) | 1u << DirectionIndex(Direction::S)
                               | 1u << DirectionIndex(Direction::NE));
        WorksheetOptions options;
        options.NameLine = nameLine;
        const QString pdf = Print({{grid.get(), WorksheetPage(options, 0, number, answerKey)}});
        QVERIFY(!pdf.isEmpty());
        const QList<PopplerTools::Word> words = PopplerTools::Words(pdf);
        const QStringList texts = PageWords(words, 0);
        const GridOnPage found = FindGrid(words, 0, 12, 12);

        const QString directions =
            QStringLiteral("Words run left to right, top to bottom and diagonally up to the right.");
        const QStringList expected = (header.split(' ') + QStringList{"POND", "LIFE"} + directions.split(' ')
                                      + QStringList{"FROG", "NEWT", "SNAIL"});
        QCOMPARE(texts, expected);

        const PopplerTools::Word* pond = FindWord(words, 0, QStringLiteral("POND"));
        const PopplerTools::Word* life = FindWord(words, 0, QStringLiteral("LIFE"));
        QVERIFY(pond && life);
        const QRectF title = pond->Box.united(life->Box);
        QVERIFY(title.bottom() < found.Letters.top());
        QVERIFY(qAbs(title.center().x() - found.Box(12, 12).center().x()) < 1);
        for (const char* word : {"FROG", "NEWT", "SNAIL"})
            QVERIFY(FindWord(words, 0, QLatin1String(word))->Box.top() > found.Letters.bottom());
        if (nameLine && !answerKey)
            QVERIFY(FindWord(words, 0, QStringLiteral("Name"))->Box.bottom() < title.top());
    }

    void directionsText_data()
    {
        QTest::addColumn<int>("allowed");
        QTest::addColumn<QString>("text");
        const auto bit = [](Direction d) { return 1 << DirectionIndex(d); };
        QTest::newRow("all eight") << 255 << "";
        QTest::newRow("none") << 0 << "";
        QTest::newRow("one") << bit(Direction::E) << "Words run left to right.";
        QTest::newRow("across and down") << (bit(Direction::S) | bit(Direction::E))
                                         << "Words run left to right and top to bottom.";
        QTest::newRow("four")
            << (bit(Direction::N) | bit(Direction::W) | bit(Direction::SE) | bit(Direction::NW))
            << "Words run diagonally down to the right, right to left, bottom to top and diagonally up "
               "to the left.";
        QTest::newRow("all but two") << (255 & ~bit(Direction::W) & ~bit(Direction::N))
                                     << "Words run in every direction except right to left and bottom to top.";
        QTest::newRow("all but one") << (255 & ~bit(Direction::SW))
                                     << "Words run in every direction except diagonally down to the left.";
    }

    void directionsText()
    {
        QFETCH(int, allowed);
        QFETCH(QString, text);
        QCOMPARE(WorksheetPage::DirectionsText(std::uint8_t(allowed)), text);
    }

    // Two puzzles a page stacked, four as a 2 x 2 block, each with its own
    // title, number and list inside its own part of the page.
    void puzzlesShareAPage_data()
    {
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("across");
        QTest::newRow("2 a page") << 2 << 1;
        QTest::newRow("4 a page") << 4 << 2;
    }

    void puzzlesShareAPage()
    {
        QFETCH(int, perPage);
        QFETCH(int, across);
        const int down = perPage / across;
        auto grid = Puzzle(15, 15);
        WorksheetOptions options;
        options.PerPage = perPage;
        QList<std::pair<TWSGrid*, WorksheetPage>> pages;
        for (int i = 0; i < perPage + 1; ++i) // a full page and one puzzle on the next
            pages.append({grid.get(), WorksheetPage(options, i % perPage, i + 1, false)});
        const QString pdf = Print(pages);
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(PopplerTools::PageCount(pdf), 2);
        const QList<PopplerTools::Word> words = PopplerTools::Words(pdf);
        const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Point);
        for (int i = 0; i < perPage; ++i) {
            const PopplerTools::Word* number = FindWord(words, 0, QString::number(i + 1));
            QVERIFY(number);
            const int column = i % across;
            const int row = i / across;
            const QRectF part(column * page.width() / across, row * page.height() / down, page.width() / across,
                              page.height() / down);
            QVERIFY2(part.contains(number->Box), qPrintable(QString::number(i + 1)));
            int titles = 0;
            int lists = 0;
            for (const PopplerTools::Word& word : words) {
                titles += word.Page == 0 && word.Text == QLatin1String("POND") && part.contains(word.Box) ? 1 : 0;
                lists += word.Page == 0 && word.Text == QLatin1String("SNAIL") && part.contains(word.Box) ? 1 : 0;
            }
            QCOMPARE(titles, 1);
            QCOMPARE(lists, 1);
        }
        QVERIFY(FindWord(words, 1, QString::number(perPage + 1)));
    }

    // In greyscale, an answer key's bands darken the paper between each
    // word's letters; the puzzle's page and the cells away from every word
    // stay white.
    void answerKeyBandsJoinEachWordsLetters()
    {
        auto grid = Puzzle(10, 10);
        const QString pdf =
            Print({{grid.get(), WorksheetPage({}, 0, 0, false)}, {grid.get(), WorksheetPage({}, 0, 0, true)}});
        QVERIFY(!pdf.isEmpty());
        const QList<PopplerTools::Word> words = PopplerTools::Words(pdf);
        constexpr int Dpi = 100;
        const double scale = Dpi / 72.0;
        for (const int page : {1, 2}) {
            const bool key = page == 2;
            const QImage image = PopplerTools::PageImage(pdf, page, Dpi, true);
            QVERIFY(!image.isNull());
            const GridOnPage found = FindGrid(words, page - 1, 10, 10);
            const auto centre = [&](double col, double row) { return found.Centre(col, row) * scale; };
            const auto grey = [&](QPointF at) { return qGray(image.pixel(at.toPoint())); };
            CellBlock<std::uint8_t> nearWord{};
            for (int i = 0; i < grid->PlacedWords.Count(); ++i) {
                const int d = DirectionIndex(grid->PlacedWordTable[i].Dir);
                const QList<QPoint> cells = PlacedWordCells(*grid, i);
                for (qsizetype k = 0; k < cells.size(); ++k) {
                    const int col = cells[k].x();
                    const int row = cells[k].y();
                    for (int c = std::max(0, col - 1); c <= std::min(9, col + 1); ++c) {
                        for (int r = std::max(0, row - 1); r <= std::min(9, row + 1); ++r)
                            nearWord[c][r] = 1;
                    }
                    if (k + 1 == cells.size())
                        continue;
                    // Just past halfway to the next letter: off both letters and off the grid line.
                    const QPointF between =
                        centre(col + 0.62 * DirectionDeltaCol[d], row + 0.62 * DirectionDeltaRow[d]);
                    const int level = grey(between);
                    if (key)
                        QVERIFY2(level > 150 && level < 240, qPrintable(grid->PlacedWords[i] + QString::number(level)));
                    else
                        QVERIFY2(level > 245, qPrintable(grid->PlacedWords[i] + QString::number(level)));
                }
            }
            for (int col = 0; col < 10; ++col) {
                for (int row = 0; row < 10; ++row) {
                    if (!nearWord[col][row])
                        QVERIFY2(grey(centre(col + 0.35, row + 0.35)) > 245,
                                 qPrintable(QStringLiteral("%1,%2").arg(col).arg(row)));
                }
            }
        }
    }

    // The list shows each word as its list wrote it; the grid keeps its letters.
    void listShowsWordsAsWritten()
    {
        auto grid = Puzzle(10, 10);
        PlaceByHand(*grid, QStringLiteral("CAFE"), 6, 9, Direction::E);
        grid->PlacedWordTable[grid->PlacedWords.IndexOf(QStringLiteral("CAFE"))].Written = QStringLiteral("CAFÉ");
        const QString pdf = Print({{grid.get(), WorksheetPage({}, 0, 0, false)}});
        QVERIFY(!pdf.isEmpty());
        const QList<PopplerTools::Word> words = PopplerTools::Words(pdf);
        QVERIFY(FindWord(words, 0, QStringLiteral("CAFÉ")));
        QVERIFY(!FindWord(words, 0, QStringLiteral("CAFE")));
        QVERIFY(FindWord(words, 0, QStringLiteral("NEWT")));
        QCOMPARE(grid->Letters[9][9], 'E');
        const GridOnPage found = FindGrid(words, 0, 10, 10);
        QVERIFY(!std::any_of(words.begin(), words.end(), [&](const PopplerTools::Word& word) {
            return found.Letters.contains(word.Box.center()) && word.Text == QStringLiteral("É");
        }));
    }

    // A list that leaves no room for the grid in its part of the page is refused before anything is printed.
    void refusesAListThatCannotFit()
    {
        auto grid = Puzzle(10, 10);
        for (int i = 0; i < 97; ++i)
            grid->PlacedWords.Add(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ%1").arg(i, 3, 10, QLatin1Char('0')));
        WorksheetOptions options;
        options.PerPage = 4;
        QPdfWriter writer(Dir.filePath(QStringLiteral("refused.pdf")));
        writer.setResolution(300);
        QVERIFY(!WorksheetPage(options, 0, 1, false).Fits(*grid, writer));
        QCOMPARE(PrintJob(writer).Print(*grid, WorksheetPage(options, 0, 1, false)), PrintJob::Outcome::DoesNotFit);
        options.PerPage = 1;
        QVERIFY(WorksheetPage(options, 0, 1, false).Fits(*grid, writer));
    }
};

QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
