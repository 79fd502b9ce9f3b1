#include "CommandLine.h"

#include "CliError.h"
#include "CliFiles.h"
#include "CliUsage.h"
#include "Command.h"
#include "Diagnostic.h"
#include "ExportCommand.h"
#include "ImportCommand.h"
#include "InfoCommand.h"
#include "ListsCommand.h"
#include "MakeCommand.h"
#include "PlaceCommand.h"
#include "PrintCommand.h"
#include "ShapesCommand.h"
#include "SheetCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

using Diagnostic::ProgramName;
const QString Summary = QStringLiteral("Makes, inspects, exports and prints Lexigrove word-search puzzles.");
const QString HelpCommand = QStringLiteral("help");

// Qt's own help option would also offer --help-all, which lists Qt's options
// instead of the command's.
QCommandLineOption AddHelpOption(QCommandLineParser& parser)
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help with examples."));
    parser.addOption(help);
    return help;
}

QString ExamplesText(const QStringList& examples)
{
    QString text = QStringLiteral("\nExamples:\n");
    for (const QString& example : examples)
        text += QStringLiteral("  %1 %2\n").arg(ProgramName, example);
    return text;
}

} // namespace

CommandLine::CommandLine()
{
    Commands.push_back(std::make_unique<InfoCommand>());
    Commands.push_back(std::make_unique<MakeCommand>());
    Commands.push_back(std::make_unique<PlaceCommand>());
    Commands.push_back(std::make_unique<ExportCommand>());
    Commands.push_back(std::make_unique<ImportCommand>());
    Commands.push_back(std::make_unique<PrintCommand>());
    Commands.push_back(std::make_unique<SheetCommand>());
    Commands.push_back(std::make_unique<ListsCommand>());
    Commands.push_back(std::make_unique<ShapesCommand>());
}

CommandLine::~CommandLine() = default;

int CommandLine::Execute(const QStringList& arguments) const
{
    QCommandLineParser parser;
    const QCommandLineOption help = AddHelpOption(parser);
    const QCommandLineOption version = parser.addVersionOption();
    // Its help is OverviewText; everything after the command belongs to the command's own parser.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);

    const Command* command = nullptr;
    try {
        if (!parser.parse(arguments))
            throw CliError::Usage(parser.errorText());
        if (parser.isSet(help)) {
            CliFiles::WriteStandardOutput(OverviewText().toUtf8());
            return 0;
        }
        if (parser.isSet(version)) {
            CliFiles::WriteStandardOutput(
                (ProgramName + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n')).toUtf8());
            return 0;
        }
        const QStringList commandLine = parser.positionalArguments();
        if (commandLine.isEmpty())
            throw CliError::Usage(QStringLiteral("Missing command."));
        if (commandLine.constFirst() == HelpCommand) {
            CliFiles::WriteStandardOutput(HelpFor(commandLine.mid(1)).toUtf8());
            return 0;
        }
        command = FindOrThrow(commandLine.constFirst());
        return RunCommand(*command, commandLine);
    } catch (const CliError& error) {
        QString line = error.Message();
        if (error.ExitCode() == CliError::UsageExitCode)
            line += QStringLiteral(" See '%1 %2--help'.")
                        .arg(ProgramName, command ? command->Name() + QLatin1Char(' ') : QString());
        Diagnostic::WriteLine(line);
        return error.ExitCode();
    }
}

int CommandLine::RunCommand(const Command& command, const QStringList& commandLine) const
{
    QCommandLineParser parser;
    const QCommandLineOption help = PrepareParser(command, parser);
    // The parser takes the first argument as the program's name.
    QStringList arguments = commandLine;
    arguments.front() = ProgramName + QLatin1Char(' ') + command.Name();
    if (!parser.parse(arguments))
        throw CliError::Usage(parser.errorText());
    if (parser.isSet(help)) {
        CliFiles::WriteStandardOutput(CommandHelp(command).toUtf8());
        return 0;
    }
    command.Run(parser);
    return 0;
}

QCommandLineOption CommandLine::PrepareParser(const Command& command, QCommandLineParser& parser)
{
    parser.setApplicationDescription(command.Description());
    const QCommandLineOption help = AddHelpOption(parser);
    command.AddOptions(parser);
    return help;
}

QString CommandLine::CommandHelp(const Command& command)
{
    QCommandLineParser parser;
    PrepareParser(command, parser);
    QString text = parser.helpText();
    // The help names the binary's path; show the command instead.
    const qsizetype optionsAt = text.indexOf(QStringLiteral(" [options]"));
    if (text.startsWith(QStringLiteral("Usage: ")) && optionsAt > 0)
        text.replace(7, optionsAt - 7, ProgramName + QLatin1Char(' ') + command.Name());
    return text + ExamplesText(command.Examples());
}

QString CommandLine::HelpFor(const QStringList& names) const
{
    if (names.isEmpty())
        return OverviewText();
    if (names.size() > 1)
        throw CliUsage::UnexpectedArgument(names.at(1));
    return CommandHelp(*FindOrThrow(names.constFirst()));
}

const Command* CommandLine::FindOrThrow(const QString& name) const
{
    for (const auto& command : Commands) {
        if (command->Name() == name)
            return command.get();
    }
    throw CliError::Usage(QStringLiteral("Unknown command '%1'.").arg(name));
}

QString CommandLine::OverviewText() const
{
    QString text =
        QStringLiteral("Usage: %1 COMMAND [options] [arguments]\n%2\n\nCommands:\n").arg(ProgramName, Summary);
    for (const auto& command : Commands)
        text += QStringLiteral("  %1  %2\n").arg(command->Name(), -6).arg(command->Description());
    text += QStringLiteral("  %1  Shows a command's options and examples.\n").arg(HelpCommand, -6);
    text += ExamplesText({
        QStringLiteral("make --words animals.txt -o animals.wsp"),
        QStringLiteral("print animals.wsp --pdf animals.pdf"),
        QStringLiteral("help make"),
    });
    text += QStringLiteral("\nRun '%1 help COMMAND' or '%1 COMMAND --help' for a command's options and examples.\n"
                           "Run '%1 --version' for the version.\n"
                           "Exit codes: 0 success, 1 failure, 2 wrong usage.\n")
                .arg(ProgramName);
    return text;
}
