#include "MakeCommand.h"

#include "CliFiles.h"
#include "CliUsage.h"
#include "DesignOptions.h"
#include "ExtrasChoice.h"
#include "LanguageChoice.h"
#include "NewPuzzle.h"
#include "PlacementChoice.h"
#include "Puzzle.h"
#include "WordListImport.h"

#include <QCommandLineParser>

namespace {

const QString WordsOption = QStringLiteral("words");
const QString OutputOption = QStringLiteral("o");

} // namespace

void MakeCommand::AddOptions(QCommandLineParser& parser) const
{
    parser.addOption({WordsOption,
                      QStringLiteral("Word list, one word per line, in UTF-8 or Latin-1, in any alphabet (required); "
                                     "- reads standard input, @NAME the ready list NAME (see lists)."),
                      QStringLiteral("LIST.txt")});
    WordListImport::AddOptions(parser);
    LanguageChoice::AddOptions(parser);
    DesignOptions::AddOptions(parser, DesignOptions::TitleRule::PuzzleFile);
    PlacementChoice::AddOptions(parser);
    ExtrasChoice::AddOptions(parser);
    parser.addOption({{OutputOption, QStringLiteral("output")},
                      QStringLiteral("The puzzle file to write (required); - writes standard output."),
                      QStringLiteral("OUT.wsp")});
}

void MakeCommand::Run(const QCommandLineParser& parser) const
{
    NoArguments(parser);
    const QString wordsFile = CliUsage::RequiredValue(parser, WordsOption);
    const QString outputFile = CliUsage::RequiredValue(parser, OutputOption);
    CliFiles::AtMostOneStandardInput(QStringList{wordsFile} + DesignOptions::InputFiles(parser)
                                     + ExtrasChoice::InputFiles(parser));
    const PlacementChoice placement = PlacementChoice::FromParser(parser);
    const DesignOptions design =
        DesignOptions::FromParser(parser, DesignOptions::TitleRule::PuzzleFile, DesignOptions::DefaultSize);
    const LanguageChoice language = LanguageChoice::FromParser(parser);
    const std::optional<int> pick = WordListImport::PickCount(parser);
    const std::vector lists{WordListImport::ReadFile(wordsFile, WordListImport::Strict(parser), language)};
    const ExtrasChoice extras = ExtrasChoice::FromParser(parser, language);

    Puzzle puzzle;
    MakePuzzle(puzzle.Grid(), design, pick ? WordListImport::Pick(lists, *pick, placement.Seed) : lists.front(), extras,
               placement);
    puzzle.Save(outputFile);
}
