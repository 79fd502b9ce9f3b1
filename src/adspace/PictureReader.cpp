#include "PictureReader.h"

#include "CTTypes.h"

#include <cstring>

namespace {

constexpr size_t FileHeaderSize = 14;
constexpr size_t InfoHeaderSize = 40;
constexpr int64_t MaxSide = 4096;
constexpr uint32_t MaxColours = 256;

uint16_t Read16(std::span<const unsigned char> Bytes, size_t Offset)
{
    return static_cast<uint16_t>(Bytes[Offset] | Bytes[Offset + 1] << 8);
}

uint32_t Read32(std::span<const unsigned char> Bytes, size_t Offset)
{
    return static_cast<uint32_t>(Bytes[Offset]) | static_cast<uint32_t>(Bytes[Offset + 1]) << 8
           | static_cast<uint32_t>(Bytes[Offset + 2]) << 16 | static_cast<uint32_t>(Bytes[Offset + 3]) << 24;
}

int32_t ReadSigned32(std::span<const unsigned char> Bytes, size_t Offset)
{
    return static_cast<int32_t>(Read32(Bytes, Offset));
}

// The header sizes of the info header versions that start with the 40-byte one.
bool KnownInfoHeaderSize(uint32_t Size)
{
    return Size == 40 || Size == 52 || Size == 56 || Size == 108 || Size == 124;
}

} // namespace

std::optional<PackedBitmap> ReadPackedBitmap(std::span<const unsigned char> File)
{
    if (File.size() < FileHeaderSize + InfoHeaderSize || File[0] != 'B' || File[1] != 'M')
        return std::nullopt;
    const uint64_t pixelOffset = Read32(File, 10);
    const uint32_t headerSize = Read32(File, FileHeaderSize);
    const int64_t width = ReadSigned32(File, 18);
    const int64_t storedHeight = ReadSigned32(File, 22);
    const uint16_t planes = Read16(File, 26);
    const uint16_t bitCount = Read16(File, 28);
    const uint32_t compression = Read32(File, 30);
    const uint32_t usedColours = Read32(File, 46);

    if (!KnownInfoHeaderSize(headerSize) || planes != 1 || bitCount != 8 || compression != 0)
        return std::nullopt;
    const bool topDown = storedHeight < 0;
    const int64_t height = topDown ? -storedHeight : storedHeight;
    if (width < 1 || width > MaxSide || height < 1 || height > MaxSide || usedColours > MaxColours)
        return std::nullopt;

    const uint32_t colours = usedColours == 0 ? MaxColours : usedColours;
    const uint64_t tableOffset = FileHeaderSize + uint64_t{headerSize};
    const uint64_t tableEnd = tableOffset + uint64_t{colours} * 4;
    const uint64_t stride = (static_cast<uint64_t>(width) + 3) / 4 * 4;
    const uint64_t pixelSize = stride * static_cast<uint64_t>(height);
    if (tableEnd > pixelOffset || pixelOffset + pixelSize > File.size())
        return std::nullopt;

    const std::span<const unsigned char> table = File.subspan(tableOffset, colours * 4);
    const std::span<const unsigned char> rows = File.subspan(pixelOffset, pixelSize);
    for (int64_t row = 0; row < height; ++row) {
        for (int64_t column = 0; column < width; ++column) {
            if (rows[row * stride + column] >= colours)
                return std::nullopt;
        }
    }

    PackedBitmap picture;
    picture.Width = static_cast<int32_t>(width);
    picture.Height = static_cast<int32_t>(height);
    picture.Bytes.assign(InfoHeaderSize + table.size() + pixelSize, 0);
    CT_BITMAPINFOHEADER header{};
    header.biSize = InfoHeaderSize;
    header.biWidth = picture.Width;
    header.biHeight = picture.Height;
    header.biPlanes = 1;
    header.biBitCount = 8;
    header.biSizeImage = static_cast<uint32_t>(pixelSize);
    header.biClrUsed = colours;
    static_assert(sizeof header == InfoHeaderSize);
    std::memcpy(picture.Bytes.data(), &header, sizeof header);

    unsigned char* const outTable = picture.Bytes.data() + InfoHeaderSize;
    for (uint32_t i = 0; i < colours; ++i) {
        // Blue, green and red; the fourth byte stays zero.
        std::memcpy(outTable + i * 4, table.data() + i * 4, 3);
    }
    unsigned char* const outRows = outTable + table.size();
    for (int64_t row = 0; row < height; ++row) {
        // Rows go out bottom-up; a top-down file stores the top row first.
        const int64_t source = topDown ? height - 1 - row : row;
        std::memcpy(outRows + row * stride, rows.data() + source * stride, static_cast<size_t>(width));
    }
    return picture;
}
