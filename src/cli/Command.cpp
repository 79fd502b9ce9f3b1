#include "Command.h"

#include "CliError.h"
#include "CliUsage.h"

#include <QCommandLineParser>

QString Command::SingleArgument(const QCommandLineParser& parser, const QString& name)
{
    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        throw CliError::Usage(QStringLiteral("Missing argument %1.").arg(name));
    if (arguments.size() > 1)
        throw CliUsage::UnexpectedArgument(arguments.at(1));
    return arguments.constFirst();
}

void Command::NoArguments(const QCommandLineParser& parser)
{
    if (const QStringList arguments = parser.positionalArguments(); !arguments.isEmpty())
        throw CliUsage::UnexpectedArgument(arguments.constFirst());
}
