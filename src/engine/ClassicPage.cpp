#include "ClassicPage.h"

#include "GridPainter.h"
#include "LanguageProfile.h"
#include "TWSGrid.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// The two fonts carry no colour of their own; on paper their text is black,
// whatever colours the desktop uses.
const QColor FontColor = Qt::black;

// Where the placed words go: Columns columns of pitch Pitch from Left, Rows
// rows, the words running down the first column, then down the next.
struct WordListLayout {
    int Columns = 0;
    int Rows = 0;
    int Pitch = 0;
    int Widest = 0; // the widest word's advance
    int Left = 0;
    int LineHeight = 0;
};

WordListLayout LayOutWordList(const QStringList& words, const QFontMetrics& metrics, int printableWidth, int pageWidth)
{
    WordListLayout layout;
    int widest = 0;
    for (const QString& word : words)
        widest = std::max(widest, metrics.horizontalAdvance(word));
    layout.LineHeight = words.isEmpty() ? 0 : metrics.height();
    const int gap = 2 * TWSGrid::MeasureCharCell(metrics).width();
    layout.Widest = widest;
    layout.Pitch = widest + gap;
    layout.Columns = layout.Pitch > 0 ? std::max(0, printableWidth / layout.Pitch) : 0;
    const auto count = static_cast<int>(words.size());
    if (count <= layout.Columns)
        layout.Rows = 1;
    else if (layout.Columns > 0)
        layout.Rows = count / layout.Columns + (count % layout.Columns != 0 ? 1 : 0);
    // The block of columns, without the gap after the last, is centred on the page.
    layout.Left = (pageWidth - (layout.Pitch * layout.Columns - gap)) / 2;
    return layout;
}

// A page that starts with the title and its empty line must leave room for one
// more line, or every new page would at once break to the next one; and a line
// taller than the page can never be placed. Such a layout is refused.
bool LineFitsPage(int lineHeight, int areaHeight, bool titleOnEachPage)
{
    return (titleOnEachPage ? 3 * lineHeight : lineHeight) <= areaHeight;
}

// A page rectangle in printer pixels; Right and Bottom are exclusive.
struct PrintRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The line and page rules of one puzzle on a painter that is active on its
// device, and where on the page the printing has got to.
class PageWriter
{
public:
    PageWriter(const TWSGrid& grid, QPainter& painter, QPagedPaintDevice& device, const PrintRect& area,
               bool titleOnEachPage, int lineHeight)
        : Grid(grid), Painter(painter), Device(device), PrintArea(area), PrintTitleOnEachPage(titleOnEachPage),
          PrintLineHeight(lineHeight)
    {
    }

    // Text is placed by the top-left corner of its line, like a printer canvas.
    void DrawText(int x, int y, const QString& text) { Painter.drawText(x, y + Painter.fontMetrics().ascent(), text); }

    void SetFont(const QFont& font, const QColor& color)
    {
        Painter.setFont(font);
        Painter.setPen(color);
        SectionColor = color;
    }

    // False when the device could not start a new page.
    bool PrintNextLine()
    {
        PrintY += PrintLineHeight;
        if (PrintY + PrintLineHeight <= PrintArea.Bottom)
            return true;
        return Device.newPage() && PrintPageTop();
    }

    // The title goes on every page in the font of the moment.
    bool PrintPageTop()
    {
        PrintY = PrintArea.Top;
        if (!PrintTitleOnEachPage)
            return true;
        const PrintRect& area = PrintArea;
        Painter.save();
        Painter.setPen(SectionColor);
        Painter.setClipRect(QRect(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top));
        DrawText((Device.width() - Painter.fontMetrics().horizontalAdvance(Grid.Title)) / 2, PrintY, Grid.Title);
        Painter.restore();
        return PrintNextLine() && PrintNextLine();
    }

    // Rows of cells from the left margin, drawn in Style (a GridStyle::Printed);
    // columns whose right edge passes the right margin are left out.
    bool PrintLetterGrid(const GridStyle& style)
    {
        SetFont(style.Font, *style.Letters);
        const int cell = style.Geometry.CellSize;
        PrintLineHeight = cell;
        const int left = PrintArea.Left;
        const int columns = std::max(0, PrintArea.Right - left) / cell;
        for (int row = 0; row < Grid.GridHeight; ++row) {
            // The row's top at PrintY: a page break can fall between any two rows.
            const QPoint origin(left, PrintY - row * cell);
            if (columns > 0)
                GridPainter(Grid, style, Painter, origin).DrawCells(0, row, columns - 1, row);
            if (!PrintNextLine())
                return false;
        }
        return true;
    }

    // A right-to-left language's list runs from the right, each word ending at its column's right edge.
    bool PrintWordList(const QFont& font, const WordListLayout& list)
    {
        SetFont(font, FontColor);
        PrintLineHeight = list.LineHeight;
        const int count = Grid.PlacedWords.Count();
        const bool rightToLeft = Grid.Profile().RightToLeft();
        for (int row = 0; row < list.Rows; ++row) {
            for (int col = 0; col < list.Columns; ++col) {
                const int index = col * list.Rows + row;
                if (index >= count)
                    continue;
                const QString& word = Grid.PlacedWords[index];
                const int x = rightToLeft ? list.Left + (list.Columns - 1 - col) * list.Pitch + list.Widest
                                                - Painter.fontMetrics().horizontalAdvance(word)
                                          : list.Left + col * list.Pitch;
                DrawText(x, PrintY, word);
            }
            if (row < list.Rows - 1 && !PrintNextLine())
                return false;
        }
        return true;
    }

private:
    const TWSGrid& Grid;
    QPainter& Painter;
    QPagedPaintDevice& Device;
    QColor SectionColor = FontColor;
    const PrintRect PrintArea;
    const bool PrintTitleOnEachPage;
    int PrintLineHeight; // of the section being printed
    int PrintY = 0;      // the top of the line being printed
};

} // namespace

// Everything the page's layout depends on, measured at the device's resolution,
// where the fonts keep their point size.
struct ClassicPage::Measures {
    PrintRect Area;
    int ListLineHeight = 0;
    int Cell = 0; // side of a grid cell
    WordListLayout List;
};

ClassicPage::Measures ClassicPage::Measure(const TWSGrid& Grid, const QPagedPaintDevice& Device) const
{
    Measures measures;
    const int pageWidth = Device.width();
    measures.Area = {Options.MarginLeft, Options.MarginTop, pageWidth - Options.MarginRight,
                     Device.height() - Options.MarginBottom};
    const QFontMetrics listMetrics(Options.ListFont, &Device);
    measures.ListLineHeight = listMetrics.height();
    measures.Cell = TWSGrid::CharCellSide(QFontMetrics(Options.GridFont, &Device), Grid.Alphabet.Extra());
    const int printableWidth = pageWidth - Options.MarginLeft - Options.MarginRight;
    measures.List = LayOutWordList(Grid.PlacedWords.Items(), listMetrics, printableWidth, pageWidth);
    return measures;
}

bool ClassicPage::Fits(const TWSGrid& Grid, const QPagedPaintDevice& Device) const
{
    const Measures measures = Measure(Grid, Device);
    const int areaHeight = measures.Area.Bottom - measures.Area.Top;
    if (Options.PrintTitle && !LineFitsPage(measures.ListLineHeight, areaHeight, true))
        return false;
    if (Options.PrintGrid && !LineFitsPage(measures.Cell, areaHeight, Options.PrintTitle))
        return false;
    const bool listHasWords = Options.PrintWordList && !Grid.PlacedWords.IsEmpty();
    return !listHasWords
           || (measures.List.Columns >= 1 && LineFitsPage(measures.List.LineHeight, areaHeight, Options.PrintTitle));
}

bool ClassicPage::Print(const TWSGrid& Grid, QPainter& Painter, QPagedPaintDevice& Device) const
{
    const Measures measures = Measure(Grid, Device);
    PageWriter page(Grid, Painter, Device, measures.Area, Options.PrintTitle, measures.ListLineHeight);

    page.SetFont(Options.ListFont, FontColor);
    bool ok = page.PrintPageTop();

    // Two empty lines of cell height separate the grid from the list.
    if (ok && Options.PrintGrid) {
        const std::optional<QColor> highlighted =
            Options.PrintHighlighted ? std::optional(ToQColor(Options.HighlightColor)) : std::nullopt;
        ok = page.PrintLetterGrid(
                 GridStyle::Printed(Options.GridFont, measures.Cell, ToQColor(Options.LetterColor), highlighted))
             && (!Options.PrintWordList || (page.PrintNextLine() && page.PrintNextLine()));
    }
    if (ok && Options.PrintWordList)
        ok = page.PrintWordList(Options.ListFont, measures.List);
    return ok;
}
