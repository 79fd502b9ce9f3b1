#pragma once

#include "CliError.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

// The checks of the command line that every command and option group shares,
// each with its one message. Every failure is wrong usage.
namespace CliUsage {

// "Unexpected argument 'ARGUMENT'."
CliError UnexpectedArgument(const QString& argument);

// The value of an option the command cannot do without (its last when it is
// repeated), or all its values; wrong usage when it is absent.
QString RequiredValue(const QCommandLineParser& parser, const QString& option);
QStringList RequiredValues(const QCommandLineParser& parser, const QString& option);

// The names as a sentence lists them: "a", "a or b", "a, b or c".
QString Alternatives(const QStringList& names);

template <typename T>
struct NamedValue {
    const char* Name;
    T Value;
};

// Index of the name Text matches ignoring case; wrong usage, "Unknown NOUN
// 'TEXT' (use a, b or c).", when it matches none.
qsizetype ChoiceIndex(const QString& text, const QString& noun, const QStringList& names);

// The value the option names, ignoring case, out of Values; the first is the
// default when the option is absent.
template <typename T>
T Choice(const QCommandLineParser& parser, const QString& option, const QString& noun,
         std::initializer_list<NamedValue<T>> values)
{
    if (!parser.isSet(option))
        return values.begin()->Value;
    QStringList names;
    for (const NamedValue<T>& value : values)
        names.append(QLatin1String(value.Name));
    return (values.begin() + ChoiceIndex(parser.value(option), noun, names))->Value;
}

} // namespace CliUsage
