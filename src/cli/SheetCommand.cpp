#include "SheetCommand.h"

#include "ClassicPage.h"
#include "CliError.h"
#include "CliFiles.h"
#include "DesignOptions.h"
#include "PdfOutput.h"
#include "PlacementChoice.h"
#include "PrintJob.h"
#include "Puzzle.h"
#include "WordListImport.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

const QString WordsOption = QStringLiteral("words");
const QString CountOption = QStringLiteral("count");

int PuzzleCount(const QString& text)
{
    bool ok = false;
    const int count = text.toInt(&ok);
    if (!ok || count < 1)
        throw CliError::Usage(QStringLiteral("The count must be a whole number from 1 up, not '%1'.").arg(text));
    return count;
}

} // namespace

void SheetCommand::AddOptions(QCommandLineParser& parser) const
{
    parser.addOption({WordsOption,
                      QStringLiteral("A word list, one word per line, in UTF-8 or Latin-1 (required; may be repeated; "
                                     "- reads standard input). With several lists the puzzles take them in turn."),
                      QStringLiteral("LIST.txt")});
    parser.addOption({CountOption, QStringLiteral("How many puzzles (required)."), QStringLiteral("N")});
    WordListImport::AddOptions(parser);
    DesignOptions::AddOptions(parser);
    PlacementChoice::AddOptions(parser);
    PdfOutput::AddOptions(parser);
    parser.addPositionalArgument(QStringLiteral("lists"), QStringLiteral("More word lists."), QStringLiteral("[LIST2.txt ...]"));
}

void SheetCommand::Run(const QCommandLineParser& parser) const
{
    RequiredValue(parser, WordsOption);
    const QStringList lists = parser.values(WordsOption) + parser.positionalArguments();
    CliFiles::AtMostOneStandardInput(lists + DesignOptions::InputFiles(parser));
    const int count = PuzzleCount(RequiredValue(parser, CountOption));
    const PlacementChoice placement = PlacementChoice::FromParser(parser);
    const DesignOptions design = DesignOptions::FromParser(parser);
    // Each list once: standard input cannot be read again, and its notes are
    // shown once however many puzzles take it.
    std::vector<WordList> words;
    for (const QString& list : lists)
        words.push_back(WordListImport::ReadFile(list, WordListImport::Strict(parser)));
    PdfOutput pdf(parser);

    QTextStream progress(stderr);
    std::vector<std::unique_ptr<Puzzle>> puzzles;
    for (int i = 0; i < count; ++i) {
        auto& puzzle = puzzles.emplace_back(std::make_unique<Puzzle>());
        design.ApplyTo(puzzle->Grid());
        puzzle->Grid().DesignWords.Assign(words.at(i % words.size()));
        placement.ForPuzzle(i).Place(puzzle->Grid());
        progress << "Placed puzzle " << i + 1 << " of " << count << ".\n" << Qt::flush;
    }

    pdf.Writer().setTitle(puzzles.front()->Grid().Title);
    PrintJob job(pdf.Writer());
    // The puzzles first, then their answer keys in the same order.
    for (const bool answerKey : {false, true}) {
        const ClassicPage page(PdfOutput::Printing(answerKey));
        for (const auto& puzzle : puzzles) {
            puzzle->ShowSolution(answerKey);
            if (!job.Print(puzzle->Grid(), page))
                pdf.Fail();
        }
    }
    if (!job.Finish())
        pdf.Fail();
    pdf.Commit();
}
