#pragma once

#include <QString>

// What lexigrove-cli writes on standard error: a line for each warning about
// its input and the one line that says why it failed, each after its name.
namespace Diagnostic {

inline const QString ProgramName = QStringLiteral("lexigrove-cli");

// "lexigrove-cli: " and Message on a line of its own, Printable: a file name
// or a line of an input that it quotes cannot break the line or act on the
// terminal.
void WriteLine(const QString& message);

// Text from an input as a terminal may show it, escaped as ls -b does: a
// control or format character (a tab, an escape, a right-to-left override)
// or a line separator becomes its C escape (\t) or the octal value of each
// byte it would be written as (\033, \342\200\256), and each byte of a file
// name that is not UTF-8 its octal value (caf\351.wsp).
QString Printable(const QString& text);

} // namespace Diagnostic
