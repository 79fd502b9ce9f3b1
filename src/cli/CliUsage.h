#pragma once

#include "CliError.h"

#include <QString>

class QCommandLineParser;

// The checks of the command line that every command and option group shares,
// each with its one message. Every failure is wrong usage.
namespace CliUsage {

// "Unexpected argument 'ARGUMENT'."
CliError UnexpectedArgument(const QString& argument);

// The value of an option the command cannot do without; wrong usage when it is absent.
QString RequiredValue(const QCommandLineParser& parser, const QString& option);

} // namespace CliUsage
