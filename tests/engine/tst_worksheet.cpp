#include "GridFixture.h"
#include "LanguageProfile.h"
#include "PopplerTools.h"
#include "PrintJob.h"
#include "WorksheetPage.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>

Q_DECLARE_METATYPE(SheetPlace)

namespace {

constexpr double MarginPt = 15 * 72 / 25.4;                 // the page's margins
constexpr std::uint8_t DifficultyLevelOneDirections = 0x14; // E and S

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

// The grid's letters and the words of List on a page, in reading order.
QList<PopplerTools::Word> GridAndList(const QList<PopplerTools::Word>& words, int page, const QStringList& list)
{
    QList<PopplerTools::Word> kept;
    for (const PopplerTools::Word& word : words) {
        if (word.Page == page && ((word.Text.size() == 1 && word.Text.front().isUpper()) || list.contains(word.Text)))
            kept.append(word);
    }
    return kept;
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
        QTest::addColumn<bool>("beside");         // the list stands beside the grid
        // pdftotext's box of a letter is the font's ascent and descent, 1.16 em
        // for DejaVu Sans Bold: 14 points give 16.3.
        QTest::newRow("15 x 15 alone on A4") << 15 << 15 << false << int(QPageSize::A4) << 0.97 << 0.0 << 16.3 << false;
        QTest::newRow("15 x 15 on Letter")
            << 15 << 15 << false << int(QPageSize::Letter) << 0.97 << 0.0 << 16.3 << false;
        QTest::newRow("5 x 5 is capped") << 5 << 5 << false << int(QPageSize::A4) << 0.0 << 16 * 72 / 25.4 + 1 << 20.0
                                         << false;
        QTest::newRow("tall grid fits the height")
            << 12 << 50 << false << int(QPageSize::A4) << 0.0 << 0.0 << 5.0 << true;
        QTest::newRow("wide grid in landscape")
            << 50 << 20 << true << int(QPageSize::A4) << 0.97 << 0.0 << 8.0 << false;
        QTest::newRow("15 x 15 in landscape") << 15 << 15 << true << int(QPageSize::A4) << 0.0 << 0.0 << 16.3 << true;
        QTest::newRow("20 x 15 on Letter, sideways")
            << 20 << 15 << true << int(QPageSize::Letter) << 0.0 << 0.0 << 12.0 << true;
    }

    // The grid is centred, with the list beside it when it stands there, and
    // as large as the page allows, up to a largest cell; all of the sheet
    // stays inside the margins.
    void gridFillsThePage()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, landscape);
        QFETCH(int, paper);
        QFETCH(double, widthShare);
        QFETCH(double, largestPitch);
        QFETCH(double, letterHeight);
        QFETCH(bool, beside);
        auto grid = Puzzle(width, height);
        const QString pdf =
            Print({{grid.get(), WorksheetPage({}, {}, false)}}, landscape, QPageSize::PageSizeId(paper));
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
        const PopplerTools::Word* snail = FindWord(words, 0, QStringLiteral("SNAIL"));
        QVERIFY(snail);
        QCOMPARE(snail->Box.left() > box.right(), beside);
        const double right = beside ? snail->Box.right() : box.right();
        QVERIFY2(qAbs((box.left() + right) / 2 - printable.center().x()) < 1, "the grid is centred");
        QVERIFY(box.width() >= widthShare * printable.width());
        // Beside its list the grid is as tall as the page allows.
        if (beside)
            QVERIFY(box.bottom() > printable.bottom() - found.Pitch.height());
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
        QTest::newRow("nothing in the label's row") << 0 << false << false << "";
        QTest::newRow("answer key") << 0 << true << true << "Answer key";
        QTest::newRow("third answer key") << 3 << true << true << "Answer key \u2013 Puzzle 3";
    }

    // From the top: the number or key label and the name line, the title
    // centred over the grid, the directions, every word below the grid.
    // The row of the label is there on every page, so that a key lies where its puzzle does.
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
        const QString pdf = Print({{grid.get(), WorksheetPage(options, {0, number}, answerKey)}});
        QVERIFY(!pdf.isEmpty());
        const QList<PopplerTools::Word> words = PopplerTools::Words(pdf);
        const QStringList texts = PageWords(words, 0);
        const GridOnPage found = FindGrid(words, 0, 12, 12);

        const QString directions = QStringLiteral("Words run across, down and diagonally up to the right.");
        const QStringList expected =
            ((header.isEmpty() ? QStringList{} : header.split(' ')) + QStringList{"POND", "LIFE"}
             + directions.split(' ') + QStringList{"FROG", "NEWT", "SNAIL"});
        QCOMPARE(texts, expected);

        const PopplerTools::Word* pond = FindWord(words, 0, QStringLiteral("POND"));
        const PopplerTools::Word* life = FindWord(words, 0, QStringLiteral("LIFE"));
        QVERIFY(pond && life);
        const QRectF title = pond->Box.united(life->Box);
        const PopplerTools::Word* run = FindWord(words, 0, QStringLiteral("run"));
        QVERIFY(run);
        QVERIFY(title.bottom() < run->Box.top());
        QVERIFY(run->Box.bottom() < found.Letters.top());
        QVERIFY(title.top() > MarginPt + 20); // below the label's row, shown or not
        QVERIFY(qAbs(title.center().x() - found.Box(12, 12).center().x()) < 1);
        for (const char* word : {"FROG", "NEWT", "SNAIL"})
            QVERIFY(FindWord(words, 0, QLatin1String(word))->Box.top() > found.Letters.bottom());
        if (nameLine && !answerKey)
            QVERIFY(FindWord(words, 0, QStringLiteral("Name"))->Box.bottom() < title.top());
    }

    void directionsSentence_data()
    {
        QTest::addColumn<int>("allowed");
        QTest::addColumn<QString>("text");
        const auto bit = [](Direction d) { return 1 << DirectionIndex(d); };
        QTest::newRow("all eight") << 255 << "Words run in all eight directions, forwards and backwards.";
        QTest::newRow("none") << 0 << "";
        QTest::newRow("one") << bit(Direction::E) << "Words run across.";
        QTest::newRow("across and down") << (bit(Direction::S) | bit(Direction::E)) << "Words run across and down.";
        QTest::newRow("forwards and diagonally")
            << (bit(Direction::E) | bit(Direction::S) | bit(Direction::SE) | bit(Direction::NE))
            << "Words run across, down, diagonally down to the right and diagonally up to the right.";
        QTest::newRow("four")
            << (bit(Direction::N) | bit(Direction::W) | bit(Direction::SE) | bit(Direction::NW))
            << "Words run diagonally down to the right, backwards across, up and diagonally up to the left.";
        QTest::newRow("across and down both ways")
            << (bit(Direction::E) | bit(Direction::W) | bit(Direction::N) | bit(Direction::S))
            << "Words run across and down, forwards and backwards.";
        QTest::newRow("diagonals both ways")
            << (bit(Direction::NE) | bit(Direction::SW) | bit(Direction::SE) | bit(Direction::NW))
            << "Words run diagonally, forwards and backwards.";
        QTest::newRow("all but up and down") << (255 & ~bit(Direction::N) & ~bit(Direction::S))
                                             << "Words run across and diagonally, forwards and backwards.";
        QTest::newRow("one diagonal both ways") << (bit(Direction::SE) | bit(Direction::NW))
                                                << "Words run diagonally down to the right, forwards and backwards.";
        QTest::newRow("all but two") << (255 & ~bit(Direction::W) & ~bit(Direction::N))
                                     << "Words run in every direction except backwards across and up.";
        QTest::newRow("all but one") << (255 & ~bit(Direction::SW))
                                     << "Words run in every direction except diagonally down to the left.";
    }

    // A right-to-left reader reads across towards W; the other lines keep their names.
    void directionsSentenceRightToLeft()
    {
        const auto bit = [](Direction d) { return 1 << DirectionIndex(d); };
        QCOMPARE(DirectionsSentence(ForwardDirections(true), true),
                 QStringLiteral("Words run across, down and diagonally down to the left."));
        QCOMPARE(DirectionsSentence(std::uint8_t(bit(Direction::E) | bit(Direction::N)), true),
                 QStringLiteral("Words run backwards across and up."));
        QCOMPARE(DirectionsSentence(std::uint8_t(bit(Direction::E) | bit(Direction::W)), true),
                 QStringLiteral("Words run across, forwards and backwards."));
        QCOMPARE(ForwardDirections(false), std::uint8_t(bit(Direction::E) | bit(Direction::S) | bit(Direction::SE)));
    }

    // Every set of directions has its sentence; the page prints it (pageShowsItsParts).
    void directionsSentence()
    {
        QFETCH(int, allowed);
        QFETCH(QString, text);
        QCOMPARE(DirectionsSentence(std::uint8_t(allowed)), text);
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
            pages.append({grid.get(), WorksheetPage(options, {i % perPage, i + 1}, false)});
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
            Print({{grid.get(), WorksheetPage({}, {}, false)}, {grid.get(), WorksheetPage({}, {}, true)}});
        QVERIFY(!pdf.isEmpty());
        const QList<PopplerTools::Word> words = PopplerTools::Words(pdf);
        constexpr int Dpi = 100;
        const double scale = Dpi / 72.0;
        for (const int page : {1, 2}) {
            const bool key = page == 2;
            const QImage image = PopplerTools::PageImage(pdf, page, Dpi, PopplerTools::Ink::Grey);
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

    void photocopyKeepsEveryLine_data()
    {
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("1 a page") << 1 << 15 << false;
        QTest::newRow("2 a page") << 2 << 15 << false;
        QTest::newRow("4 a page, 30 x 30") << 4 << 30 << false;
        QTest::newRow("landscape, 20 x 20") << 1 << 20 << true;
    }

    // A black-and-white copy at 150 dpi keeps every side of every cell as a
    // black line, on the puzzle and on its key, and both edges of the key's
    // bands along the words that run across and down.
    void photocopyKeepsEveryLine()
    {
        QFETCH(int, perPage);
        QFETCH(int, size);
        QFETCH(bool, landscape);
        auto grid = Puzzle(size, size);
        WorksheetOptions options;
        options.PerPage = perPage;
        const QString pdf = Print(
            {{grid.get(), WorksheetPage(options, {0, 1}, false)}, {grid.get(), WorksheetPage(options, {0, 1}, true)}},
            landscape);
        QVERIFY(!pdf.isEmpty());
        const QList<PopplerTools::Word> words = PopplerTools::Words(pdf);
        constexpr int Dpi = 150;
        const double scale = Dpi / 72.0;
        std::array<QImage, 2> copies;
        for (const int page : {0, 1}) {
            copies[page] = PopplerTools::PageImage(pdf, page + 1, Dpi, PopplerTools::Ink::BlackAndWhite);
            QVERIFY(!copies[page].isNull());
        }
        const auto black = [](const QImage& image, QPointF at) { return qGray(image.pixel(at.toPoint())) < 128; };
        // A black pixel within two pixels of At (in points), looking along Across.
        const auto blackNear = [&](const QImage& image, QPointF at, QPointF across) {
            for (int k = -2; k <= 2; ++k) {
                if (black(image, at * scale + k * across))
                    return true;
            }
            return false;
        };
        // On the key, the bands lie over the lines beside their words' cells, as they do in colour.
        const auto underBand = [&](int page, int col, int row) {
            return page == 1 && grid->InGrid(col, row) && grid->HighlightLayer[col][row];
        };
        for (const int page : {0, 1}) {
            const GridOnPage found = FindGrid(words, page, size, size);
            QStringList missing;
            for (int k = 0; k <= size; ++k) {
                for (int c = 0; c < size; ++c) {
                    if (!underBand(page, c, k - 1) && !underBand(page, c, k)
                        && !blackNear(copies[page], found.Centre(c, k - 0.5), {0, 1}))
                        missing.append(QStringLiteral("above %1,%2").arg(c).arg(k));
                    if (!underBand(page, k - 1, c) && !underBand(page, k, c)
                        && !blackNear(copies[page], found.Centre(k - 0.5, c), {1, 0}))
                        missing.append(QStringLiteral("left of %1,%2").arg(k).arg(c));
                }
            }
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
        }
        // The bands' edges, 0.4 of a cell off each word's axis, stand apart
        // from the grid lines where the cells are large enough to show it.
        const GridOnPage puzzle = FindGrid(words, 0, size, size);
        const double pitch = puzzle.Pitch.width() * scale;
        if (pitch < 30)
            return;
        // A black pixel from 0.32 to 0.44 of a cell off At along Normal: off the
        // letters and the grid lines, whatever the small offset between the
        // letters' boxes and their cells.
        const auto blackBeside = [&](const QImage& image, QPointF at, QPointF normal) {
            for (double off = 0.32; off <= 0.44; off += 1 / pitch) {
                if (black(image, at * scale + off * pitch * normal))
                    return true;
            }
            return false;
        };
        for (const char* word : {"NEWT", "FROG"}) {
            const int i = grid->PlacedWords.IndexOf(QLatin1String(word));
            const int d = DirectionIndex(grid->PlacedWordTable[i].Dir);
            const QPointF along(DirectionDeltaCol[d], DirectionDeltaRow[d]);
            const QPointF normal(-along.y(), along.x());
            const QList<QPoint> cells = PlacedWordCells(*grid, i);
            for (qsizetype k = 0; k < cells.size(); ++k) {
                for (const double t : {-0.2, 0.0, 0.2}) {
                    if ((k == 0 && t < 0) || (k + 1 == cells.size() && t > 0))
                        continue; // the round ends
                    const QPointF at = puzzle.Centre(cells[k].x() + t * along.x(), cells[k].y() + t * along.y());
                    for (const QPointF side : {normal, -normal}) {
                        const QString where = QStringLiteral("%1 %2 %3").arg(QLatin1String(word)).arg(k).arg(t);
                        QVERIFY2(blackBeside(copies[1], at, side), qPrintable(where));
                        QVERIFY2(!blackBeside(copies[0], at, side), qPrintable(where + " on the puzzle"));
                    }
                }
            }
        }
    }

    void capitalsFillHalfTheCell_data()
    {
        QTest::addColumn<int>("perPage");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("largePrint");
        QTest::addColumn<bool>("answerKey");
        QTest::newRow("1 a page") << 1 << false << false << false;
        QTest::newRow("2 a page") << 2 << false << false << false;
        QTest::newRow("4 a page") << 4 << false << false << false;
        QTest::newRow("landscape") << 1 << true << false << false;
        QTest::newRow("large print") << 1 << false << true << false;
        QTest::newRow("answer key, 4 a page") << 4 << false << false << true;
    }

    // The capitals without overshoot are at least 0.52 of the cell side high
    // and centred in their cells by that height.
    void capitalsFillHalfTheCell()
    {
        QFETCH(int, perPage);
        QFETCH(bool, landscape);
        QFETCH(bool, largePrint);
        QFETCH(bool, answerKey);
        auto grid = Puzzle(15, 15);
        WorksheetOptions options;
        options.PerPage = perPage;
        options.LargePrint = largePrint;
        const QString pdf = Print({{grid.get(), WorksheetPage(options, {0, 1}, answerKey)}}, landscape);
        QVERIFY(!pdf.isEmpty());
        constexpr int Dpi = 300;
        const double scale = Dpi / 72.0;
        const QImage image = PopplerTools::PageImage(pdf, 1, Dpi, PopplerTools::Ink::Grey);
        const GridOnPage found = FindGrid(PopplerTools::Words(pdf), 0, 15, 15);
        const double pitch = found.Pitch.height() * scale;
        const auto nearBand = [&](int col, int row) {
            for (int c = std::max(0, col - 1); c <= std::min(14, col + 1); ++c) {
                for (int r = std::max(0, row - 1); r <= std::min(14, row + 1); ++r) {
                    if (grid->HighlightLayer[c][r])
                        return true;
                }
            }
            return false;
        };
        int measured = 0;
        for (int col = 0; col < 15; ++col) {
            for (int row = 0; row < 15; ++row) {
                if (!QByteArray("EFHIKLNTXZ").contains(grid->Letters[col][row]) || (answerKey && nearBand(col, row)))
                    continue;
                // The rows with ink between the cell's lines.
                const QPointF centre = found.Centre(col, row) * scale;
                int top = -1;
                int bottom = -1;
                for (int y = int(centre.y() - 0.42 * pitch); y <= int(centre.y() + 0.42 * pitch); ++y) {
                    for (int x = int(centre.x() - 0.42 * pitch); x <= int(centre.x() + 0.42 * pitch); ++x) {
                        if (qGray(image.pixel(x, y)) < 128) {
                            top = top < 0 ? y : top;
                            bottom = y;
                            break;
                        }
                    }
                }
                const QString cell = QStringLiteral("%1 at %2,%3: %4 of %5 pixels")
                                         .arg(QLatin1Char(grid->Letters[col][row]))
                                         .arg(col)
                                         .arg(row)
                                         .arg(bottom - top + 1)
                                         .arg(pitch);
                QVERIFY2(top >= 0 && bottom - top + 1 >= 0.52 * pitch, qPrintable(cell));
                QVERIFY2(qAbs((top + bottom + 1) / 2.0 - centre.y()) <= 0.03 * pitch + 1, qPrintable(cell));
                ++measured;
            }
        }
        QVERIFY(measured >= 10);
    }

    // The level and the secret words in the directions sentence, the blanks
    // of the message and of the secret words under the list; the key fills
    // them in, the secret word after its star.
    void messageAndSecretWords()
    {
        auto grid = Puzzle(12, 12, DifficultyLevelOneDirections);
        grid->Extras.Level = 1;
        grid->Extras.Message = QStringLiteral("Go, team!");
        grid->Extras.PlacedSecrets.append({QStringLiteral("OWL"), {0, 11, 2, 11, Direction::E}, false});
        const QString pdf =
            Print({{grid.get(), WorksheetPage({}, {}, false)}, {grid.get(), WorksheetPage({}, {}, true)}});
        QVERIFY(!pdf.isEmpty());
        for (int page = 1; page <= 2; ++page) {
            const QString text = PopplerTools::PageText(pdf, page).simplified();
            QVERIFY2(text.contains("Level 1 (easy). Words run across and down. Find the words in the list and 1 secret "
                                   "word."),
                     qPrintable(text));
            QVERIFY(text.contains("Hidden message:"));
            QVERIFY(text.contains("Secret words:"));
            QCOMPARE(text.contains(QStringLiteral("\u2605 OWL")), page == 2);
            QCOMPARE(text.contains(QStringLiteral("Secret words: \u2605 OWL")), page == 2);
        }
        QStringList keyWords;
        for (const PopplerTools::Word& word : PopplerTools::Words(pdf)) {
            if (word.Page == 1)
                keyWords.append(word.Text);
        }
        // Each of the message's words in its blanks.
        const QString shown = keyWords.join(' ');
        QVERIFY2(shown.contains("message: G O ") && shown.contains(" T E A M "), qPrintable(shown));
    }

    void keyLiesOverItsPuzzle_data()
    {
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("largePrint");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("nameLine");
        QTest::newRow("one puzzle") << 1 << 0 << false << false << 0 << true;
        QTest::newRow("one puzzle, no name line") << 1 << 0 << false << false << 0 << false;
        QTest::newRow("2 a page, the second") << 2 << 1 << false << false << 6 << true;
        QTest::newRow("4 a page, the last") << 4 << 3 << false << false << 8 << true;
        QTest::newRow("landscape") << 1 << 0 << true << false << 2 << true;
        QTest::newRow("large print") << 1 << 0 << false << true << 0 << true;
    }

    // A key's grid and list lie on its page exactly where its puzzle's lie on
    // theirs, so that one can be laid over the other, and the key ticks every
    // word's box.
    void keyLiesOverItsPuzzle()
    {
        QFETCH(int, perPage);
        QFETCH(int, slot);
        QFETCH(bool, landscape);
        QFETCH(bool, largePrint);
        QFETCH(int, number);
        QFETCH(bool, nameLine);
        auto grid = Puzzle(12, 12);
        WorksheetOptions options;
        options.PerPage = perPage;
        options.LargePrint = largePrint;
        options.NameLine = nameLine;
        // The page of puzzles up to Slot, then the page of their keys.
        QList<std::pair<TWSGrid*, WorksheetPage>> pages;
        for (const bool key : {false, true}) {
            for (int i = 0; i <= slot; ++i)
                pages.append({grid.get(), WorksheetPage(options, {i, i == slot ? number : i + 1}, key)});
        }
        const QString pdf = Print(pages, landscape);
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(PopplerTools::PageCount(pdf), 2);
        const QList<PopplerTools::Word> words = PopplerTools::Words(pdf);
        const QStringList list = grid->PlacedWords.Items();
        const QList<PopplerTools::Word> puzzle = GridAndList(words, 0, list);
        const QList<PopplerTools::Word> key = GridAndList(words, 1, list);
        QCOMPARE(key.size(), puzzle.size());
        for (qsizetype i = 0; i < key.size(); ++i) {
            QCOMPARE(key[i].Text, puzzle[i].Text);
            QVERIFY2(qAbs(key[i].Box.left() - puzzle[i].Box.left()) < 0.05
                         && qAbs(key[i].Box.top() - puzzle[i].Box.top()) < 0.05,
                     qPrintable(key[i].Text));
        }

        // The middle of each box is empty on the puzzle and crossed by the tick
        // on the key. A box of 0.8 em ends 0.48 em before its word, on the
        // baseline, and pdftotext's box of a word ends 0.24 em below it.
        constexpr int Dpi = 150;
        const double scale = Dpi / 72.0;
        const QImage puzzlePage = PopplerTools::PageImage(pdf, 1, Dpi, PopplerTools::Ink::Grey);
        const QImage keyPage = PopplerTools::PageImage(pdf, 2, Dpi, PopplerTools::Ink::Grey);
        const auto dark = [](QColor c) { return qGray(c.rgb()) < 128; };
        for (const QString& word : list) {
            // The slot's puzzle is the last on its page.
            const auto last = std::find_if(words.rbegin(), words.rend(),
                                           [&](const PopplerTools::Word& w) { return w.Page == 0 && w.Text == word; });
            QVERIFY(last != words.rend());
            const double em = last->Box.height() / 1.16;
            const QPointF middle(last->Box.left() - 0.88 * em, last->Box.bottom() - 0.64 * em);
            const QRectF inside(middle - QPointF(0.25 * em, 0.25 * em), QSizeF(0.5 * em, 0.5 * em));
            const QRect pixels = QRectF(inside.topLeft() * scale, inside.size() * scale).toRect();
            QCOMPARE(CountPixels(puzzlePage, pixels, dark), 0);
            QVERIFY2(CountPixels(keyPage, pixels, dark) > 0, qPrintable(word));
        }
    }

    void pageFoot_data()
    {
        QTest::addColumn<int>("perPage");
        QTest::addColumn<SheetPlace>("place");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<QString>("foot"); // the foot's words; a footer ending in "…" was cut short
        QTest::newRow("page 3 of 12") << 1 << SheetPlace{0, 3, 3, 12} << ""
                                      << "Page 3 of 12";
        QTest::newRow("with the school's name") << 1 << SheetPlace{0, 3, 3, 12} << "Hillside Primary School"
                                                << "Hillside Primary School Page 3 of 12";
        QTest::newRow("one page with a footer") << 1 << SheetPlace{} << "Hillside Primary School"
                                                << "Hillside Primary School";
        QTest::newRow("one page") << 1 << SheetPlace{} << ""
                                  << "";
        QTest::newRow("two puzzles, one foot") << 2 << SheetPlace{0, 1, 2, 4} << "Hillside"
                                               << "Hillside Page 2 of 4";
        QTest::newRow("a long footer cut short")
            << 4 << SheetPlace{0, 1, 9, 10} << QString(80, QLatin1Char('W')) << "… Page 9 of 10";
    }

    // The page's number and the footer sit in the bottom margin, once a page,
    // side by side inside the page's side margins.
    void pageFoot()
    {
        QFETCH(int, perPage);
        QFETCH(SheetPlace, place);
        QFETCH(QString, footer);
        QFETCH(QString, foot);
        auto grid = Puzzle(10, 10);
        WorksheetOptions options;
        options.PerPage = perPage;
        options.Footer = footer;
        QList<std::pair<TWSGrid*, WorksheetPage>> pages;
        for (int i = 0; i < perPage; ++i)
            pages.append({grid.get(), WorksheetPage(options, {i, place.Number + i, place.Page, place.Pages}, false)});
        const QString pdf = Print(pages);
        QVERIFY(!pdf.isEmpty());
        const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Point);
        QStringList texts;
        QList<QRectF> boxes;
        for (const PopplerTools::Word& word : PopplerTools::Words(pdf)) {
            if (word.Box.top() > page.height() - MarginPt) {
                texts.append(word.Text);
                boxes.append(word.Box);
            }
        }
        const QString shown = texts.join(QLatin1Char(' '));
        if (foot.startsWith(QStringLiteral("…")))
            QVERIFY2(shown.startsWith(QStringLiteral("WWW")) && shown.contains(foot), qPrintable(shown));
        else
            QCOMPARE(shown, foot);
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            QVERIFY(boxes[i].left() >= MarginPt - 1 && boxes[i].right() <= page.width() - MarginPt + 1);
            QVERIFY(i == 0 || boxes[i].left() > boxes[i - 1].right());
        }
    }

    void freeTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("perPage");
        QTest::newRow("mixed case and an apostrophe") << "Year 3's Animals" << 1;
        QTest::newRow("accents") << "Les Animaux de la Forêt" << 2;
        QTest::newRow("80 characters on a quarter")
            << "Animals of the Forest, the River and the Sea: Year 3's Wordsearch for Spring Term" << 4;
        QTest::newRow("one long word on a quarter") << QString(80, QLatin1Char('m')) << 4;
    }

    // A title given for the paper is printed as given, instead of the
    // puzzle's own, in lines that stay inside the puzzle's part of the page.
    void freeTitle()
    {
        QFETCH(QString, title);
        QFETCH(int, perPage);
        auto grid = Puzzle(10, 10);
        WorksheetOptions options;
        options.PerPage = perPage;
        options.Title = title;
        const QString pdf = Print({{grid.get(), WorksheetPage(options, {0, 1}, false)}});
        QVERIFY(!pdf.isEmpty());
        const QList<PopplerTools::Word> words = PopplerTools::Words(pdf);
        const GridOnPage found = FindGrid(words, 0, 10, 10);
        const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Point);
        const double partRight = perPage == 4 ? page.width() / 2 : page.width() - MarginPt;
        const PopplerTools::Word* label = FindWord(words, 0, QStringLiteral("Puzzle"));
        const PopplerTools::Word* sentence = FindWord(words, 0, QStringLiteral("Words"));
        QVERIFY(label && sentence);
        QStringList shown;
        for (const PopplerTools::Word& word : words) {
            if (word.Box.top() > label->Box.bottom() && word.Box.bottom() <= sentence->Box.top()) {
                shown.append(word.Text);
                QVERIFY2(word.Box.left() >= MarginPt - 1 && word.Box.right() <= partRight, qPrintable(word.Text));
            }
        }
        QVERIFY(sentence->Box.bottom() < found.Letters.top());
        QCOMPARE(shown.join(QString()), QString(title).remove(QLatin1Char(' ')));
        QVERIFY(!FindWord(words, 0, QStringLiteral("POND")));
    }

    // The list shows each word as its list wrote it; the grid keeps its letters.
    void listShowsWordsAsWritten()
    {
        auto grid = Puzzle(10, 10);
        PlaceByHand(*grid, QStringLiteral("CAFE"), 6, 9, Direction::E);
        grid->PlacedWordTable[grid->PlacedWords.IndexOf(QStringLiteral("CAFE"))].Written = QStringLiteral("CAFÉ");
        const QString pdf = Print({{grid.get(), WorksheetPage({}, {}, false)}});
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

    void otherAlphabets_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("filler"); // a letter of none of the words
        QTest::newRow("Hebrew") << "he" << QStringList{"ארץ", "בית", "דג", "חתול", "ילד", "כלב", "מים", "שלום"} << "ק";
        QTest::newRow("Greek") << "el" << QStringList{"ΓΑΤΑ", "ΖΩΟ", "ΗΛΙΟΣ", "ΜΗΛΟ", "ΞΥΛΟ", "ΠΟΥΛΙ", "ΨΑΡΙ"} << "Β";
        QTest::newRow("Russian") << "ru" << QStringList{"ЁЖ", "ЖУК", "ЗИМА", "ХЛЕБ", "ЩУКА", "ЭХО", "ЮБКА"} << "Д";
        QTest::newRow("Turkish") << "tr" << QStringList{"AĞAÇ", "DAĞ", "GÖL", "IŞIK", "KIŞ", "ŞEKER", "İSTANBUL"}
                                 << "Z";
    }

    // Words of other alphabets print as text a reader finds (their fonts are
    // in the file), and a right-to-left language's list runs from the right.
    void otherAlphabets()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, list);
        QFETCH(QString, filler);
        auto grid = MakeGrid(10, 10);
        grid->Language = code;
        for (int i = 0; i < list.size(); ++i)
            PlaceByHand(*grid, grid->Profile().Capitals(list[i]), 0, i, Direction::E);
        const char fill = grid->Alphabet.Add(filler);
        for (int col = 0; col < 10; ++col) {
            for (int row = 0; row < 10; ++row) {
                if (grid->Letters[col][row] == 0)
                    grid->Letters[col][row] = fill;
            }
        }
        const QString pdf = Print({{grid.get(), WorksheetPage({}, {}, false)}});
        QVERIFY(!pdf.isEmpty());
        // The text in reading order, a line a word, without the marks of its direction.
        QStringList lines;
        for (QString line : PopplerTools::PageText(pdf, 1).split(u'\n'))
            lines.append(line.remove(QChar(0x202B)).remove(QChar(0x202C)).remove(u' '));
        for (const QString& word : grid->PlacedWords.Items())
            QVERIFY2(lines.contains(word), qPrintable(word));
        // Where the first letters of the list's first and last words lie: the
        // list is below the grid, so each is the lowest of its letter.
        const QList<PopplerTools::Word> words = PopplerTools::Words(pdf);
        const auto lowest = [&](const QString& word) {
            QRectF box;
            for (const PopplerTools::Word& found : words) {
                if ((found.Text == word || found.Text == word.front()) && found.Box.top() >= box.top())
                    box = found.Box;
            }
            return box;
        };
        const QRectF first = lowest(grid->PlacedWords[0]);
        const QRectF last = lowest(grid->PlacedWords.Items().constLast());
        QVERIFY(!first.isNull() && !last.isNull());
        if (grid->Profile().RightToLeft())
            QVERIFY(first.right() > last.right());
        else
            QVERIFY(first.left() < last.left());
    }

    void largePrint_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("A4") << int(QPageSize::A4) << false;
        QTest::newRow("A4, sideways") << int(QPageSize::A4) << true;
        QTest::newRow("Letter") << int(QPageSize::Letter) << false;
        QTest::newRow("Letter, sideways") << int(QPageSize::Letter) << true;
    }

    // Large print keeps the grid's capitals at 18 points or more and the words
    // at 16 or more for the largest grid it takes, with a list of 15 words.
    void largePrint()
    {
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        const int size = WorksheetPage::LargePrintMostCells;
        auto grid = Puzzle(size, size);
        for (const char* word : {"DRAGONFLY", "HERON", "KINGFISHER", "MAYFLY", "MOORHEN", "OTTER", "PIKE", "REED",
                                 "SWAN", "TADPOLE", "TOAD", "WATERBOATMAN"})
            grid->PlacedWords.Add(QLatin1String(word));
        WorksheetOptions options;
        options.LargePrint = true;
        const QString pdf =
            Print({{grid.get(), WorksheetPage(options, {}, false)}}, landscape, QPageSize::PageSizeId(paper));
        QVERIFY(!pdf.isEmpty());
        // pdftotext's box is 1.16 em high (gridFillsThePage).
        const double em = 1.16;
        int letters = 0;
        for (const PopplerTools::Word& word : PopplerTools::Words(pdf)) {
            if (word.Text.size() == 1 && word.Text.front().isUpper()) {
                QVERIFY2(word.Box.height() >= WorksheetPage::LargePrintLetterPt * em, qPrintable(word.Text));
                ++letters;
            } else if (grid->PlacedWords.Contains(word.Text)) {
                QVERIFY2(word.Box.height() >= WorksheetPage::LargePrintListPt * em, qPrintable(word.Text));
            }
        }
        QCOMPARE(letters, size * size);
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
        QVERIFY(!WorksheetPage(options, {0, 1}, false).Fits(*grid, writer));
        QCOMPARE(PrintJob(writer).Print(*grid, WorksheetPage(options, {0, 1}, false)), PrintJob::Outcome::DoesNotFit);
        options.PerPage = 1;
        QVERIFY(WorksheetPage(options, {0, 1}, false).Fits(*grid, writer));
    }
};

QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
