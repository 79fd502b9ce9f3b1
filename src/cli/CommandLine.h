#pragma once

#include <QStringList>

#include <memory>
#include <vector>

class Command;

// lexigrove-cli's command line: "lexigrove-cli COMMAND [options] [arguments]".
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
    const Command* Find(const QString& name) const;
    QString OverviewText() const;

    std::vector<std::unique_ptr<Command>> Commands;
};
