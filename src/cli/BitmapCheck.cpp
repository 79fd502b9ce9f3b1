#include "BitmapCheck.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace BitmapCheck {

namespace {

    constexpr qsizetype FileHeaderSize = 14;
    constexpr qsizetype CoreHeaderSize = 12;    // the oldest header: 16-bit sizes, 3-byte colours
    constexpr qsizetype InfoHeaderSize = 40;    // and every later one, which starts with it
    constexpr qsizetype MaskedHeaderSize = 108; // from this one on, the colour masks are inside the header
    constexpr qsizetype MaskBytes = 12;         // else three follow it, when there are bit fields
    // The headers Qt reads as what they are; it takes any other size for the oldest one.
    constexpr std::array<qsizetype, 5> HeaderSizes{CoreHeaderSize, InfoHeaderSize, 64, MaskedHeaderSize, 124};
    constexpr std::int64_t LargestArea = std::int64_t{16384} * 16384; // Qt reads no more pixels
    constexpr std::int64_t LargestColourTable = 256;

    enum Compression : std::uint32_t { Uncompressed = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

    const QString CutOff = QStringLiteral("the BMP image is cut off: its pixel data ends before its last row.");

    std::uint32_t Read16(QByteArrayView Bytes, qsizetype At)
    {
        return qFromLittleEndian<quint16>(Bytes.data() + At);
    }

    std::uint32_t Read32(QByteArrayView Bytes, qsizetype At)
    {
        return qFromLittleEndian<quint32>(Bytes.data() + At);
    }

    // The image as Qt's reader takes it from the headers.
    struct Layout {
        QString Fault; // why Qt cannot read the headers; the rest is then unset
        std::int64_t Width = 0;
        std::int64_t Height = 0; // rows, always positive
        bool TopDown = false;    // the first row stored is the top one
        std::uint32_t BitsPerPixel = 0;
        std::uint32_t Compression = Uncompressed;
        std::int64_t Colours = 0;     // entries of the colour table; 0 for none
        std::int64_t PixelOffset = 0; // where Qt starts reading the pixels
    };

    Layout Refused(QString Why)
    {
        Layout image;
        image.Fault = std::move(Why);
        return image;
    }

    bool CompressionFits(std::uint32_t Compression, std::uint32_t BitsPerPixel)
    {
        switch (Compression) {
        case Uncompressed:
            return true;
        case Rle8:
            return BitsPerPixel == 8;
        case Rle4:
            return BitsPerPixel == 4;
        default:
            return BitsPerPixel == 16 || BitsPerPixel == 32;
        }
    }

    // The header's fields, as Qt reads them: the oldest header has 16-bit sizes and no compression.
    struct HeaderFields {
        qsizetype Size = 0;
        std::int64_t Width = 0;
        std::int64_t StoredHeight = 0; // negative for a top-down image
        std::uint32_t Planes = 0;
        std::uint32_t BitsPerPixel = 0;
        std::uint32_t Compression = Uncompressed;
        std::int64_t UsedColours = 0;
    };

    HeaderFields ReadFields(QByteArrayView Bytes, qsizetype Size)
    {
        if (Size == CoreHeaderSize)
            return {Size, static_cast<std::int16_t>(Read16(Bytes, 18)), static_cast<std::int16_t>(Read16(Bytes, 20)),
                    Read16(Bytes, 22), Read16(Bytes, 24)};
        return {Size,
                static_cast<std::int32_t>(Read32(Bytes, 18)),
                static_cast<std::int32_t>(Read32(Bytes, 22)),
                Read16(Bytes, 26),
                Read16(Bytes, 28),
                Read32(Bytes, 30),
                Read32(Bytes, 46)};
    }

    // Why Qt refuses an image with these fields; empty when it takes them.
    QString FieldFault(const HeaderFields& Fields)
    {
        const std::uint32_t bits = Fields.BitsPerPixel;
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
            return QStringLiteral("the BMP image has %1 bits a pixel, not one of 1, 4, 8, 16, 24 or 32.").arg(bits);
        if (Fields.Planes != 1)
            return QStringLiteral("the BMP image has %1 colour planes, not 1.").arg(Fields.Planes);
        if (Fields.Compression > BitFields)
            return QStringLiteral(
                       "the BMP image's compression is %1, not one of 0 (none), 1 or 2 (run-length) or 3 (bit fields).")
                .arg(Fields.Compression);
        if (!CompressionFits(Fields.Compression, bits))
            return QStringLiteral("the BMP image's compression %1 does not go with %2 bits a pixel.")
                .arg(Fields.Compression)
                .arg(bits);
        // Run-length codes run from the bottom row up; a top-down image cannot hold them.
        if (Fields.StoredHeight < 0 && (Fields.Compression == Rle8 || Fields.Compression == Rle4))
            return QStringLiteral("the BMP image is stored top-down, which a run-length image cannot be.");
        if (Fields.Width < 1 || Fields.StoredHeight == 0 || Fields.StoredHeight == INT32_MIN)
            return QStringLiteral("the BMP image's header gives it a size of %1 x %2 pixels.")
                .arg(Fields.Width)
                .arg(Fields.StoredHeight);
        if (Fields.Width * std::abs(Fields.StoredHeight) > LargestArea)
            return QStringLiteral("the BMP image is %1 x %2 pixels, more than the 16384 x 16384 an image may have.")
                .arg(Fields.Width)
                .arg(std::abs(Fields.StoredHeight));
        return {};
    }

    // Why Qt refuses the colour masks of bit fields, which lie in the later
    // headers or follow the others; AfterHeaders goes past those that follow.
    QString MaskFault(QByteArrayView Bytes, qsizetype HeaderSize, qsizetype& AfterHeaders)
    {
        const bool inHeader = HeaderSize >= MaskedHeaderSize;
        const qsizetype masksAt = FileHeaderSize + (inHeader ? InfoHeaderSize : HeaderSize);
        if (!inHeader) {
            AfterHeaders += MaskBytes;
            if (AfterHeaders > Bytes.size())
                return QStringLiteral("the BMP image is cut off inside its colour masks.");
        }
        // Qt takes a mask's highest value plus one, which all 32 bits overflow.
        for (int k = 0; k < (inHeader ? 4 : 3); ++k) {
            if (Read32(Bytes, masksAt + 4 * k) == 0xFFFFFFFFu)
                return QStringLiteral("the BMP image has a colour mask that takes all 32 bits of a pixel.");
        }
        return {};
    }

    Layout ReadLayout(QByteArrayView Bytes)
    {
        const QString cutInHeader = QStringLiteral("the BMP image is cut off inside its header.");
        if (Bytes.size() < FileHeaderSize + 4 || !Bytes.startsWith("BM"))
            return Refused(cutInHeader);
        const qsizetype headerSize = Read32(Bytes, FileHeaderSize);
        if (std::find(HeaderSizes.begin(), HeaderSizes.end(), headerSize) == HeaderSizes.end())
            return Refused(QStringLiteral("the BMP image has a header of %1 bytes, not one of 12, 40, 64, 108 or 124.")
                               .arg(headerSize));
        if (Bytes.size() < FileHeaderSize + headerSize)
            return Refused(cutInHeader);
        const HeaderFields fields = ReadFields(Bytes, headerSize);
        if (QString fault = FieldFault(fields); !fault.isEmpty())
            return Refused(std::move(fault));

        Layout image;
        image.Width = fields.Width;
        image.TopDown = fields.StoredHeight < 0;
        image.Height = std::abs(fields.StoredHeight);
        image.BitsPerPixel = fields.BitsPerPixel;
        image.Compression = fields.Compression;
        qsizetype afterHeaders = FileHeaderSize + headerSize;
        if (image.Compression == BitFields) {
            if (QString fault = MaskFault(Bytes, headerSize, afterHeaders); !fault.isEmpty())
                return Refused(std::move(fault));
        }
        if (image.BitsPerPixel <= 8) {
            image.Colours = fields.UsedColours == 0 ? std::int64_t{1} << image.BitsPerPixel : fields.UsedColours;
            if (image.Colours > LargestColourTable)
                return Refused(
                    QStringLiteral("the BMP image's colour table has %1 entries, more than the 256 it may have.")
                        .arg(image.Colours));
            afterHeaders += image.Colours * (headerSize == CoreHeaderSize ? 3 : 4);
            if (afterHeaders > Bytes.size())
                return Refused(QStringLiteral("the BMP image is cut off inside its colour table."));
        }
        // Qt takes the pixels from where the file header says, unless that lies inside what it has read already.
        image.PixelOffset = std::max<std::int64_t>(Read32(Bytes, 10), afterHeaders);
        return image;
    }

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

    // Runs the run-length codes from the bottom row up: they must give every
    // pixel an index of the colour table, none past its row's end, and go on to
    // their end mark or the last row.
    QString CheckRunLengths(QByteArrayView Bytes, const Layout& Image)
    {
        const bool fourBits = Image.Compression == Rle4;
        const std::int64_t pixels = Image.Width * Image.Height;
        qsizetype at = Image.PixelOffset;
        std::int64_t x = 0;
        std::int64_t y = 0; // from the bottom row, as the codes run
        // The next pixel to draw, counted along the rows from the bottom left; a
        // move past a row's end counts as its end.
        const auto next = [&] { return y * Image.Width + std::min(x, Image.Width); };
        const auto undrawn = [&](std::int64_t pixel) {
            return QStringLiteral("the BMP image's run-length codes give the pixel at column %1, row %2 no colour.")
                .arg(pixel % Image.Width + 1)
                .arg(Image.Height - pixel / Image.Width);
        };
        const auto draw = [&](int index) {
            if (x >= Image.Width)
                return QStringLiteral("the BMP image's run-length codes draw past the end of row %1, which is %2 "
                                      "pixels long.")
                    .arg(Image.Height - y)
                    .arg(Image.Width);
            if (index >= Image.Colours)
                return IndexFault(index, x, Image.Height - 1 - y, Image.Colours);
            ++x;
            return QString();
        };
        while (y < Image.Height) {
            if (at + 2 > Bytes.size())
                return CutOff;
            const auto count = static_cast<std::uint8_t>(Bytes[at]);
            const auto value = static_cast<std::uint8_t>(Bytes[at + 1]);
            at += 2;
            if (count > 0) { // a run of one index, or of two alternating ones
                for (int i = 0; i < count; ++i) {
                    if (QString fault = draw(fourBits ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
                        !fault.isEmpty())
                        return fault;
                }
            } else if (value >= 3) { // Value indexes as they are, padded to a whole 16-bit word
                const qsizetype size = fourBits ? (value + 1) / 2 : value;
                if (at + size > Bytes.size())
                    return CutOff;
                for (int i = 0; i < value; ++i) {
                    const auto byte = static_cast<std::uint8_t>(Bytes[at + (fourBits ? i / 2 : i)]);
                    if (QString fault = draw(fourBits ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte);
                        !fault.isEmpty())
                        return fault;
                }
                at += size + size % 2;
            } else if (value == 1) { // end of the image
                return next() < pixels ? undrawn(next()) : QString();
            } else { // a move: to the next row, or right and up
                const std::int64_t before = next();
                if (value == 0) {
                    x = 0;
                    ++y;
                } else {
                    if (at + 2 > Bytes.size())
                        return CutOff;
                    x += static_cast<std::uint8_t>(Bytes[at]);
                    y += static_cast<std::uint8_t>(Bytes[at + 1]);
                    at += 2;
                }
                // The pixels a move passes over get no colour: Qt leaves them as they were in memory.
                if (next() > before && before < pixels)
                    return undrawn(before);
                // Qt would go on drawing on the last row.
                if (value == 2 && y >= Image.Height)
                    return QStringLiteral("the BMP image's run-length codes move past its last row.");
            }
        }
        return {};
    }

} // namespace

QString HeaderFault(QByteArrayView Bytes)
{
    return ReadLayout(Bytes).Fault;
}

QString PixelFault(QByteArrayView Bytes)
{
    const Layout image = ReadLayout(Bytes);
    if (!image.Fault.isEmpty())
        return image.Fault;
    if (image.Compression == Rle8 || image.Compression == Rle4)
        return CheckRunLengths(Bytes, image);
    return CheckUncompressed(Bytes, image);
}

} // namespace BitmapCheck
