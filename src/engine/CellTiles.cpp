#include "CellTiles.h"

#include <QPainter>

void CellTiles::Use(const Style& style)
{
    if (style == Current)
        return;
    Current = style;
    Tiles.fill(QImage());
    Blanks.fill(QImage());
}

const QImage& CellTiles::Tile(char Letter, bool Highlighted)
{
    QImage& tile = Tiles[(Highlighted ? 256 : 0) + static_cast<unsigned char>(Letter)];
    if (tile.isNull())
        tile = DrawTile(Letter, Highlighted ? Current.HighlightText : Current.Text);
    return tile;
}

const QImage& CellTiles::Blank(bool Set)
{
    QImage& tile = Blanks[Set ? 1 : 0];
    if (tile.isNull())
        tile = NewTile(Set ? Current.Fill : Current.ClearFill);
    return tile;
}

QImage CellTiles::NewTile(const QColor& Fill) const
{
    const int side = Current.CellSize;
    QImage tile(side, side, QImage::Format_RGB32);
    tile.fill(Fill);
    return tile;
}

QImage CellTiles::DrawTile(char Letter, const QColor& TextColor) const
{
    const int side = Current.CellSize;
    QImage tile = NewTile(Current.Fill);
    QPainter painter(&tile);
    painter.setFont(Current.Font);
    painter.setPen(TextColor);
    // Centred by the letter's advance and the font's line height, truncating;
    // the tile's edge clips whatever of the glyph reaches beyond the cell.
    const QString text = Current.Alphabet.CellText(Letter);
    const QFontMetrics metrics = painter.fontMetrics();
    const int dx = (side - metrics.horizontalAdvance(text)) / 2;
    const int dy = (side - metrics.height()) / 2;
    painter.drawText(QPoint(dx, dy + metrics.ascent()), text);
    return tile;
}
