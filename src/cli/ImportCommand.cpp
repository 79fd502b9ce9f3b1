#include "ImportCommand.h"

#include "CliError.h"
#include "CliFiles.h"
#include "CliUsage.h"
#include "Diagnostic.h"
#include "Ipuz.h"
#include "Puzzle.h"

#include <QCommandLineParser>

namespace {

const QString OutputOption = QStringLiteral("o");
const QString ImportFailure = QStringLiteral("Error importing the ipuz file.");

} // namespace

void ImportCommand::AddOptions(QCommandLineParser& parser) const
{
    parser.addOption({{OutputOption, QStringLiteral("output")},
                      QStringLiteral("The puzzle file to write; - writes standard output."),
                      QStringLiteral("OUT.wsp")});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("The ipuz word search; - reads standard input."),
                                 QStringLiteral("FILE.ipuz"));
}

void ImportCommand::Run(const QCommandLineParser& parser) const
{
    const QString fileName = SingleArgument(parser, QStringLiteral("FILE.ipuz"));
    const QString output = CliUsage::RequiredValue(parser, OutputOption);

    Puzzle puzzle;
    const Ipuz::Reading reading = Ipuz::Read(CliFiles::Read(fileName, ImportFailure), puzzle.Grid());
    const QString input = CliFiles::InputName(fileName);
    if (!reading.Error.isEmpty())
        throw CliError::Failure(input, Diagnostic::Printable(reading.Error));
    for (const QString& warning : reading.Warnings)
        Diagnostic::WriteLine(input + QStringLiteral(": ") + Diagnostic::Printable(warning));
    puzzle.Save(output);
}
