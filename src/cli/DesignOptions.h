#pragma once

#include "CellShape.h"
#include "Defaults.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QCommandLineParser;
class LanguageProfile;
class TWSGrid;

// The design of a new puzzle as the options --width, --height, --title,
// --directions and --shape give it, checked by the window's rules.
class DesignOptions
{
public:
    // Whose --title it is: the puzzle file's, held to the window's rule, or the
    // worksheet's, which prints any text (WorksheetChoice) and leaves the
    // design the title FileTitle makes of it.
    enum class TitleRule { PuzzleFile, Worksheet };

    static void AddOptions(QCommandLineParser& parser, TitleRule title);
    // Checks the options, then reads the shape file; throws CliError. A
    // dimension that neither an option nor the shape gives is DefaultSize's.
    static DesignOptions FromParser(const QCommandLineParser& parser, TitleRule title, QSize defaultSize);
    // The window's new grid.
    static constexpr QSize DefaultSize{Defaults::GridWidth, Defaults::GridHeight};
    // The files the options name (the shape), for the check that only one input is standard input.
    static QStringList InputFiles(const QCommandLineParser& parser);

    // The title a puzzle file can hold of a title printed as given: in the
    // capitals of the puzzle's language with the accents it folds folded,
    // other characters left out, cut to the rule's length.
    void SetFileTitle(const QString& printed);
    QSize Size() const { return {Width, Height}; }
    // Whether --width, --height or a shape file gave the size, or it is the default.
    bool IsSizeGiven() const { return SizeGiven; }
    // A square grid of Side cells, a built-in shape drawn at that size.
    void SetSquare(int side);

    // Title, size, cell mask and allowed directions of a new puzzle, the
    // title in the capitals of the grid's language (set it first); throws
    // CliError when --title holds a character that language's words may not.
    void ApplyTo(TWSGrid& grid) const;

private:
    QString FileTitle(const LanguageProfile& profile) const;
    // The shape file FileName, whose size the grid takes.
    void ReadShapeFile(const QCommandLineParser& parser, const QString& fileName);

    QString Title; // as given
    bool TitleIsPrinted = false;
    int Width = Defaults::GridWidth;
    int Height = Defaults::GridHeight;
    std::uint8_t AllowedDirections = Defaults::Directions;
    bool SizeGiven = false;
    std::optional<CellShape> Shape; // read from a file
    QString BuiltInShape;           // or drawn at the grid's size
    bool Forwards = false; // --directions forward
};
