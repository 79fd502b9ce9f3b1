#include "SheetCommand.h"

#include "CliError.h"
#include "CliFiles.h"
#include "CliUsage.h"
#include "DesignOptions.h"
#include "ExtrasChoice.h"
#include "LanguageChoice.h"
#include "NewPuzzle.h"
#include "PdfOutput.h"
#include "PlacementChoice.h"
#include "PrintJob.h"
#include "Puzzle.h"
#include "SafeFile.h"
#include "WholeNumber.h"
#include "WordListImport.h"
#include "WorksheetChoice.h"

#include <QCommandLineParser>
#include <QDir>

#include <memory>
#include <vector>

namespace {

const QString WordsOption = QStringLiteral("words");
const QString CountOption = QStringLiteral("count");
const QString WspDirOption = QStringLiteral("wsp-dir");

// Every puzzle of a sheet is in memory until its PDF is written; a thousand
// (a few seconds' work) is more than any class needs.
constexpr int MostPuzzles = 1000;

int PuzzleCount(const QString& text)
{
    const std::optional<qint64> count = WholeNumber(text, 1, MostPuzzles);
    if (!count)
        throw CliError::Usage(
            QStringLiteral("The count must be a whole number from 1 to %1, not '%2'.").arg(MostPuzzles).arg(text));
    return int(*count);
}

// Saves every puzzle as DIR/puzzle-001.wsp, ..., making DIR when it is missing.
void SavePuzzles(const std::vector<std::unique_ptr<Puzzle>>& puzzles, const QString& folder)
{
    if (const SafeFile::Result made = SafeFile::MakeFolder(folder); !made.Ok)
        throw CliError::Failure(folder, QStringLiteral("the folder cannot be made."), made.Reason);
    const QDir dir(folder);
    for (std::size_t i = 0; i < puzzles.size(); ++i)
        puzzles[i]->Save(dir.filePath(QStringLiteral("puzzle-%1.wsp").arg(i + 1, 3, 10, QLatin1Char('0'))));
}

} // namespace

void SheetCommand::AddOptions(QCommandLineParser& parser) const
{
    parser.addOption({WordsOption,
                      QStringLiteral("A word list, one word per line, in UTF-8 or Latin-1 (required; may be repeated; "
                                     "- reads standard input, @NAME the ready list NAME). With several lists the "
                                     "puzzles take them in turn, or with --pick each draws from them all."),
                      QStringLiteral("LIST.txt")});
    parser.addOption(
        {CountOption, QStringLiteral("How many puzzles, 1 to %1 (required).").arg(MostPuzzles), QStringLiteral("N")});
    WordListImport::AddOptions(parser);
    LanguageChoice::AddOptions(parser);
    DesignOptions::AddOptions(parser, DesignOptions::TitleRule::Worksheet);
    PlacementChoice::AddOptions(parser);
    ExtrasChoice::AddOptions(parser);
    PdfOutput::AddOptions(parser);
    WorksheetChoice::AddOptions(parser, true);
    parser.addOption({WspDirOption,
                      QStringLiteral("Also save every puzzle as DIR/puzzle-001.wsp, ... to play in the window."),
                      QStringLiteral("DIR")});
    parser.addPositionalArgument(QStringLiteral("lists"), QStringLiteral("More word lists."),
                                 QStringLiteral("[LIST2.txt ...]"));
}

void SheetCommand::Run(const QCommandLineParser& parser) const
{
    const QStringList listFiles = CliUsage::RequiredValues(parser, WordsOption) + parser.positionalArguments();
    CliFiles::AtMostOneStandardInput(listFiles + DesignOptions::InputFiles(parser) + ExtrasChoice::InputFiles(parser));
    const int count = PuzzleCount(CliUsage::RequiredValue(parser, CountOption));
    const PlacementChoice placement = PlacementChoice::FromParser(parser);
    const std::optional<int> pick = WordListImport::PickCount(parser);
    const WorksheetChoice worksheet = WorksheetChoice::FromParser(parser, true);
    const LanguageChoice language = LanguageChoice::FromParser(parser);
    if (parser.isSet(WspDirOption) && parser.value(WspDirOption) == CliFiles::StandardStream)
        throw CliError::Usage(QStringLiteral("--wsp-dir names a folder; '-' is none."));
    PdfOutput pdf(parser);
    // Every option is checked before any input is read: the design's own
    // options before its shape, then the word lists. Large print makes its
    // largest grid unless told otherwise, and refuses a larger one.
    const bool largePrint = worksheet.Options.LargePrint;
    const int largePrintSide = WorksheetPage::LargePrintMostCells;
    DesignOptions design =
        DesignOptions::FromParser(parser, DesignOptions::TitleRule::Worksheet,
                                  largePrint ? QSize(largePrintSide, largePrintSide) : DesignOptions::DefaultSize);
    if (const QString refusal = WorksheetPage::LargePrintRefusal(design.Size()); largePrint && !refusal.isEmpty())
        throw CliError::Usage(QStringLiteral("--large-print: ") + refusal);
    design.SetFileTitle(worksheet.Options.Title.value_or(QString()));
    // Each list once: standard input cannot be read again, and its notes are
    // shown once however many puzzles take it.
    std::vector<WordListImport::ImportedList> lists;
    for (const QString& list : listFiles)
        lists.push_back(WordListImport::ReadFile(list, WordListImport::Strict(parser), language));
    const ExtrasChoice extras = ExtrasChoice::FromParser(parser, language);

    std::vector<std::unique_ptr<Puzzle>> puzzles;
    for (int i = 0; i < count; ++i) {
        auto& puzzle = puzzles.emplace_back(std::make_unique<Puzzle>());
        const PlacementChoice puzzlePlacement = placement.ForPuzzle(i);
        const WordListImport::ImportedList words =
            pick ? WordListImport::Pick(lists, *pick, puzzlePlacement.Seed) : lists.at(std::size_t(i) % lists.size());
        MakePuzzle(puzzle->Grid(), design, words, extras, puzzlePlacement);
        puzzle->WriteWordsAs(words.Written);
        // Every placed word is marked, for the answer keys' bands.
        puzzle->ShowSolution(true);
    }

    pdf.Writer().setTitle(worksheet.Options.Title.value_or(QString()));
    PrintJob job(pdf.Writer());
    for (const WorksheetChoice::Item& item : worksheet.Sheet(count)) {
        worksheet.Print(job, puzzles[std::size_t(item.Puzzle)]->Grid(), item.Page,
                        QStringLiteral("puzzle %1").arg(item.Puzzle + 1), pdf);
    }
    if (!job.Finish())
        pdf.Fail();
    if (parser.isSet(WspDirOption))
        SavePuzzles(puzzles, parser.value(WspDirOption));
    pdf.Commit();
}
