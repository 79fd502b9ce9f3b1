#include "ExportCommand.h"

#include "CliError.h"
#include "CliFiles.h"
#include "CliUsage.h"
#include "Ipuz.h"
#include "Puzzle.h"
#include "PuzzleJson.h"
#include "SvgGridExport.h"
#include "WebPage.h"
#include "WholeNumber.h"

#include <QCommandLineParser>

#include <array>
#include <optional>

namespace {

enum class Format { Bmp, Png, Svg, Text, Json, Csv, Ipuz, Html };

struct FormatOption {
    Format Kind;
    const char* Name;
    const char* Description;
    QString Failure;
    bool Drawn; // a picture of the grid, which --solution, --style and --cell-size shape
};

const std::array<FormatOption, 8> Formats{{
    {Format::Bmp, "bmp", "Write the grid as a Windows bitmap.", TWSGrid::BitmapExportFailure, true},
    {Format::Png, "png", "Write the grid as a PNG image.", TWSGrid::PngExportFailure, true},
    {Format::Svg, "svg", "Write the grid as an SVG drawing with the letters as text.", SvgGridExport::Failure, true},
    {Format::Text, "text", "Write the title, the letter grid and the placed words as text.", TWSGrid::TextExportFailure,
     false},
    {Format::Json, "json", "Write the whole puzzle as JSON (docs/puzzle.schema.json).", PuzzleJson::ExportFailure,
     false},
    {Format::Csv, "csv", "Write the letter grid as comma-separated values, a line a row, clear cells empty.",
     TWSGrid::CsvExportFailure, false},
    {Format::Ipuz, "ipuz", "Write the puzzle as an ipuz word search, for other puzzle tools.", Ipuz::WriteFailure,
     false},
    {Format::Html, "html", "Write one web page that plays the puzzle in any browser, offline.", WebPage::ExportFailure,
     false},
}};

// The names of every format as a usage message lists them: "--bmp, --png, ... and --html".
QString FormatNames()
{
    QStringList names;
    for (const FormatOption& format : Formats)
        names.append(QStringLiteral("--") + QLatin1String(format.Name));
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

const QString SolutionOption = QStringLiteral("solution");
const QString StyleOption = QStringLiteral("style");
const QString CellSizeOption = QStringLiteral("cell-size");

// The sides of a cell an image may have, and the print look's own side.
constexpr int SmallestCell = 8;
constexpr int LargestCell = 200;
constexpr int PrintCell = 32;

// The look of the exported grid: the window's (screen) or the worksheet's
// (print), at --cell-size when it is given.
struct Look {
    bool Print = false;
    std::optional<int> Cell;

    // Wrong usage for an unknown look or a cell size out of range.
    static Look FromParser(const QCommandLineParser& parser)
    {
        Look look;
        look.Print =
            CliUsage::Choice<bool>(parser, StyleOption, QStringLiteral("style"), {{"screen", false}, {"print", true}});
        if (parser.isSet(CellSizeOption)) {
            const QString text = parser.value(CellSizeOption);
            const std::optional<qint64> cell = WholeNumber(text, SmallestCell, LargestCell);
            if (!cell)
                throw CliError::Usage(
                    QStringLiteral("The cell size must be a whole number of pixels from %1 to %2, not '%3'.")
                        .arg(SmallestCell)
                        .arg(LargestCell)
                        .arg(text));
            look.Cell = int(*cell);
        }
        return look;
    }

    // The style for Grid, whose cell size is measured; Solution marks the placed words.
    GridStyle Style(const TWSGrid& grid, bool solution) const
    {
        if (Print)
            return GridStyle::Worksheet(Cell.value_or(PrintCell), solution);
        return Cell ? grid.ExportStyle(*Cell) : grid.ExportStyle();
    }
};

// The file's bytes; empty when they could not be made.
QByteArray Export(const Puzzle& puzzle, Format format, const GridStyle& style)
{
    const TWSGrid& grid = puzzle.Grid();
    switch (format) {
    case Format::Text:
        return grid.TextExportBytes();
    case Format::Json:
        return PuzzleJson::ExportBytes(grid);
    case Format::Csv:
        return grid.CsvExportBytes();
    case Format::Ipuz:
        return Ipuz::Write(grid);
    case Format::Html:
        return WebPage::Make(grid, puzzle.Game());
    case Format::Bmp:
        return grid.ImageExportBytes("BMP", style);
    case Format::Png:
        return grid.ImageExportBytes("PNG", style);
    case Format::Svg:
        return SvgGridExport::Render(grid, style);
    }
    return {};
}

} // namespace

void ExportCommand::AddOptions(QCommandLineParser& parser) const
{
    for (const FormatOption& format : Formats)
        parser.addOption({QLatin1String(format.Name), QLatin1String(format.Description), QStringLiteral("OUT")});
    parser.addOption(
        {SolutionOption, QStringLiteral("Mark the placed words: as the window's Solution view does (screen), "
                                        "or with the answer key's bands (print). Images only.")});
    parser.addOption({StyleOption,
                      QStringLiteral("screen (default): the window's colours; print: black letters on white "
                                     "with thin grey lines."),
                      QStringLiteral("screen|print")});
    parser.addOption({CellSizeOption,
                      QStringLiteral("Side of a cell in pixels, %1 to %2 (default: the grid font's cell "
                                     "for screen, %3 for print).")
                          .arg(SmallestCell)
                          .arg(LargestCell)
                          .arg(PrintCell),
                      QStringLiteral("PX")});
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("The puzzle file; - reads standard input. An OUT of - writes standard output."),
        QStringLiteral("FILE.wsp"));
}

void ExportCommand::Run(const QCommandLineParser& parser) const
{
    const QString fileName = SingleArgument(parser, QStringLiteral("FILE.wsp"));
    const FormatOption* chosen = nullptr;
    for (const FormatOption& format : Formats) {
        if (!parser.isSet(QLatin1String(format.Name)))
            continue;
        if (chosen)
            throw CliError::Usage(QStringLiteral("Choose only one of %1.").arg(FormatNames()));
        chosen = &format;
    }
    if (!chosen)
        throw CliError::Usage(QStringLiteral("Missing one of %1.").arg(FormatNames()));
    const bool solution = parser.isSet(SolutionOption);
    if (!chosen->Drawn) {
        const QString option = QStringLiteral("--") + QLatin1String(chosen->Name);
        if (solution)
            throw CliError::Usage(QStringLiteral("The %1 export shows no solution: --solution does not go with %2.")
                                      .arg(QLatin1String(chosen->Name), option));
        if (parser.isSet(StyleOption) || parser.isSet(CellSizeOption))
            throw CliError::Usage(
                QStringLiteral("The %1 export has no look: --style and --cell-size do not go with %2.")
                    .arg(QLatin1String(chosen->Name), option));
    }

    const Look look = Look::FromParser(parser);

    Puzzle puzzle;
    puzzle.LoadPlaced(fileName);
    puzzle.ShowSolution(solution);
    TWSGrid& grid = puzzle.Grid();
    grid.UpdateCellSize();
    const QString output = parser.value(QLatin1String(chosen->Name));
    const QByteArray content = Export(puzzle, chosen->Kind, look.Style(grid, solution));
    if (content.isEmpty())
        throw CliError::Failure(CliFiles::OutputName(output), chosen->Failure);
    CliFiles::Write(output, content, chosen->Failure);
}
