#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The files of lexigrove-cli, as a Unix tool has them: "-" is standard input
// or output; any other input is read whatever its kind (a file, a pipe, a
// device) up to SafeFile::InputLimit, and an output that exists and is not a regular
// file (a device, FIFO or socket) is written straight through. Every failure
// throws CliError with the command's message and the system's reason.
namespace CliFiles {

inline const QString StandardStream = QStringLiteral("-");

// How an error line names an input: "standard input" for "-".
QString InputName(const QString& fileName);
// How an error line names an output: "standard output" for "-".
QString OutputName(const QString& fileName);

// The whole of an input; Failure heads the error line (it may be empty).
QByteArray Read(const QString& fileName, const QString& failure);
void Write(const QString& fileName, QByteArrayView content, const QString& failure);
// What a command prints, with every byte count checked.
void WriteStandardOutput(QByteArrayView content);

// Wrong usage when more than one input is standard input.
void AtMostOneStandardInput(const QStringList& inputs);

} // namespace CliFiles
