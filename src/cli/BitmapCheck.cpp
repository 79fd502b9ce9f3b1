#include "BitmapCheck.h"

#include <QtEndian>

#include <cstdint>

namespace BitmapCheck {

namespace {

    constexpr qsizetype FileHeaderSize = 14;
    constexpr qsizetype CoreHeaderSize = 12; // the oldest header: 16-bit sizes, 3-byte colours
    constexpr qsizetype InfoHeaderSize = 40; // and every later one, which starts with it
    // Larger images are the shape reader's size check's to refuse, before any of this.
    constexpr std::int64_t LargestSide = 65535;

    enum Compression : std::uint32_t { Uncompressed = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

    const QString CutOff = QStringLiteral("the BMP image is cut off: its pixel data ends before its last row.");

    std::uint32_t Read16(QByteArrayView Bytes, qsizetype At)
    {
        return qFromLittleEndian<quint16>(Bytes.data() + At);
    }

    std::uint32_t Read32(QByteArrayView Bytes, qsizetype At)
    {
        return qFromLittleEndian<quint32>(Bytes.data() + At);
    }

    // The image's own view of itself, from its headers.
    struct Layout {
        std::int64_t Width = 0;
        std::int64_t Height = 0; // rows, always positive
        bool TopDown = false;    // the first row stored is the top one
        std::uint32_t BitsPerPixel = 0;
        std::uint32_t Compression = Uncompressed;
        std::int64_t Colours = 0; // entries of the colour table; 0 for none
        std::int64_t PixelOffset = 0;
    };

    // A pixel's colour index that the colour table does not have; Row counts from the image's top.
    QString IndexFault(std::int64_t Index, std::int64_t Column, std::int64_t Row, std::int64_t Colours)
    {
        return QStringLiteral(
                   "the BMP image gives the pixel at column %1, row %2 colour %3, but its colour table has %4.")
            .arg(Column + 1)
            .arg(Row + 1)
            .arg(Index)
            .arg(Colours);
    }

    QString CheckUncompressed(QByteArrayView Bytes, const Layout& Image)
    {
        const std::int64_t stride = (Image.Width * Image.BitsPerPixel + 31) / 32 * 4;
        if (Image.PixelOffset + stride * Image.Height > Bytes.size())
            return CutOff;
        if (Image.Colours == 0)
            return {};
        const std::uint32_t mask = (1u << Image.BitsPerPixel) - 1;
        for (std::int64_t stored = 0; stored < Image.Height; ++stored) {
            const char* row = Bytes.data() + Image.PixelOffset + stored * stride;
            for (std::int64_t column = 0; column < Image.Width; ++column) {
                const std::int64_t bit = column * Image.BitsPerPixel;
                const auto byte = static_cast<std::uint8_t>(row[bit / 8]);
                const std::int64_t index = (byte >> (8 - Image.BitsPerPixel - bit % 8)) & mask;
                if (index >= Image.Colours)
                    return IndexFault(index, column, Image.TopDown ? stored : Image.Height - 1 - stored, Image.Colours);
            }
        }
        return {};
    }

    // Runs the run-length codes from the bottom row up: every index drawn must be
    // in the colour table, and the codes must go on to their end mark or the last row.
    QString CheckRunLengths(QByteArrayView Bytes, const Layout& Image)
    {
        const bool fourBits = Image.Compression == Rle4;
        qsizetype at = Image.PixelOffset;
        std::int64_t x = 0;
        std::int64_t y = 0;
        const auto check = [&](std::int64_t index) {
            const bool drawn = x < Image.Width && y < Image.Height;
            return drawn && index >= Image.Colours ? IndexFault(index, x, Image.Height - 1 - y, Image.Colours)
                                                   : QString();
        };
        while (y < Image.Height) {
            if (at + 2 > Bytes.size())
                return CutOff;
            const auto count = static_cast<std::uint8_t>(Bytes[at]);
            const auto value = static_cast<std::uint8_t>(Bytes[at + 1]);
            at += 2;
            if (count > 0) { // a run of one index, or of two alternating ones
                for (int i = 0; i < count; ++i, ++x) {
                    const int index = fourBits ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value;
                    if (const QString fault = check(index); !fault.isEmpty())
                        return fault;
                }
            } else if (value == 0) { // end of a row
                x = 0;
                ++y;
            } else if (value == 1) { // end of the image
                return {};
            } else if (value == 2) { // a move right and up
                if (at + 2 > Bytes.size())
                    return CutOff;
                x += static_cast<std::uint8_t>(Bytes[at]);
                y += static_cast<std::uint8_t>(Bytes[at + 1]);
                at += 2;
            } else { // Value indexes as they are, padded to a whole 16-bit word
                const qsizetype size = fourBits ? (value + 1) / 2 : value;
                if (at + size > Bytes.size())
                    return CutOff;
                for (int i = 0; i < value; ++i, ++x) {
                    const auto byte = static_cast<std::uint8_t>(Bytes[at + (fourBits ? i / 2 : i)]);
                    const int index = fourBits ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte;
                    if (const QString fault = check(index); !fault.isEmpty())
                        return fault;
                }
                at += size + size % 2;
            }
        }
        return {};
    }

} // namespace

QString Fault(QByteArrayView Bytes)
{
    if (Bytes.size() < FileHeaderSize + 4 || Bytes[0] != 'B' || Bytes[1] != 'M')
        return {};
    const qsizetype headerSize = Read32(Bytes, FileHeaderSize);
    const bool core = headerSize == CoreHeaderSize;
    if (!core && headerSize < InfoHeaderSize)
        return {};
    if (Bytes.size() < FileHeaderSize + (core ? CoreHeaderSize : InfoHeaderSize))
        return QStringLiteral("the BMP image is cut off inside its header.");

    Layout image;
    image.PixelOffset = Read32(Bytes, 10);
    std::int64_t storedHeight = 0;
    if (core) {
        image.Width = Read16(Bytes, 18);
        storedHeight = Read16(Bytes, 20);
        image.BitsPerPixel = Read16(Bytes, 24);
    } else {
        image.Width = static_cast<std::int32_t>(Read32(Bytes, 18));
        storedHeight = static_cast<std::int32_t>(Read32(Bytes, 22));
        image.BitsPerPixel = Read16(Bytes, 28);
        image.Compression = Read32(Bytes, 30);
    }
    image.TopDown = storedHeight < 0;
    image.Height = image.TopDown ? -storedHeight : storedHeight;
    if (image.Width < 1 || image.Width > LargestSide || image.Height < 1 || image.Height > LargestSide)
        return {};

    const bool indexed = image.BitsPerPixel == 1 || image.BitsPerPixel == 4 || image.BitsPerPixel == 8;
    if (indexed) {
        const std::int64_t fullTable = std::int64_t{1} << image.BitsPerPixel;
        const std::int64_t used = core ? 0 : Read32(Bytes, 46);
        image.Colours = used == 0 || used > fullTable ? fullTable : used;
        const std::int64_t entrySize = core ? 3 : 4;
        if (FileHeaderSize + headerSize + image.Colours * entrySize > Bytes.size())
            return QStringLiteral("the BMP image is cut off inside its colour table.");
    }

    switch (image.Compression) {
    case Uncompressed:
    case BitFields:
    case AlphaBitFields:
        return CheckUncompressed(Bytes, image);
    case Rle8:
    case Rle4:
        if (!indexed || image.TopDown)
            return {};
        return CheckRunLengths(Bytes, image);
    default:
        return {};
    }
}

} // namespace BitmapCheck
