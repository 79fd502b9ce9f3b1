#pragma once

#include <QStringList>

#include <memory>
#include <vector>

class Command;
class QCommandLineOption;
class QCommandLineParser;

// lexigrove-cli's command line: "lexigrove-cli COMMAND [options] [arguments]",
// or "lexigrove-cli help [COMMAND]".
// Picks the subcommand, parses its options and runs it, turning every failure
// into one line on standard error and an exit code (1 failure, 2 wrong usage).
class CommandLine
{
public:
    CommandLine();
    ~CommandLine();

    // Arguments as QCoreApplication::arguments() gives them, the program first.
    int Execute(const QStringList& arguments) const;

private:
    int RunCommand(const Command& command, const QStringList& arguments) const;
    // Gives the parser the command's description, the help option (returned) and the command's options.
    static QCommandLineOption PrepareParser(const Command& command, QCommandLineParser& parser);
    // What COMMAND --help shows: usage, options, examples.
    static QString CommandHelp(const Command& command);
    // What "help [COMMAND]" shows; wrong usage for an unknown command or more than one.
    QString HelpFor(const QStringList& names) const;
    // Wrong usage when there is no command of that name.
    const Command* FindOrThrow(const QString& name) const;
    QString OverviewText() const;

    std::vector<std::unique_ptr<Command>> Commands;
};
