#include "TWSGrid.h"

#include "BusyCursor.h"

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

// One print job on a device whose painter has begun: the line and page rules,
// with the running state kept in the grid's printing fields.
class PuzzlePrintJob
{
public:
    PuzzlePrintJob(TWSGrid& grid, QPainter& painter, QPagedPaintDevice& device)
        : Grid(grid), Painter(painter), Device(device)
    {
    }

    // Text is placed by the top-left corner of its line, like a printer canvas.
    void DrawText(int x, int y, const QString& text)
    {
        Painter.drawText(x, y + Painter.fontMetrics().ascent(), text);
    }

    void SetFont(const QFont& font, const QColor& color)
    {
        Painter.setFont(font);
        SetColor(color);
        SectionColor = color;
    }

    void SetColor(const QColor& color) { Painter.setPen(color); }

    // False when the device could not start a new page.
    bool PrintNextLine()
    {
        Grid.PrintY += Grid.PrintLineHeight;
        if (Grid.PrintY + Grid.PrintLineHeight <= Grid.PrintArea.Bottom)
            return true;
        return Device.newPage() && PrintPageTop();
    }

    // The title goes on every page in the font of the moment.
    bool PrintPageTop()
    {
        Grid.PrintY = Grid.PrintArea.Top;
        if (!Grid.PrintTitleOnEachPage)
            return true;
        const PrintRect& area = Grid.PrintArea;
        Painter.save();
        Painter.setPen(SectionColor);
        Painter.setClipRect(QRect(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top));
        DrawText((Device.width() - Painter.fontMetrics().horizontalAdvance(Grid.Title)) / 2, Grid.PrintY, Grid.Title);
        Painter.restore();
        return PrintNextLine() && PrintNextLine();
    }

    // Rows of c x c cells from the left margin, letters centred, no lines or fills.
    bool PrintLetterGrid(const QFont& font, int cell, bool highlighted, const QColor& letterColor,
                         const QColor& highlightColor)
    {
        SetFont(font, letterColor);
        Grid.PrintLineHeight = cell;
        const QFontMetrics metrics = Painter.fontMetrics();
        const int left = Grid.PrintArea.Left;
        for (int row = 0; row < Grid.GridHeight; ++row) {
            for (int col = 0; col < Grid.GridWidth; ++col) {
                const char letter = Grid.Letters[col][row];
                // Columns whose right edge passes the right margin are left out.
                if (Grid.CellMask[col][row] == 0 || letter == 0 || left + (col + 1) * cell > Grid.PrintArea.Right)
                    continue;
                SetColor(highlighted && Grid.HighlightLayer[col][row] != 0 ? highlightColor : letterColor);
                const QString text(QChar::fromLatin1(letter));
                DrawText(left + col * cell + (cell - metrics.horizontalAdvance(text)) / 2,
                         Grid.PrintY + (cell - metrics.height()) / 2, text);
            }
            if (!PrintNextLine())
                return false;
        }
        return true;
    }

    bool PrintWordList(const QFont& font, const WordListLayout& list)
    {
        SetFont(font, FontColor);
        Grid.PrintLineHeight = list.LineHeight;
        const int count = Grid.PlacedWords.Count();
        for (int row = 0; row < list.Rows; ++row) {
            for (int col = 0; col < list.Columns; ++col) {
                if (const int index = col * list.Rows + row; index < count)
                    DrawText(list.Left + col * list.Pitch, Grid.PrintY, Grid.PlacedWords[index]);
            }
            if (row < list.Rows - 1 && !PrintNextLine())
                return false;
        }
        return true;
    }

private:
    TWSGrid& Grid;
    QPainter& Painter;
    QPagedPaintDevice& Device;
    QColor SectionColor = FontColor;
};

// A page that starts with the title and its empty line must leave room for one
// more line, or every new page would at once break to the next one; and a line
// taller than the page can never be placed. Such a layout is refused.
bool LineFitsPage(int lineHeight, int areaHeight, bool titleOnEachPage)
{
    return (titleOnEachPage ? 3 * lineHeight : lineHeight) <= areaHeight;
}

} // namespace

bool TWSGrid::PrintPuzzle(QPagedPaintDevice& Printer, int MarginLeft, int MarginTop, int MarginRight, int MarginBottom,
                          const QFont& GridFont, const QFont& ListFont, bool PrintTitle, bool PrintGrid,
                          bool PrintWordList, bool PrintHighlighted, Color PrintLetterColor, Color PrintHighlightColor)
{
    const BusyCursor busy;
    const int pageWidth = Printer.width();
    PrintArea = {MarginLeft, MarginTop, pageWidth - MarginRight, Printer.height() - MarginBottom};
    PrintTitleOnEachPage = PrintTitle;
    const int printableWidth = pageWidth - MarginLeft - MarginRight;
    const int areaHeight = PrintArea.Bottom - PrintArea.Top;

    // Fonts keep their point size on the device: measure with its resolution.
    const QFontMetrics listMetrics(ListFont, &Printer);
    const QSize gridChar = MeasureCharCell(QFontMetrics(GridFont, &Printer));
    const int cell = std::max(gridChar.width(), gridChar.height());
    const WordListLayout list = LayOutWordList(PlacedWords.Items(), listMetrics, printableWidth, pageWidth);
    const bool listHasWords = PrintWordList && !PlacedWords.IsEmpty();

    if (PrintTitle && !LineFitsPage(listMetrics.height(), areaHeight, true))
        return false;
    if (PrintGrid && !LineFitsPage(cell, areaHeight, PrintTitle))
        return false;
    if (listHasWords && (list.Columns < 1 || !LineFitsPage(list.LineHeight, areaHeight, PrintTitle)))
        return false;

    QPainter painter;
    if (!painter.begin(&Printer))
        return false;
    PuzzlePrintJob job(*this, painter, Printer);

    job.SetFont(ListFont, FontColor);
    PrintLineHeight = listMetrics.height();
    bool ok = job.PrintPageTop();

    // Two empty lines of cell height separate the grid from the list.
    if (ok && PrintGrid)
        ok = job.PrintLetterGrid(GridFont, cell, PrintHighlighted, ToQColor(PrintLetterColor),
                                 ToQColor(PrintHighlightColor))
             && (!PrintWordList || (job.PrintNextLine() && job.PrintNextLine()));
    if (ok && PrintWordList)
        ok = job.PrintWordList(ListFont, list);
    return painter.end() && ok;
}
