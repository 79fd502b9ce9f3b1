#pragma once

#include <QString>
#include <QStringList>

class QCommandLineOption;
class QCommandLineParser;

// One subcommand of lexigrove-cli. CommandLine gives it a parser with the help
// option, lets it add its own options, parses and then runs it. Run reports
// every failure by throwing CliError.
class Command
{
public:
    virtual ~Command() = default;

    virtual QString Name() const = 0;
    virtual QString Description() const = 0;
    // Two or three typical calls, without the program's name, that end the command's help.
    virtual QStringList Examples() const = 0;
    virtual void AddOptions(QCommandLineParser& parser) const = 0;
    virtual void Run(const QCommandLineParser& parser) const = 0;

protected:
    // The one positional argument the command takes; wrong usage without it or with more.
    static QString SingleArgument(const QCommandLineParser& parser, const QString& name);
    // Wrong usage when the command was given positional arguments.
    static void NoArguments(const QCommandLineParser& parser);
};
