#pragma once

#include <QColor>

#include <cstdint>

// Colours are stored as 0x00BBGGRR: red in the lowest byte, blue in the third.
using Color = std::uint32_t;

// A colour in the 0x00BBGGRR layout as Qt's colour.
inline QColor ToQColor(Color color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}
