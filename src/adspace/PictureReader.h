#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A picture in the packed form the library hands out: the 40-byte bitmap
// information header, the colour table and the bottom-up rows of indices.
struct PackedBitmap {
    std::vector<unsigned char> Bytes;
    int32_t Width = 0;
    int32_t Height = 0;
};

// Reads an 8-bit Windows bitmap file with a colour table. The bytes come from
// outside the program, so every field is checked before it is used: anything
// damaged, truncated or of another kind is refused.
std::optional<PackedBitmap> ReadPackedBitmap(std::span<const unsigned char> File);
