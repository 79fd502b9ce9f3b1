#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSize>

#include <cstdint>

// Builds pictures for the ad tests, byte by byte, so that every field can be
// set or damaged on purpose.
namespace TestBitmap {

inline void Put16(QByteArray& Bytes, uint16_t Value)
{
    Bytes.append(char(Value & 0xFF)).append(char(Value >> 8));
}

inline void Put32(QByteArray& Bytes, uint32_t Value)
{
    for (int shift = 0; shift < 32; shift += 8)
        Bytes.append(char((Value >> shift) & 0xFF));
}

struct FileLayout {
    int Width = 5;
    int Height = 3;
    QList<QRgb> Table = {qRgb(10, 20, 30), qRgb(40, 50, 60), qRgb(70, 80, 90)};
    bool TopDown = false;
    uint32_t InfoHeaderSize = 40;
    // Writes a used-colour count of 0, which stands for 256 (the table must have 256 entries).
    bool ZeroColourCount = false;
};

// The palette index of the pixel in column X, row Y (row 0 at the top).
inline int PixelIndex(const FileLayout& Layout, int X, int Y)
{
    return (X + 2 * Y) % int(Layout.Table.size());
}

inline int Stride(int Width)
{
    return (Width + 3) / 4 * 4;
}

// An 8-bit Windows bitmap file. Table entries carry 0xAA in their reserved
// byte and rows are padded with 0xEE, so a reader must not pass those on.
inline QByteArray File(const FileLayout& Layout)
{
    const uint32_t colours = uint32_t(Layout.Table.size());
    const uint32_t pixelOffset = 14 + Layout.InfoHeaderSize + 4 * colours;
    const uint32_t pixelSize = uint32_t(Stride(Layout.Width) * Layout.Height);
    QByteArray bytes("BM");
    Put32(bytes, pixelOffset + pixelSize);
    Put32(bytes, 0);
    Put32(bytes, pixelOffset);
    Put32(bytes, Layout.InfoHeaderSize);
    Put32(bytes, uint32_t(Layout.Width));
    Put32(bytes, uint32_t(Layout.TopDown ? -Layout.Height : Layout.Height));
    Put16(bytes, 1);
    Put16(bytes, 8);
    Put32(bytes, 0);
    Put32(bytes, pixelSize);
    Put32(bytes, 2835);
    Put32(bytes, 2835);
    Put32(bytes, Layout.ZeroColourCount ? 0 : colours);
    Put32(bytes, 0);
    bytes.append(QByteArray(int(Layout.InfoHeaderSize) - 40, '\0'));
    for (const QRgb colour : Layout.Table)
        bytes.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour))).append(char(0xAA));
    for (int row = 0; row < Layout.Height; ++row) {
        const int y = Layout.TopDown ? row : Layout.Height - 1 - row;
        for (int x = 0; x < Layout.Width; ++x)
            bytes.append(char(PixelIndex(Layout, x, y)));
        bytes.append(QByteArray(Stride(Layout.Width) - Layout.Width, char(0xEE)));
    }
    return bytes;
}

// A bitmap file of one colour.
inline QByteArray SolidFile(QSize Size, QRgb Colour)
{
    return File({Size.width(), Size.height(), {Colour}});
}

// A packed bitmap as the ad library hands it out, of one colour, with a top
// row of another.
inline QByteArray Packed(QSize Size, QRgb Colour, QRgb TopRow)
{
    const int stride = Stride(Size.width());
    QByteArray bytes;
    Put32(bytes, 40);
    Put32(bytes, uint32_t(Size.width()));
    Put32(bytes, uint32_t(Size.height()));
    Put16(bytes, 1);
    Put16(bytes, 8);
    Put32(bytes, 0);
    Put32(bytes, uint32_t(stride * Size.height()));
    Put32(bytes, 0);
    Put32(bytes, 0);
    Put32(bytes, 2);
    Put32(bytes, 0);
    for (const QRgb colour : {Colour, TopRow})
        bytes.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour))).append('\0');
    // Bottom-up: the top row comes last.
    bytes.append(QByteArray(stride * (Size.height() - 1), '\0'));
    bytes.append(QByteArray(Size.width(), '\1')).append(QByteArray(stride - Size.width(), '\0'));
    return bytes;
}

inline QByteArray SolidPacked(QSize Size, QRgb Colour)
{
    return Packed(Size, Colour, Colour);
}

} // namespace TestBitmap
