#include "PrintCommand.h"

#include "CliError.h"
#include "CliFiles.h"
#include "CliUsage.h"
#include "PageLayout.h"
#include "PdfOutput.h"
#include "PrintJob.h"
#include "Puzzle.h"
#include "WorksheetChoice.h"

#include <QCommandLineParser>

namespace {

const QString SolutionOption = QStringLiteral("solution");
const QString LayoutOption = QStringLiteral("layout");

// Whether --layout asks for the worksheet; the window's page is the default.
bool WorksheetLayout(const QCommandLineParser& parser)
{
    return CliUsage::Choice<bool>(parser, LayoutOption, QStringLiteral("layout"),
                                  {{"classic", false}, {"worksheet", true}});
}

} // namespace

void PrintCommand::AddOptions(QCommandLineParser& parser) const
{
    PdfOutput::AddOptions(parser);
    parser.addOption({LayoutOption,
                      QStringLiteral("classic (default): the page the window's Print command prints; "
                                     "worksheet: the grid filling the page, the list with boxes to tick."),
                      QStringLiteral("classic|worksheet")});
    parser.addOption(
        {SolutionOption, QStringLiteral("Print the answer key: the letters of the placed words in red on the "
                                        "classic page, a band round each word on the worksheet.")});
    WorksheetChoice::AddOptions(parser, false);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The puzzle file; - reads standard input."),
                                 QStringLiteral("FILE.wsp"));
}

void PrintCommand::Run(const QCommandLineParser& parser) const
{
    const QString fileName = SingleArgument(parser, QStringLiteral("FILE.wsp"));
    const bool worksheet = WorksheetLayout(parser);
    const WorksheetChoice choice = WorksheetChoice::FromParser(parser, false);
    if (const QString option = WorksheetChoice::GivenOption(parser); !worksheet && !option.isEmpty())
        throw CliError::Usage(QStringLiteral("%1 goes with --layout worksheet only.").arg(option));
    const bool solution = parser.isSet(SolutionOption);
    PdfOutput pdf(parser);
    // Every option is checked before the puzzle is read.
    Puzzle puzzle;
    puzzle.LoadPlaced(fileName);
    if (worksheet) {
        const TWSGrid& grid = puzzle.Grid();
        if (const QString refusal = WorksheetPage::LargePrintRefusal(QSize(grid.GridWidth, grid.GridHeight));
            choice.Options.LargePrint && !refusal.isEmpty())
            throw CliError::Failure(CliFiles::InputName(fileName), refusal);
        pdf.Writer().setTitle(choice.Options.Title.value_or(grid.Title));
        puzzle.ShowSolution(true);
        PrintJob job(pdf.Writer());
        choice.Print(job, puzzle.Grid(), WorksheetPage(choice.Options, {}, solution), fileName, pdf);
        if (!job.Finish())
            pdf.Fail();
    } else {
        pdf.Writer().setTitle(puzzle.Grid().Title);
        puzzle.ShowSolution(solution);
        if (!puzzle.Grid().PrintPuzzle(pdf.Writer(), PdfOutput::Printing(solution)))
            pdf.Fail();
    }
    pdf.Commit();
}
