#include "CliUsage.h"

#include <QCommandLineParser>

#include <algorithm>

namespace CliUsage {

CliError UnexpectedArgument(const QString& argument)
{
    return CliError::Usage(QStringLiteral("Unexpected argument '%1'.").arg(argument));
}

QString RequiredValue(const QCommandLineParser& parser, const QString& option)
{
    return RequiredValues(parser, option).constLast();
}

QStringList RequiredValues(const QCommandLineParser& parser, const QString& option)
{
    if (!parser.isSet(option))
        throw CliError::Usage(QStringLiteral("Missing option '%1%2'.").arg(option.size() == 1 ? "-" : "--", option));
    return parser.values(option);
}

QString Alternatives(const QStringList& names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.first(names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + names.constLast();
}

qsizetype ChoiceIndex(const QString& text, const QString& noun, const QStringList& names)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (text.compare(names.at(i), Qt::CaseInsensitive) == 0)
            return i;
    }
    throw CliError::Usage(QStringLiteral("Unknown %1 '%2' (use %3).").arg(noun, text, Alternatives(names)));
}

} // namespace CliUsage
