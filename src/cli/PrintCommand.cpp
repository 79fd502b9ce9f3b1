#include "PrintCommand.h"

#include "PageLayout.h"
#include "PdfOutput.h"
#include "Puzzle.h"

#include <QCommandLineParser>

namespace {

const QString SolutionOption = QStringLiteral("solution");

} // namespace

void PrintCommand::AddOptions(QCommandLineParser& parser) const
{
    PdfOutput::AddOptions(parser);
    parser.addOption({SolutionOption, QStringLiteral("Print the letters of the placed words in red.")});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The puzzle file; - reads standard input."),
                                 QStringLiteral("FILE.wsp"));
}

void PrintCommand::Run(const QCommandLineParser& parser) const
{
    const QString fileName = SingleArgument(parser, QStringLiteral("FILE.wsp"));
    Puzzle puzzle;
    puzzle.LoadPlaced(fileName);
    const bool solution = parser.isSet(SolutionOption);
    puzzle.ShowSolution(solution);

    PdfOutput pdf(parser);
    pdf.Writer().setTitle(puzzle.Grid().Title);
    if (!puzzle.Grid().PrintPuzzle(pdf.Writer(), PdfOutput::Printing(solution)))
        pdf.Fail();
    pdf.Commit();
}
