#include "WorksheetPage.h"

#include "Direction.h"
#include "GridPainter.h"
#include "LanguageProfile.h"
#include "TWSGrid.h"
#include "WorksheetExtras.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace {

// Lengths on paper, at the device's resolution.
struct Paper {
    double Dpi = 300;
    double Mm(double mm) const { return mm * Dpi / 25.4; }
    double Pt(double points) const { return points * Dpi / 72; }
};

constexpr double PageMarginMm = 15;
constexpr double PartGapMm = 12; // between the puzzles that share a page
constexpr double FootPt = 9;

// The sizes of a sheet's type in points, and its largest cell.
struct TypeSizes {
    double Label = 0; // the puzzle's number and the name line
    double Title = 0;
    double Directions = 0;
    double LargestList = 0; // the list's type starts at this size
    double SmallestList = 0;
    double LeastLetters = 0;  // the grid's letters are no smaller; 0: any size
    double LargestCellMm = 0; // a small grid is not blown up beyond this
};

TypeSizes SizesFor(const WorksheetOptions& options)
{
    if (options.LargePrint)
        return {14, 28, 16, 18, WorksheetPage::LargePrintListPt, WorksheetPage::LargePrintLetterPt, 16};
    // Shared pages take smaller type.
    const double scale = options.PerPage == 1 ? 1.0 : 0.75;
    return {11 * scale, 22 * scale, 10 * scale, 13 * scale, 7, 0, 16 * scale};
}

// The sheet's type: the family of the grid's letters, in points on Paper.
QFont SheetFont(const Paper& paper, double points, bool bold, bool italic = false)
{
    QFont font = GridStyle::WorksheetFont(1);
    font.setBold(bold);
    font.setItalic(italic);
    font.setPixelSize(std::max(1, qRound(paper.Pt(points))));
    return font;
}

// Lays the layout's text out in lines centred in Width, broken between words,
// or inside a word too long for a line; returns the lines' height.
double LayOutCentred(QTextLayout& layout, double width)
{
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

// The height Text takes centred in lines no wider than Width.
double CentredHeight(const QString& text, const QFont& font, double width, const QPaintDevice* device)
{
    QTextLayout layout(text, font, device);
    return LayOutCentred(layout, width);
}

void DrawCentred(QPainter& painter, const QString& text, const QFont& font, const QRectF& box)
{
    QTextLayout layout(text, font, painter.device());
    LayOutCentred(layout, box.width());
    layout.draw(&painter, box.topLeft());
}

// One word of the list: as its list wrote it, and whether the key ticks it.
struct BankWord {
    QString Text;
    bool Ticked = false;
};

// Where the words go: Columns columns of Rows rows from Left, the words
// running down the first column, then down the next.
struct WordColumns {
    QFont Font;
    int Columns = 0;
    int Rows = 0;
    double Left = 0;
    double LineHeight = 0;
    double Box = 0;               // side of the tick box
    double BoxGap = 0;            // from the box to its word
    double Gap = 0;               // between columns
    std::vector<double> Advances; // of each word
    double Widest = 0;            // the widest word's advance
    double Drawn = 0;             // from the first box to the end of the last column's widest word
    double Item() const { return Box + BoxGap + Widest; }
    double Pitch() const { return Item() + Gap; } // from one column to the next
    double Height() const { return Rows * LineHeight; }
};

// The list's measures in each size of type asked for, not yet cut into
// columns. Measuring a text shapes it, and the grid is fitted to the list in
// the same sizes twice, once with the list below it and once beside it.
class ListSizes
{
public:
    ListSizes(const std::vector<BankWord>& words, const Paper& sheet, const QPaintDevice& device)
        : Words(words), Sheet(sheet), Device(device)
    {
    }

    const WordColumns& At(double points)
    {
        const QFont font = SheetFont(Sheet, points, false);
        const auto known = Measured.find(font.pixelSize());
        if (known != Measured.end())
            return known->second;
        WordColumns& list = Measured[font.pixelSize()];
        list.Font = font;
        const QFontMetricsF metrics(font, &Device);
        list.LineHeight = metrics.height() * 1.3;
        list.Box = std::round(metrics.capHeight() * 1.1);
        list.BoxGap = metrics.horizontalAdvance(QLatin1Char(' ')) * 1.5;
        list.Gap = 3 * metrics.horizontalAdvance(QLatin1Char('M'));
        for (const BankWord& word : Words) {
            list.Advances.push_back(metrics.horizontalAdvance(word.Text));
            list.Widest = std::max(list.Widest, list.Advances.back());
        }
        return list;
    }

private:
    const std::vector<BankWord>& Words;
    const Paper& Sheet;
    const QPaintDevice& Device;
    std::map<int, WordColumns> Measured; // by the font's pixel size
};

// Cuts the list into as few rows as Columns columns allow, the columns then
// balanced (15 words in 5 columns of 3 rather than 6 of 3 and a short one).
void SetColumns(WordColumns& list, int columns)
{
    const auto count = static_cast<int>(list.Advances.size());
    list.Rows = (count + columns - 1) / columns;
    list.Columns = (count + list.Rows - 1) / list.Rows;
    // The last column ends with its own widest word.
    const auto lastColumn = list.Advances.cbegin() + (list.Columns - 1) * list.Rows;
    const double lastWidest = *std::max_element(lastColumn, list.Advances.cend());
    list.Drawn = (list.Columns - 1) * list.Pitch() + list.Box + list.BoxGap + lastWidest;
}

// The largest cell, in whole device pixels, whose grid fits Room and is no
// larger than Largest.
int LargestCell(const TWSGrid& grid, const QSizeF& room, double largest, const Paper& sheet)
{
    if (room.width() <= 0 || room.height() <= 0)
        return 0;
    int cell = int(std::min({room.width() / grid.GridWidth, room.height() / grid.GridHeight, largest}));
    const auto fits = [&](int c) {
        const QSize size = GridStyle::WorksheetOnPaperGeometry(c, int(sheet.Dpi)).Size(grid.GridWidth, grid.GridHeight);
        return size.width() <= room.width() && size.height() <= room.height();
    };
    while (cell > 0 && !fits(cell))
        --cell;
    return cell;
}

// The grid's cell and its list, below the grid or beside it; Cell 0 when the
// list leaves no room.
struct Fitting {
    int Cell = 0;
    bool Beside = false;
    WordColumns List;
};

// The list cut into columns below or beside the grid in Body, and the room it
// leaves the grid; an empty room when not even one column fits. Below, the
// list is Gap under the grid; beside, its column gap to the right of it.
QSizeF ArrangeList(WordColumns& list, bool beside, const QRectF& body, double gap)
{
    const auto count = static_cast<int>(list.Advances.size());
    if (count == 0)
        return body.size();
    int columns = 0;
    if (beside) {
        const int rows = std::min(count, int(body.height() / list.LineHeight));
        columns = rows > 0 ? (count + rows - 1) / rows : 0;
    } else if (list.Item() <= body.width()) {
        columns = std::min(count, std::max(1, int((body.width() + list.Gap) / list.Pitch())));
    }
    if (columns == 0)
        return {};
    SetColumns(list, columns);
    return beside ? QSizeF(body.width() - list.Drawn - list.Gap, body.height())
                  : QSizeF(body.width(), body.height() - list.Height() - gap);
}

// The largest grid the list leaves room for in Body, with the list below it or
// beside it. The list's type gets smaller while the grid's letters, squeezed
// by the list, would be smaller than the list's own; the grid then takes the
// room left.
Fitting FitGridAndList(const TWSGrid& grid, ListSizes& list, const QRectF& body, bool beside, double gap,
                       const TypeSizes& sizes, const Paper& sheet)
{
    const double largest = sheet.Mm(sizes.LargestCellMm);
    Fitting fit;
    fit.Beside = beside;
    for (double points = sizes.LargestList;; points -= 0.5) {
        fit.List = list.At(std::max(points, sizes.SmallestList));
        const QFont& font = fit.List.Font;
        fit.Cell = LargestCell(grid, ArrangeList(fit.List, beside, body, gap), largest, sheet);
        // Squeezed: the grid falls short of the body along the side the list leaves it.
        const QSize size =
            GridStyle::WorksheetOnPaperGeometry(fit.Cell, int(sheet.Dpi)).Size(grid.GridWidth, grid.GridHeight);
        const bool squeezed = beside ? size.height() < 0.95 * body.height() : size.width() < 0.95 * body.width();
        const bool crowded =
            squeezed && fit.Cell < largest - 1 && GridStyle::WorksheetOnPaperLetterPixels(fit.Cell) < font.pixelSize();
        if (points <= sizes.SmallestList || (fit.Cell > 0 && !crowded))
            return fit;
    }
}

// "Name" and "Date", each followed by a line to write on, along Baseline.
void DrawNameLine(QPainter& painter, const QFont& font, const QLineF& baseline, const Paper& sheet)
{
    const QFontMetricsF metrics(font, painter.device());
    const QString name = QStringLiteral("Name");
    const QString date = QStringLiteral("Date");
    const double space = metrics.horizontalAdvance(QLatin1Char(' '));
    const double rule = baseline.y1() + metrics.descent() / 2;
    const double x = baseline.x1();
    // Two thirds of the lines' length for the name, a third for the date.
    const double lines = baseline.x2() - x - metrics.horizontalAdvance(name + date) - 6 * space;
    const double nameEnd = x + metrics.horizontalAdvance(name) + space + 0.68 * lines;
    const double dateAt = nameEnd + 3 * space;
    painter.save();
    painter.setPen(QPen(Qt::black, sheet.Pt(0.6)));
    painter.setFont(font);
    painter.drawText(QPointF(x, baseline.y1()), name);
    painter.drawLine(QPointF(x + metrics.horizontalAdvance(name) + space, rule), QPointF(nameEnd, rule));
    painter.drawText(QPointF(dateAt, baseline.y1()), date);
    painter.drawLine(QPointF(dateAt + metrics.horizontalAdvance(date) + space, rule), QPointF(baseline.x2(), rule));
    painter.restore();
}

// A tick filling most of Box, as a marker pen draws it.
void DrawTick(QPainter& painter, const QRectF& box, const Paper& sheet)
{
    QPainterPath tick(box.topLeft() + QPointF(0.18 * box.width(), 0.55 * box.height()));
    tick.lineTo(box.topLeft() + QPointF(0.42 * box.width(), 0.8 * box.height()));
    tick.lineTo(box.topLeft() + QPointF(0.88 * box.width(), 0.12 * box.height()));
    painter.strokePath(
        tick, QPen(Qt::black, std::max(sheet.Pt(1.2), 0.14 * box.width()), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// The words down the list's columns from Top, each after its tick box; for a
// right-to-left language the columns run from the right, each word before
// its box.
void DrawWords(QPainter& painter, const std::vector<BankWord>& words, const WordColumns& list, double top,
               const Paper& sheet, bool rightToLeft)
{
    const double ascent = QFontMetricsF(list.Font, painter.device()).ascent();
    const QPen text = painter.pen();
    const QPen box(Qt::black, std::max(1.0, sheet.Pt(0.7)));
    painter.setFont(list.Font);
    for (std::size_t index = 0; index < words.size(); ++index) {
        const double column = double(int(index) / list.Rows) * list.Pitch();
        const double x = rightToLeft ? list.Left + list.Drawn - column - list.Box : list.Left + column;
        const double baseline = top + (int(index) % list.Rows) * list.LineHeight + ascent;
        const QRectF boxRect(x, baseline - list.Box, list.Box, list.Box);
        painter.setPen(box);
        painter.drawRect(boxRect);
        if (words[index].Ticked)
            DrawTick(painter, boxRect, sheet);
        painter.setPen(text);
        const double textAt = rightToLeft ? x - list.BoxGap - list.Advances[index] : x + list.Box + list.BoxGap;
        painter.drawText(QPointF(textAt, baseline), words[index].Text);
    }
}

} // namespace

// Everything the puzzle's part of the page shows, placed in device pixels.
// Where things lie does not depend on whether the page is the answer key.
struct WorksheetPage::Measures {
    bool Fits = false;
    Paper Sheet;
    QRectF Part;
    QFont LabelFont, TitleFont, DirectionsFont;
    double HeaderBaseline = 0; // of the label and the name line
    QString Title;
    QRectF TitleBox; // empty without a title
    QString Directions;
    QRectF DirectionsBox; // empty without a sentence
    QPoint GridOrigin;
    int Cell = 0;
    double ListTop = 0;
    WordColumns List;
    std::vector<BankWord> Words;
    std::optional<WorksheetExtras> Extras; // the message's and secret words' lines at the foot of the part
};

WorksheetPage::WorksheetPage(WorksheetOptions Options, SheetPlace Place, bool AnswerKey)
    : Options(std::move(Options)), Place(Place), AnswerKey(AnswerKey)
{
}

QString WorksheetPage::LargePrintRefusal(QSize Cells)
{
    if (Cells.width() <= LargePrintMostCells && Cells.height() <= LargePrintMostCells)
        return {};
    return QStringLiteral("the grid is %1 x %2 cells; large print takes grids of up to %3 x %3.")
        .arg(Cells.width())
        .arg(Cells.height())
        .arg(LargePrintMostCells);
}

QString WorksheetPage::Label() const
{
    const QString number = Place.Number > 0 ? QStringLiteral("Puzzle %1").arg(Place.Number) : QString();
    if (!AnswerKey)
        return number;
    return number.isEmpty() ? QStringLiteral("Answer key") : QStringLiteral("Answer key \u2013 %1").arg(number);
}

QRectF WorksheetPage::PartOfPage(const QPagedPaintDevice& Device) const
{
    const Paper Sheet{double(Device.logicalDpiY())};
    // The page inside its margins, cut into halves along its long side or into quarters.
    const double margin = Sheet.Mm(PageMarginMm);
    const QRectF page(margin, margin, Device.width() - 2 * margin, Device.height() - 2 * margin);
    const double gap = Sheet.Mm(PartGapMm);
    const bool tall = page.height() >= page.width();
    const int across = Options.PerPage == 4 || (Options.PerPage == 2 && !tall) ? 2 : 1;
    const int down = Options.PerPage / across;
    const QSizeF part((page.width() - (across - 1) * gap) / across, (page.height() - (down - 1) * gap) / down);
    const QPointF offset((Place.Slot % across) * (part.width() + gap), (Place.Slot / across) * (part.height() + gap));
    return QRectF(page.topLeft() + offset, part);
}

WorksheetPage::Measures WorksheetPage::Measure(const TWSGrid& Grid, const QPagedPaintDevice& Device) const
{
    Measures m;
    m.Sheet.Dpi = Device.logicalDpiY();
    m.Part = PartOfPage(Device);
    const TypeSizes sizes = SizesFor(Options);
    m.LabelFont = SheetFont(m.Sheet, sizes.Label, true);
    m.TitleFont = SheetFont(m.Sheet, sizes.Title, true);
    m.DirectionsFont = SheetFont(m.Sheet, sizes.Directions, false, true);
    const double line = QFontMetricsF(m.LabelFont, &Device).height();
    for (int i = 0; i < Grid.PlacedWords.Count(); ++i)
        m.Words.push_back({Grid.WrittenWord(i), AnswerKey && Grid.PlacedWordMarked(i) && Grid.PlacedWordInGrid(i)});

    // The header's row is kept on every page, so that a key's grid lies where its puzzle's does.
    double y = m.Part.top();
    m.HeaderBaseline = y + QFontMetricsF(m.LabelFont, &Device).ascent();
    y += line * 2;
    m.Title = Options.Title.value_or(Grid.Title);
    if (!m.Title.isEmpty()) {
        m.TitleBox =
            QRectF(m.Part.left(), y, m.Part.width(), CentredHeight(m.Title, m.TitleFont, m.Part.width(), &Device));
        y = m.TitleBox.bottom() + 0.5 * line;
    }
    m.Directions = WorksheetExtras::Sentence(Grid);
    if (!m.Directions.isEmpty()) {
        m.DirectionsBox = QRectF(m.Part.left(), y, m.Part.width(),
                                 CentredHeight(m.Directions, m.DirectionsFont, m.Part.width(), &Device));
        y = m.DirectionsBox.bottom() + 0.6 * line;
    }

    m.Extras.emplace(Grid, AnswerKey, SheetFont(m.Sheet, sizes.Label, false), Device, m.Part.width());
    const double extrasRoom = m.Extras->Height() > 0 ? m.Extras->Height() + line : 0;
    const QRectF body(m.Part.left(), y, m.Part.width(), m.Part.bottom() - y - extrasRoom);
    ListSizes list(m.Words, m.Sheet, Device);
    const Fitting below = FitGridAndList(Grid, list, body, false, line, sizes, m.Sheet);
    const Fitting beside = FitGridAndList(Grid, list, body, true, line, sizes, m.Sheet);
    const Fitting& fit = beside.Cell > below.Cell ? beside : below;
    m.Cell = fit.Cell;
    m.List = fit.List;
    m.Fits = m.Cell > 0 && GridStyle::WorksheetOnPaperLetterPixels(m.Cell) >= qRound(m.Sheet.Pt(sizes.LeastLetters));
    if (!m.Fits)
        return m;

    const QSize gridSize =
        GridStyle::WorksheetOnPaperGeometry(m.Cell, int(m.Sheet.Dpi)).Size(Grid.GridWidth, Grid.GridHeight);
    if (fit.Beside) {
        // The grid and the list beside it centred together.
        const double left = m.Part.left() + (m.Part.width() - gridSize.width() - m.List.Gap - m.List.Drawn) / 2;
        m.GridOrigin = QPoint(qRound(left), qRound(body.top()));
        m.List.Left = m.GridOrigin.x() + gridSize.width() + m.List.Gap;
        m.ListTop = body.top();
    } else {
        m.GridOrigin = QPoint(qRound(m.Part.left() + (m.Part.width() - gridSize.width()) / 2), qRound(body.top()));
        m.List.Left = m.Part.left() + (m.Part.width() - m.List.Drawn) / 2;
        m.ListTop = m.GridOrigin.y() + gridSize.height() + line;
    }
    return m;
}

bool WorksheetPage::Fits(const TWSGrid& Grid, const QPagedPaintDevice& Device) const
{
    return Measure(Grid, Device).Fits;
}

void WorksheetPage::DrawFoot(QPainter& Painter, const QPagedPaintDevice& Device) const
{
    const Paper sheet{double(Device.logicalDpiY())};
    const QFont font = SheetFont(sheet, FootPt, false);
    const QFontMetricsF metrics(font, &Device);
    const double margin = sheet.Mm(PageMarginMm);
    const double baseline = Device.height() - margin / 2;
    const double right = Device.width() - margin;
    Painter.setFont(font);
    double pageNumberWidth = 0;
    if (Place.Pages > 1) {
        const QString pageNumber = QStringLiteral("Page %1 of %2").arg(Place.Page).arg(Place.Pages);
        pageNumberWidth = metrics.horizontalAdvance(pageNumber);
        Painter.drawText(QPointF(right - pageNumberWidth, baseline), pageNumber);
    }
    if (!Options.Footer.isEmpty()) {
        const double room = right - margin - pageNumberWidth - 4 * metrics.horizontalAdvance(QLatin1Char(' '));
        Painter.drawText(QPointF(margin, baseline), metrics.elidedText(Options.Footer, Qt::ElideRight, room));
    }
}

bool WorksheetPage::Print(const TWSGrid& Grid, QPainter& Painter, QPagedPaintDevice& Device) const
{
    const Measures m = Measure(Grid, Device);
    if (!m.Fits)
        return false;
    const QRectF& part = m.Part;
    Painter.setPen(Qt::black);
    if (StartsPage())
        DrawFoot(Painter, Device);
    // The label at the left, the name and date lines filling the rest of the row.
    double x = part.left();
    if (const QString label = Label(); !label.isEmpty()) {
        Painter.setFont(m.LabelFont);
        Painter.drawText(QPointF(x, m.HeaderBaseline), label);
        x += QFontMetricsF(m.LabelFont, &Device).horizontalAdvance(label + QStringLiteral("    "));
    }
    if (Options.NameLine && !AnswerKey) {
        const QFont nameFont = SheetFont(m.Sheet, SizesFor(Options).Label, false);
        DrawNameLine(Painter, nameFont, QLineF(x, m.HeaderBaseline, part.right(), m.HeaderBaseline), m.Sheet);
    }
    if (!m.TitleBox.isEmpty())
        DrawCentred(Painter, m.Title, m.TitleFont, m.TitleBox);
    if (!m.DirectionsBox.isEmpty())
        DrawCentred(Painter, m.Directions, m.DirectionsFont, m.DirectionsBox);
    const GridStyle style = GridStyle::WorksheetOnPaper(m.Cell, int(m.Sheet.Dpi), AnswerKey);
    GridPainter(Grid, style, Painter, m.GridOrigin).DrawGrid();
    const double markLine = m.Sheet.Pt(0.8);
    if (AnswerKey)
        WorksheetExtras::DrawKeyMarks(Painter, Grid, style.Geometry, m.GridOrigin, markLine);
    Painter.setPen(Qt::black);
    DrawWords(Painter, m.Words, m.List, m.ListTop, m.Sheet, Grid.Profile().RightToLeft());
    m.Extras->Draw(Painter, QPointF(part.left(), part.bottom() - m.Extras->Height()), markLine);
    return true;
}
