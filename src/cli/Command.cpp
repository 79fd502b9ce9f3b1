#include "Command.h"

#include "CliError.h"

#include <QCommandLineParser>

QString Command::SingleArgument(const QCommandLineParser& parser, const QString& name)
{
    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        throw CliError::Usage(QStringLiteral("Missing argument %1.").arg(name));
    if (arguments.size() > 1)
        throw CliError::Usage(QStringLiteral("Unexpected argument '%1'.").arg(arguments.at(1)));
    return arguments.constFirst();
}

void Command::NoArguments(const QCommandLineParser& parser)
{
    if (const QStringList arguments = parser.positionalArguments(); !arguments.isEmpty())
        throw CliError::Usage(QStringLiteral("Unexpected argument '%1'.").arg(arguments.constFirst()));
}

QString Command::RequiredValue(const QCommandLineParser& parser, const QString& option)
{
    if (!parser.isSet(option))
        throw CliError::Usage(QStringLiteral("Missing option '%1%2'.").arg(option.size() == 1 ? "-" : "--", option));
    return parser.value(option);
}
