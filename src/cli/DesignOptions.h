#pragma once

#include "CellShape.h"

#include <QString>

#include <cstdint>
#include <optional>

class QCommandLineParser;
class TWSGrid;

// The design of a new puzzle as the options --width, --height, --title,
// --directions and --shape give it, checked by the window's rules.
class DesignOptions
{
public:
    static void AddOptions(QCommandLineParser& parser);
    // Reads and checks the options (and the shape file); throws CliError.
    static DesignOptions FromParser(const QCommandLineParser& parser);

    // Title, size, cell mask and allowed directions of a new puzzle.
    void ApplyTo(TWSGrid& grid) const;

private:
    QString Title;
    int Width = 20;
    int Height = 20;
    std::uint8_t AllowedDirections = 0xFF;
    std::optional<CellShape> Shape;
};
