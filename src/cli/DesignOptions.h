#pragma once

#include "CellShape.h"
#include "Defaults.h"

#include <QString>
#include <QStringList>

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
    // Checks the options, then reads the shape file; throws CliError.
    static DesignOptions FromParser(const QCommandLineParser& parser);
    // The files the options name (the shape), for the check that only one input is standard input.
    static QStringList InputFiles(const QCommandLineParser& parser);

    // Title, size, cell mask and allowed directions of a new puzzle.
    void ApplyTo(TWSGrid& grid) const;

private:
    QString Title;
    int Width = Defaults::GridWidth;
    int Height = Defaults::GridHeight;
    std::uint8_t AllowedDirections = Defaults::Directions;
    std::optional<CellShape> Shape;
};
