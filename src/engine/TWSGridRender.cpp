#include "TWSGrid.h"

#include "BusyReport.h"
#include "GridPainter.h"
#include "GridView.h"
#include "GridZoom.h"
#include "PicturePixels.h"
#include "PlayMarks.h"
#include "SafeFile.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

// The drawing itself is GridPainter's; these are the grid's looks and the
// targets it draws them on.

qreal TWSGrid::ScreenRatio() const
{
    return PaintBox ? PaintBox->DevicePixelRatio() : 1.0;
}

int TWSGrid::ShownCellSize() const
{
    if (ZoomedCellSize < 1 || CellSize < 1)
        return CellSize;
    // A side chosen for another font stays within this font's range.
    return std::clamp(ZoomedCellSize, GridZoom::Smallest(CellSize), GridZoom::Largest(CellSize));
}

void TWSGrid::SetZoom(int Side)
{
    if (Dragging)
        return;
    FitToView = false;
    ZoomedCellSize = Side;
    UpdateCellSize();
    Redraw();
}

void TWSGrid::SetFitToView(bool Fit)
{
    if (Dragging)
        return;
    FitToView = Fit;
    UpdateCellSize();
    Redraw();
}

void TWSGrid::RefitToView()
{
    if (!FitToView || Dragging || !PaintBox || CellSize < 1)
        return;
    const int side = GridZoom::Fit(CellSize, {CellSize, BorderWidth, GridLineWidth}, GridWidth, GridHeight,
                                   PaintBox->VisibleSize(), ScreenRatio());
    if (side != ZoomedCellSize)
        SetFitToView(true);
}

GridGeometry TWSGrid::ScreenGeometry() const
{
    return GridZoom::OnScreen({CellSize, BorderWidth, GridLineWidth}, ShownCellSize(), ScreenRatio());
}

QPoint TWSGrid::ToPicture(QPoint Point) const
{
    const qreal ratio = ScreenRatio();
    if (ratio == 1.0)
        return Point;
    return {int(std::floor(Point.x() * ratio)), int(std::floor(Point.y() * ratio))};
}

QRect TWSGrid::FromPicture(const QRect& Pixels) const
{
    const qreal ratio = ScreenRatio();
    if (ratio == 1.0)
        return Pixels;
    return QRectF(QPointF(Pixels.topLeft()) / ratio, QSizeF(Pixels.size()) / ratio).toAlignedRect();
}

GridStyle TWSGrid::LookOf(const GridGeometry& Geometry, const QFont& Font) const
{
    GridStyle style;
    style.Geometry = Geometry;
    style.Font = Font;
    style.Fills =
        GridFills{ToQColor(BorderColor), ToQColor(GridLineColor), ToQColor(SetCellColor), ToQColor(ClearCellColor),
                  ShapeGridLines ? GridLineLayout::ShapeSegments : GridLineLayout::Lattice};
    if (ShowLetters)
        style.Letters = ToQColor(LetterColor);
    if (ColorHighlightedLetters)
        style.Solution.Letters = ToQColor(HighlightLetterColor);
    if (ShowHighlightLines)
        style.Solution.Lines = ToQColor(HighlightLineColor);
    style.Solution.LineWidth = HighlightLineWidth;
    return style;
}

GridStyle TWSGrid::PictureStyle() const
{
    return HighContrast ? GridStyle::HighContrast(ScreenStyle()) : ScreenStyle();
}

GridStyle TWSGrid::ScreenStyle() const
{
    const GridGeometry geometry = ScreenGeometry();
    const QFont font = PaintBox ? PaintBox->Font() : QFont();
    GridStyle style = LookOf(geometry, CellSize >= 1 && geometry.CellSize != CellSize
                                           ? GridStyle::ScaledFont(font, double(geometry.CellSize) / CellSize)
                                           : font);
    style.Solution.LineWidth = GridZoom::DevicePixels(HighlightLineWidth, ScreenRatio());
    return style;
}

GridStyle TWSGrid::ExportStyle() const
{
    GridStyle style = LookOf({CellSize, BorderWidth, GridLineWidth}, PaintBox ? PaintBox->Font() : QFont());
    style.Fills->Lines = GridLineLayout::ShapeSegments;
    return style;
}

GridStyle TWSGrid::ExportStyle(int CellSize) const
{
    GridStyle style = ExportStyle();
    // The cell the font gives, as UpdateCellSize measures it.
    const int measured = style.Geometry.CellSize >= 1 ? style.Geometry.CellSize
                                                      : CharCellSide(QFontMetrics(style.Font), Alphabet.Extra());
    if (CellSize == measured)
        return style;
    style.Font = GridStyle::ScaledFont(style.Font, double(CellSize) / measured);
    style.Geometry.CellSize = CellSize;
    return style;
}

void TWSGrid::Render()
{
    Render(Picture, PaintBox ? PaintBox->DevicePixelRatio() : 1.0);
}

void TWSGrid::Render(QImage& Bitmap, qreal DevicePixelRatio) const
{
    Render(Bitmap, PictureStyle(), DevicePixelRatio);
}

void TWSGrid::Render(QImage& Bitmap, const GridStyle& Style, qreal DevicePixelRatio) const
{
    const QSize size = PaintBox ? PaintBox->PaintBoxSize() : QSize();
    // A bitmap of the right size keeps its memory: a fresh one of several
    // megabytes costs more to fault in than the whole drawing.
    const QSize pixels = size * DevicePixelRatio;
    if (Bitmap.size() != pixels || Bitmap.format() != QImage::Format_RGB32)
        Bitmap = QImage(pixels, QImage::Format_RGB32);
    Bitmap.setDevicePixelRatio(DevicePixelRatio);
    if (!Bitmap.isNull())
        GridPainter(*this, Style, Bitmap, Tiles).DrawGrid();
}

void TWSGrid::Draw(QPainter& Painter, const GridStyle& Style) const
{
    GridPainter(*this, Style, Painter).DrawGrid();
}

GridPainter TWSGrid::PicturePainter()
{
    return GridPainter(*this, PictureStyle(), Picture, Tiles);
}

QImage TWSGrid::ExportImage() const
{
    return ExportImage(ExportStyle());
}

QImage TWSGrid::ExportImage(const GridStyle& Style) const
{
    QImage image(Style.Geometry.Size(GridWidth, GridHeight), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // A look without fills paints only its letters and lines: on paper white.
    if (!Style.Fills)
        image.fill(Qt::white);
    GridPainter(*this, Style, image, Tiles).DrawGrid();
    return image;
}

bool TWSGrid::ExportToImage(const QString& FileName, const char* Format) const
{
    const BusyReport busy(OnBusy);
    const QByteArray bytes = ImageExportBytes(Format);
    return !bytes.isEmpty() && SafeFile::Write(FileName, bytes, SafeFile::FileKinds::RegularOnly).Ok;
}

namespace {

// Image as the bytes of an image file in Format; empty when it cannot be encoded.
QByteArray ImageFileBytes(const QImage& Image, const char* Format)
{
    QBuffer buffer;
    if (Image.isNull() || !buffer.open(QIODevice::WriteOnly) || !Image.save(&buffer, Format))
        return {};
    return buffer.data();
}

} // namespace

QByteArray TWSGrid::ImageExportBytes(const char* Format) const
{
    return ImageFileBytes(ExportImage(), Format);
}

QByteArray TWSGrid::ImageExportBytes(const char* Format, const GridStyle& Style) const
{
    return ImageFileBytes(ExportImage(Style), Format);
}

void TWSGrid::DrawSelectionLine(QPainter& Painter) const
{
    if (!SelectionVisible || !ShowSelectionLine)
        return;
    const PicturePixels pixels(Painter, ScreenRatio());
    if (!HighContrast) {
        Painter.setPen(QPen(ToQColor(SelectionLineColor), GridZoom::DevicePixels(SelectionLineWidth, ScreenRatio())));
        Painter.drawLine(CellCentre(DragStartCol, DragStartRow), CellCentre(DragEndCol, DragEndRow));
    }
    PlayMarks(*this).DrawSelectionOutline(Painter, {DragStartCol, DragStartRow}, {DragEndCol, DragEndRow});
}

void TWSGrid::PaintBoxPaint()
{
    if (PaintEnabled && PaintBox)
        PaintBox->RequestPaint();
}

void TWSGrid::Redraw()
{
    Render();
    PaintBoxPaint();
}

void TWSGrid::PaintBoxPaintEvent(QPainter& Painter) const
{
    if (!PaintEnabled)
        return;
    Painter.drawImage(QPoint(0, 0), Picture);
    {
        const PicturePixels pixels(Painter, ScreenRatio());
        PlayMarks(*this).DrawFoundOutlines(Painter);
    }
    DrawSelectionLine(Painter);
}
