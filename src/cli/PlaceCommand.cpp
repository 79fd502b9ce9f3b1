#include "PlaceCommand.h"

#include "CliError.h"
#include "CliFiles.h"
#include "ExtrasChoice.h"
#include "LanguageChoice.h"
#include "LanguageProfile.h"
#include "PlacementChoice.h"
#include "Puzzle.h"
#include "WordRules.h"

#include <QCommandLineParser>

namespace {

const QString OutputOption = QStringLiteral("o");

} // namespace

void PlaceCommand::AddOptions(QCommandLineParser& parser) const
{
    PlacementChoice::AddOptions(parser);
    LanguageChoice::AddOptions(parser);
    ExtrasChoice::AddOptions(parser);
    parser.addOption({{OutputOption, QStringLiteral("output")},
                      QStringLiteral("The puzzle file to write (default: FILE.wsp itself, or standard output for -); "
                                     "- writes standard output."),
                      QStringLiteral("OUT.wsp")});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The puzzle file; - reads standard input."),
                                 QStringLiteral("FILE.wsp"));
}

void PlaceCommand::Run(const QCommandLineParser& parser) const
{
    const QString fileName = SingleArgument(parser, QStringLiteral("FILE.wsp"));
    CliFiles::AtMostOneStandardInput(QStringList{fileName} + ExtrasChoice::InputFiles(parser));
    const PlacementChoice placement = PlacementChoice::FromParser(parser);
    const LanguageChoice language = LanguageChoice::FromParser(parser);
    const ExtrasChoice extras = ExtrasChoice::FromParser(parser, language);

    Puzzle puzzle;
    puzzle.Load(fileName);
    if (puzzle.Grid().DesignWords.IsEmpty())
        throw CliError::Failure(CliFiles::InputName(fileName),
                                QStringLiteral("the puzzle has no design words to place."));
    // A puzzle keeps the language it was saved with unless told otherwise.
    if (language.Stated()) {
        const LanguageProfile& profile = language.For(puzzle.Grid().DesignWords.Items());
        for (const QString& word : puzzle.Grid().DesignWords.Items()) {
            const WordRules::Check check = WordRules::CheckText(word, false, WordRules::MaxLength, profile);
            if (check.Result != WordRules::Verdict::Acceptable)
                throw CliError::Failure(CliFiles::InputName(fileName),
                                        WordRules::RefusalText(check, word, WordRules::MaxLength, profile));
        }
        puzzle.Grid().Language = profile.Code();
    }
    extras.ApplyTo(puzzle.Grid());
    placement.Place(puzzle.Grid());
    // Without -o the puzzle goes back where it came from: into its file, or out for standard input.
    puzzle.Save(parser.isSet(OutputOption) ? parser.value(OutputOption) : fileName);
}
