#pragma once

#include "CTTypes.h"

#include <cstdint>
#include <optional>

// The picture size of each location type; other types are unknown.
struct PictureSize {
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const PictureSize&) const = default;
};

constexpr std::optional<PictureSize> LocationTypeSize(uint32_t Type)
{
    switch (Type) {
    case CT_ALTYPE_BANNER:
        return PictureSize{CT_ALTYPE_BANNER_WIDTH, CT_ALTYPE_BANNER_HEIGHT};
    case CT_ALTYPE_BUTTON:
        return PictureSize{CT_ALTYPE_BUTTON_WIDTH, CT_ALTYPE_BUTTON_HEIGHT};
    case CT_ALTYPE_BOX:
        return PictureSize{CT_ALTYPE_BOX_WIDTH, CT_ALTYPE_BOX_HEIGHT};
    default:
        return std::nullopt;
    }
}
