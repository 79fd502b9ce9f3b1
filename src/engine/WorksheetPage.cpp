#include "WorksheetPage.h"

#include "Direction.h"
#include "GridPainter.h"
#include "TWSGrid.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Lengths on paper, at the device's resolution.
struct Paper {
    double Dpi = 300;
    double Mm(double mm) const { return mm * Dpi / 25.4; }
    double Pt(double points) const { return points * Dpi / 72; }
};

constexpr double PageMarginMm = 15;
constexpr double PartGapMm = 12;     // between the puzzles that share a page
constexpr double LargestCellMm = 16; // a small grid is not blown up beyond this
constexpr double SmallestListPt = 7;

// The sheet's type: the family of the grid's letters, in points on Paper.
QFont SheetFont(const Paper& paper, double points, bool bold, bool italic = false)
{
    QFont font = GridStyle::WorksheetFont(1);
    font.setBold(bold);
    font.setItalic(italic);
    font.setPixelSize(std::max(1, qRound(paper.Pt(points))));
    return font;
}

// Where the words go: Columns columns of Rows rows from Left, the words
// running down the first column, then down the next.
struct WordColumns {
    QFont Font;
    int Columns = 0;
    int Rows = 0;
    double Left = 0;
    double Pitch = 0; // from one column to the next
    double LineHeight = 0;
    double Box = 0;    // side of the tick box; 0 without boxes
    double BoxGap = 0; // from the box to its word
    double Height() const { return Rows * LineHeight; }
};

// The words in as few rows as the width allows, the columns then balanced
// (15 words in 5 columns of 3 rather than 6 of 3 and a short one). Columns 0
// when not even one fits.
WordColumns LayOutWords(const QStringList& words, const QFont& font, bool boxes, const QRectF& part,
                        const QPaintDevice* device)
{
    WordColumns list;
    list.Font = font;
    const QFontMetricsF metrics(font, device);
    list.LineHeight = metrics.height() * 1.3;
    if (boxes) {
        list.Box = std::round(metrics.capHeight() * 1.1);
        list.BoxGap = metrics.horizontalAdvance(QLatin1Char(' ')) * 1.5;
    }
    double widest = 0;
    for (const QString& word : words)
        widest = std::max(widest, metrics.horizontalAdvance(word));
    const double item = list.Box + list.BoxGap + widest;
    const double gap = 3 * metrics.horizontalAdvance(QLatin1Char('M'));
    const auto count = static_cast<int>(words.size());
    if (count == 0 || item > part.width())
        return list;
    const int fitting = std::max(1, int((part.width() + gap) / (item + gap)));
    list.Rows = (count + std::min(fitting, count) - 1) / std::min(fitting, count);
    list.Columns = (count + list.Rows - 1) / list.Rows;
    list.Pitch = item + gap;
    // Centred by what is drawn: the last column ends with its own widest word.
    double lastWidest = 0;
    for (int i = (list.Columns - 1) * list.Rows; i < count; ++i)
        lastWidest = std::max(lastWidest, metrics.horizontalAdvance(words[i]));
    const double drawn = (list.Columns - 1) * list.Pitch + list.Box + list.BoxGap + lastWidest;
    list.Left = part.left() + (part.width() - drawn) / 2;
    return list;
}

// The largest cell, in whole device pixels, whose grid fits Width x Height and
// is no larger than Largest.
int LargestCell(const TWSGrid& grid, double width, double height, double largest)
{
    int cell = int(std::min({width / grid.GridWidth, height / grid.GridHeight, largest}));
    const auto fits = [&](int c) {
        const QSize size = GridStyle::WorksheetGeometry(c).Size(grid.GridWidth, grid.GridHeight);
        return size.width() <= width && size.height() <= height;
    };
    while (cell > 0 && !fits(cell))
        --cell;
    return cell;
}

void DrawTextAt(QPainter& painter, const QFont& font, QPointF baseline, const QString& text)
{
    painter.setFont(font);
    painter.drawText(baseline, text);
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
    DrawTextAt(painter, font, QPointF(x, baseline.y1()), name);
    painter.drawLine(QPointF(x + metrics.horizontalAdvance(name) + space, rule), QPointF(nameEnd, rule));
    DrawTextAt(painter, font, QPointF(dateAt, baseline.y1()), date);
    painter.drawLine(QPointF(dateAt + metrics.horizontalAdvance(date) + space, rule), QPointF(baseline.x2(), rule));
    painter.restore();
}

// The words down the list's columns from Top, each after its tick box.
void DrawWords(QPainter& painter, const QStringList& words, const WordColumns& list, double top, const Paper& sheet)
{
    const double ascent = QFontMetricsF(list.Font, painter.device()).ascent();
    const QPen text = painter.pen();
    const QPen box(Qt::black, std::max(1.0, sheet.Pt(0.7)));
    painter.setFont(list.Font);
    for (int index = 0; index < words.size(); ++index) {
        const double x = list.Left + (index / list.Rows) * list.Pitch;
        const double baseline = top + (index % list.Rows) * list.LineHeight + ascent;
        if (list.Box > 0) {
            painter.setPen(box);
            painter.drawRect(QRectF(x, baseline - list.Box, list.Box, list.Box));
            painter.setPen(text);
        }
        painter.drawText(QPointF(x + list.Box + list.BoxGap, baseline), words[index]);
    }
}

// The placed words as their lists wrote them.
QStringList WrittenWords(const TWSGrid& Grid)
{
    QStringList words;
    for (int i = 0; i < Grid.PlacedWords.Count(); ++i)
        words.append(Grid.WrittenWord(i));
    return words;
}

// The largest cell of a grid that leaves the list room below it in Room, and
// the list (in List); 0 when the list leaves no room at all.
int FitGridAndList(const TWSGrid& Grid, const QRectF& Room, double Scale, bool Boxes, const Paper& Sheet,
                   const QPaintDevice& Device, WordColumns& List)
{
    // The list's type gets smaller while the grid's letters, squeezed by the
    // list, would be smaller than the list's own; the grid then takes the room left.
    const QStringList words = WrittenWords(Grid);
    const double largest = Sheet.Mm(LargestCellMm * Scale);
    int cell = 0;
    for (double points = 13 * Scale;; points -= 0.5) {
        const QFont font = SheetFont(Sheet, std::max(points, SmallestListPt), false);
        List = LayOutWords(words, font, Boxes, Room, &Device);
        const double height = Room.height() - List.Height();
        cell =
            (words.isEmpty() || List.Columns > 0) && height > 0 ? LargestCell(Grid, Room.width(), height, largest) : 0;
        const bool crowded = cell * Grid.GridWidth < 0.95 * Room.width() && cell < largest - 1
                             && GridStyle::WorksheetLetterPixels(cell) < font.pixelSize();
        if (points <= SmallestListPt || (cell > 0 && !crowded))
            return cell;
    }
}

} // namespace

// Everything the puzzle's part of the page shows, placed in device pixels.
struct WorksheetPage::Measures {
    bool Fits = false;
    Paper Sheet;
    QRectF Part;
    QFont LabelFont, NameFont, TitleFont, DirectionsFont;
    double HeaderBaseline = 0; // of the label and the name line; 0 when there is neither
    double TitleBaseline = 0;  // 0 without a title
    QPoint GridOrigin;
    int Cell = 0;
    QString Directions;
    double DirectionsBaseline = 0;
    double ListTop = 0;
    WordColumns List;
};

WorksheetPage::WorksheetPage(WorksheetOptions Options, int Slot, int Number, bool AnswerKey)
    : Options(Options), Slot(Slot), Number(Number), AnswerKey(AnswerKey)
{
}

QString WorksheetPage::Label() const
{
    const QString number = Number > 0 ? QStringLiteral("Puzzle %1").arg(Number) : QString();
    if (!AnswerKey)
        return number;
    return number.isEmpty() ? QStringLiteral("Answer key") : QStringLiteral("Answer key \u2013 %1").arg(number);
}

QString WorksheetPage::DirectionsText(std::uint8_t AllowedDirections)
{
    // Reading order first: forwards, down, the diagonals that go forwards, then backwards.
    static const std::array<std::pair<Direction, const char*>, DirectionCount> phrases{{
        {Direction::E, "left to right"},
        {Direction::S, "top to bottom"},
        {Direction::SE, "diagonally down to the right"},
        {Direction::NE, "diagonally up to the right"},
        {Direction::W, "right to left"},
        {Direction::N, "bottom to top"},
        {Direction::SW, "diagonally down to the left"},
        {Direction::NW, "diagonally up to the left"},
    }};
    QStringList allowed;
    QStringList barred;
    for (const auto& [direction, phrase] : phrases)
        (AllowedDirections & (1u << DirectionIndex(direction)) ? allowed : barred).append(QLatin1String(phrase));
    const auto joined = [](const QStringList& items) {
        return items.size() == 1
                   ? items.front()
                   : items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.back();
    };
    if (allowed.isEmpty() || barred.isEmpty())
        return {};
    // Five or more allowed: the few that are not are shorter to name.
    if (allowed.size() > 4)
        return QStringLiteral("Words run in every direction except %1.").arg(joined(barred));
    return QStringLiteral("Words run %1.").arg(joined(allowed));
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
    const QPointF offset((Slot % across) * (part.width() + gap), (Slot / across) * (part.height() + gap));
    return QRectF(page.topLeft() + offset, part);
}

WorksheetPage::Measures WorksheetPage::Measure(const TWSGrid& Grid, const QPagedPaintDevice& Device) const
{
    Measures m;
    m.Sheet.Dpi = Device.logicalDpiY();
    m.Part = PartOfPage(Device);
    // Shared pages take smaller type.
    const double scale = Options.PerPage == 1 ? 1.0 : 0.75;
    m.LabelFont = SheetFont(m.Sheet, 11 * scale, true);
    m.NameFont = SheetFont(m.Sheet, 11 * scale, false);
    m.TitleFont = SheetFont(m.Sheet, 22 * scale, true);
    m.DirectionsFont = SheetFont(m.Sheet, 10 * scale, false, true);
    const QFontMetricsF title(m.TitleFont, &Device);
    const QFontMetricsF directions(m.DirectionsFont, &Device);
    const double line = QFontMetricsF(m.LabelFont, &Device).height();

    double y = m.Part.top();
    if (!Label().isEmpty() || (Options.NameLine && !AnswerKey)) {
        m.HeaderBaseline = y + QFontMetricsF(m.LabelFont, &Device).ascent();
        y += line * 2;
    }
    if (!Grid.Title.isEmpty()) {
        m.TitleBaseline = y + title.ascent();
        y += title.height() + 0.5 * line;
    }
    const double gridTop = y;
    m.Directions = DirectionsText(Grid.AllowedDirections);
    // Below the grid: a gap, the directions line and a gap, the list.
    const double directionsHeight = m.Directions.isEmpty() ? 0 : directions.height() + 0.4 * line;
    const QRectF room(m.Part.left(), gridTop, m.Part.width(), m.Part.bottom() - gridTop - line - directionsHeight);
    m.Cell = FitGridAndList(Grid, room, scale, !AnswerKey, m.Sheet, Device, m.List);
    m.Fits = m.Cell > 0;
    if (!m.Fits)
        return m;

    const QSize gridSize = GridStyle::WorksheetGeometry(m.Cell).Size(Grid.GridWidth, Grid.GridHeight);
    m.GridOrigin = QPoint(qRound(m.Part.left() + (m.Part.width() - gridSize.width()) / 2), qRound(gridTop));
    y = gridTop + gridSize.height() + line;
    if (!m.Directions.isEmpty())
        m.DirectionsBaseline = y + directions.ascent();
    m.ListTop = y + directionsHeight;
    return m;
}

bool WorksheetPage::Fits(const TWSGrid& Grid, const QPagedPaintDevice& Device) const
{
    return Measure(Grid, Device).Fits;
}

bool WorksheetPage::Print(TWSGrid& Grid, QPainter& Painter, QPagedPaintDevice& Device) const
{
    const Measures m = Measure(Grid, Device);
    if (!m.Fits)
        return false;
    const QRectF& part = m.Part;
    Painter.setPen(Qt::black);
    // The label at the left, the name and date lines filling the rest of the row.
    if (m.HeaderBaseline > 0) {
        double x = part.left();
        if (const QString label = Label(); !label.isEmpty()) {
            DrawTextAt(Painter, m.LabelFont, QPointF(x, m.HeaderBaseline), label);
            x += QFontMetricsF(m.LabelFont, &Device).horizontalAdvance(label + QStringLiteral("    "));
        }
        if (Options.NameLine && !AnswerKey)
            DrawNameLine(Painter, m.NameFont, QLineF(x, m.HeaderBaseline, part.right(), m.HeaderBaseline), m.Sheet);
    }
    const auto centred = [&](const QFont& font, double baseline, const QString& text) {
        const double width = QFontMetricsF(font, &Device).horizontalAdvance(text);
        DrawTextAt(Painter, font, QPointF(part.center().x() - width / 2, baseline), text);
    };
    if (m.TitleBaseline > 0)
        centred(m.TitleFont, m.TitleBaseline, Grid.Title);
    GridPainter(Grid, GridStyle::Worksheet(m.Cell, AnswerKey), Painter, m.GridOrigin).DrawGrid();
    Painter.setPen(Qt::black);
    if (m.DirectionsBaseline > 0)
        centred(m.DirectionsFont, m.DirectionsBaseline, m.Directions);
    DrawWords(Painter, WrittenWords(Grid), m.List, m.ListTop, m.Sheet);
    return true;
}
