#pragma once

#include <QString>

// What lexigrove-cli writes on standard error: a line for each warning about
// its input and the one line that says why it failed, each after its name.
namespace Diagnostic {

inline const QString ProgramName = QStringLiteral("lexigrove-cli");

// "lexigrove-cli: " and Message on a line of its own.
void WriteLine(const QString& message);

// Text from an input as a line may show it: control and format characters
// (a tab, an escape, a right-to-left override) as escapes such as \t and
// \x1b, so that they neither break the line nor act on the terminal.
QString Printable(const QString& text);

} // namespace Diagnostic
