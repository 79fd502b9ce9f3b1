#include "ExportCommand.h"

#include "CliError.h"
#include "CliFiles.h"
#include "Puzzle.h"
#include "SvgGridExport.h"

#include <QCommandLineParser>

#include <array>

namespace {

enum class Format { Bmp, Png, Svg, Text };

struct FormatOption {
    Format Kind;
    const char* Name;
    const char* Description;
    QString Failure;
};

const std::array<FormatOption, 4> Formats{{
    {Format::Bmp, "bmp", "Write the grid as a Windows bitmap.", TWSGrid::BitmapExportFailure},
    {Format::Png, "png", "Write the grid as a PNG image.", QStringLiteral("Error exporting to PNG file.")},
    {Format::Svg, "svg", "Write the grid as an SVG drawing with the letters as text.",
     QStringLiteral("Error exporting to SVG file.")},
    {Format::Text, "text", "Write the title, the letter grid and the placed words as text.",
     TWSGrid::TextExportFailure},
}};

const QString SolutionOption = QStringLiteral("solution");

// The file's bytes; empty when they could not be made.
QByteArray Export(Puzzle& puzzle, Format format, bool solution)
{
    TWSGrid& grid = puzzle.Grid();
    if (format == Format::Text)
        return grid.TextExportBytes();
    puzzle.ShowSolution(solution);
    grid.UpdateCellSize();
    switch (format) {
    case Format::Bmp:
        return grid.ImageExportBytes("BMP");
    case Format::Png:
        return grid.ImageExportBytes("PNG");
    default:
        return SvgGridExport::Render(grid);
    }
}

} // namespace

void ExportCommand::AddOptions(QCommandLineParser& parser) const
{
    for (const FormatOption& format : Formats)
        parser.addOption({QLatin1String(format.Name), QLatin1String(format.Description), QStringLiteral("OUT")});
    parser.addOption({SolutionOption, QStringLiteral("Mark the placed words as the window's Solution view does (not with --text).")});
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
            throw CliError::Usage(QStringLiteral("Choose only one of --bmp, --png, --svg and --text."));
        chosen = &format;
    }
    if (!chosen)
        throw CliError::Usage(QStringLiteral("Missing one of --bmp, --png, --svg and --text."));
    const bool solution = parser.isSet(SolutionOption);
    if (solution && chosen->Kind == Format::Text)
        throw CliError::Usage(QStringLiteral("The text export shows no solution: --solution does not go with --text."));

    Puzzle puzzle;
    puzzle.LoadPlaced(fileName);
    const QString output = parser.value(QLatin1String(chosen->Name));
    const QByteArray content = Export(puzzle, chosen->Kind, solution);
    if (content.isEmpty())
        throw CliError::Failure(output, chosen->Failure);
    CliFiles::Write(output, content, chosen->Failure);
}
