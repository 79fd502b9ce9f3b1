#include "GridStyle.h"

#include <algorithm>
#include <cmath>

namespace {

// Lines and outlines thinner than these break up or vanish when a page is
// copied in black and white at 150 dpi: a line must cover a whole pixel there.
constexpr double LeastPaperLinePt = 0.6;
constexpr double LeastPaperOutlinePt = 0.75;

int PaperPixels(double Points, int Dpi)
{
    return std::max(1, int(std::ceil(Points * Dpi / 72)));
}

} // namespace

QRect GridGeometry::CellRect(int Col, int Row) const
{
    return QRect(BorderWidth + Col * Pitch(), BorderWidth + Row * Pitch(), CellSize, CellSize);
}

QPoint GridGeometry::CellCentre(int Col, int Row) const
{
    const QRect cell = CellRect(Col, Row);
    return {cell.left() + CellSize / 2, cell.top() + CellSize / 2};
}

QSize GridGeometry::Size(int Columns, int Rows) const
{
    return {2 * BorderWidth + CellSize * Columns + (Columns - 1) * GridLineWidth,
            2 * BorderWidth + CellSize * Rows + (Rows - 1) * GridLineWidth};
}

QFont GridStyle::ScaledFont(QFont Font, double Scale)
{
    if (Font.pixelSize() > 0)
        Font.setPixelSize(std::max(1, qRound(Font.pixelSize() * Scale)));
    else
        Font.setPointSizeF(Font.pointSizeF() * Scale);
    return Font;
}

GridStyle GridStyle::Printed(const QFont& Font, int Cell, const QColor& Letter, std::optional<QColor> Highlighted)
{
    GridStyle style;
    style.Geometry = {Cell, 0, 0};
    style.Font = Font;
    style.Letters = Letter;
    style.Solution.Letters = Highlighted;
    return style;
}

WordBands WordBands::AnswerKey()
{
    // Fills of grey level 205 to 225 and outlines below 100: in greyscale the
    // fills stay far from white and from the black letters, the outlines dark.
    WordBands bands;
    bands.Palette = {
        {QColor(0xFF, 0xE0, 0x8A), QColor(0x7A, 0x60, 0x00)}, // yellow
        {QColor(0xA8, 0xD8, 0xFF), QColor(0x1F, 0x5F, 0x99)}, // blue
        {QColor(0xB8, 0xF0, 0xB0), QColor(0x2E, 0x7D, 0x32)}, // green
        {QColor(0xFF, 0xC0, 0xCB), QColor(0xA0, 0x30, 0x4F)}, // pink
        {QColor(0xD9, 0xC8, 0xFF), QColor(0x5B, 0x3F, 0xA0)}, // lavender
        {QColor(0xFF, 0xD0, 0xA0), QColor(0xA0, 0x4F, 0x00)}, // orange
    };
    return bands;
}

QFont GridStyle::WorksheetFont(int Cell)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(WorksheetLetterPixels(Cell));
    return font;
}

int GridStyle::WorksheetLetterPixels(int Cell)
{
    return std::max(1, qRound(0.6 * Cell));
}

GridGeometry GridStyle::WorksheetGeometry(int Cell)
{
    // Lines of about a fortieth of a cell: a hairline on screen, a quarter of
    // a millimetre on a page.
    const int line = std::max(1, qRound(Cell / 40.0));
    return {Cell, line, line};
}

GridStyle GridStyle::HighContrast(const GridStyle& Screen)
{
    GridStyle style = Screen;
    if (style.Fills) {
        style.Fills->Border = Qt::black;
        style.Fills->GridLine = Qt::black;
        style.Fills->SetCell = Qt::white;
        style.Fills->ClearCell = Qt::black;
    }
    if (style.Letters)
        style.Letters = QColor(Qt::black);
    style.Font.setBold(true);
    if (style.Solution.Letters)
        style.Solution.Letters = QColor(Qt::black);
    if (style.Solution.Lines)
        style.Solution.Lines = QColor(Qt::black);
    return style;
}

GridStyle GridStyle::Worksheet(int Cell, bool AnswerKey)
{
    const QColor lineGrey(0x99, 0x99, 0x99);
    GridStyle style;
    style.Geometry = WorksheetGeometry(Cell);
    style.Font = WorksheetFont(Cell);
    style.Fills = GridFills{lineGrey, lineGrey, Qt::white, Qt::white, GridLineLayout::CellOutlines, false};
    style.Letters = QColor(Qt::black);
    style.Centring = LetterCentring::CapitalHeight;
    if (AnswerKey)
        style.Solution.Bands = WordBands::AnswerKey();
    return style;
}

GridGeometry GridStyle::WorksheetOnPaperGeometry(int Cell, int Dpi)
{
    GridGeometry geometry = WorksheetGeometry(Cell);
    geometry.GridLineWidth = std::max(geometry.GridLineWidth, PaperPixels(LeastPaperLinePt, Dpi));
    geometry.BorderWidth = geometry.GridLineWidth;
    return geometry;
}

int GridStyle::WorksheetOnPaperLetterPixels(int Cell)
{
    return std::max(1, qRound(0.75 * Cell));
}

GridStyle GridStyle::WorksheetOnPaper(int Cell, int Dpi, bool AnswerKey)
{
    GridStyle style = Worksheet(Cell, AnswerKey);
    style.Geometry = WorksheetOnPaperGeometry(Cell, Dpi);
    style.Font.setPixelSize(WorksheetOnPaperLetterPixels(Cell));
    style.Fills->Border = style.Fills->GridLine = Qt::black;
    if (style.Solution.Bands) {
        // Black outlines: a 1-bit copy breaks even dark greys into dots; the fills still tell the words apart.
        for (WordBands::Colours& colours : style.Solution.Bands->Palette)
            colours.Outline = Qt::black;
        style.Solution.Bands->LeastOutline = PaperPixels(LeastPaperOutlinePt, Dpi);
    }
    return style;
}
