#include "CliUsage.h"

#include <QCommandLineParser>

namespace CliUsage {

CliError UnexpectedArgument(const QString& argument)
{
    return CliError::Usage(QStringLiteral("Unexpected argument '%1'.").arg(argument));
}

QString RequiredValue(const QCommandLineParser& parser, const QString& option)
{
    if (!parser.isSet(option))
        throw CliError::Usage(QStringLiteral("Missing option '%1%2'.").arg(option.size() == 1 ? "-" : "--", option));
    return parser.value(option);
}

} // namespace CliUsage
