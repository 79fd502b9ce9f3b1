#pragma once

#include <QString>

#include <exception>

// A command that cannot go on: the one line to show on standard error and the
// process's exit code. CommandLine catches it; nothing else does.
class CliError : public std::exception
{
public:
    static constexpr int FailureExitCode = 1;
    static constexpr int UsageExitCode = 2;

    // The command line itself is wrong.
    static CliError Usage(QString message) { return CliError(UsageExitCode, std::move(message)); }

    // The command failed on its input or output. Subject, when not empty,
    // names the file or option the message is about.
    static CliError Failure(const QString& subject, const QString& message)
    {
        return CliError(FailureExitCode, subject.isEmpty() ? message : subject + QStringLiteral(": ") + message);
    }

    // The same with the system's reason after the message ("No space left on device").
    static CliError Failure(const QString& subject, const QString& message, const QString& reason)
    {
        // Windows' own texts end with a full stop already.
        const QString because = reason.endsWith(QLatin1Char('.')) ? reason : reason + QLatin1Char('.');
        return Failure(subject, message.isEmpty() ? because : message + QLatin1Char(' ') + because);
    }

    int ExitCode() const { return Code; }
    const QString& Message() const { return Text; }
    const char* what() const noexcept override { return "lexigrove-cli error"; }

private:
    CliError(int code, QString message) : Code(code), Text(std::move(message)) {}

    int Code;
    QString Text;
};
