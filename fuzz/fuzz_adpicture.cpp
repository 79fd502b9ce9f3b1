// A picture source of any content handed to CT_UtilReadBMZ: null, or a packed
// bitmap that keeps every promise its header makes.
#include "CTUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void Fail(const char* Why)
{
    std::fprintf(stderr, "fuzz: %s\n", Why);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const CT_CONTENT source{Data, Size};
    CT_BITMAPINFOHEADER* const picture = CT_UtilReadBMZ(&source);
    if (picture == nullptr)
        return 0;
    CT_BITMAPINFOHEADER header;
    std::memcpy(&header, picture, sizeof header);
    if (header.biSize != 40 || header.biPlanes != 1 || header.biBitCount != 8 || header.biCompression != 0
        || header.biWidth < 1 || header.biHeight < 1 || header.biClrUsed < 1 || header.biClrUsed > 256)
        Fail("a header that breaks the packed bitmap's promises");
    const std::size_t stride = (static_cast<std::size_t>(header.biWidth) + 3) / 4 * 4;
    if (header.biSizeImage != stride * static_cast<std::size_t>(header.biHeight))
        Fail("biSizeImage is not the size of the rows");
    // Every index the painter will look up, read from the block as the painter
    // reads it: AddressSanitizer catches a block shorter than its header says.
    const auto* const bytes = reinterpret_cast<const unsigned char*>(picture);
    const unsigned char* const rows = bytes + header.biSize + header.biClrUsed * 4;
    for (std::size_t row = 0; row < static_cast<std::size_t>(header.biHeight); ++row) {
        for (std::size_t col = 0; col < stride; ++col) {
            const unsigned char index = rows[row * stride + col];
            if (col < static_cast<std::size_t>(header.biWidth) ? index >= header.biClrUsed : index != 0)
                Fail("a pixel index beyond the colour table, or padding that is not zero");
        }
    }
    CT_UtilFreeBMZ(picture);
    return 0;
}
