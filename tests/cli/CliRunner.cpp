#include "CliRunner.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

QString CliRunner::Write(const QString& name, const QByteArray& content) const
{
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

QByteArray CliRunner::Read(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

CliRunner::Result CliRunner::Run(const QStringList& arguments) const
{
    return Run(arguments, Streams{});
}

CliRunner::Result CliRunner::Run(const QStringList& arguments, const Streams& streams) const
{
    return Run(arguments, streams, nullptr);
}

CliRunner::Result CliRunner::RunWithBytes(const QByteArrayList& arguments) const
{
    return Run({}, Streams{}, &arguments);
}

CliRunner::Result CliRunner::Run(const QStringList& arguments, const Streams& streams,
                                 const QByteArrayList* bytes) const
{
    QProcess process;
    process.setWorkingDirectory(Dir.path());
    if (streams.Environment) {
        process.setProcessEnvironment(*streams.Environment);
    } else {
        // A runtime folder of its own, as a desktop session gives one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", RuntimeDir.path());
        process.setProcessEnvironment(environment);
    }
    if (!streams.InputFile.isEmpty())
        process.setStandardInputFile(streams.InputFile);
    if (!streams.OutputFile.isEmpty())
        process.setStandardOutputFile(streams.OutputFile);
#ifdef Q_OS_UNIX
    // A pipe whose reader has gone before the tool writes a byte.
    int closedPipe[2] = {-1, -1};
    if (streams.CloseOutput && ::pipe(closedPipe) == 0)
        ::close(closedPipe[0]);
    // Arguments in bytes: the child starts the tool itself, made ready here
    // since the child may only make calls that are safe after a fork.
    QByteArray program(LEXIGROVE_CLI);
    std::vector<char*> argv;
    if (bytes) {
        argv.push_back(program.data());
        for (const QByteArray& argument : *bytes)
            argv.push_back(const_cast<char*>(argument.constData()));
        argv.push_back(nullptr);
    }
    const int writeEnd = closedPipe[1];
    if (writeEnd >= 0 || bytes) {
        process.setChildProcessModifier([writeEnd, &argv] {
            if (writeEnd >= 0)
                ::dup2(writeEnd, STDOUT_FILENO);
            if (!argv.empty()) {
                ::execv(argv.front(), argv.data());
                ::_exit(127);
            }
        });
    }
#else
    if (bytes)
        return {-1, {}, "arguments in bytes are for POSIX systems"};
#endif
    if (streams.Wrapper.isEmpty())
        process.start(LEXIGROVE_CLI, arguments);
    else
        process.start(streams.Wrapper.constFirst(), streams.Wrapper.mid(1) + QStringList{LEXIGROVE_CLI} + arguments);
#ifdef Q_OS_UNIX
    if (closedPipe[1] >= 0)
        ::close(closedPipe[1]);
#endif
    if (streams.InputFile.isEmpty()) {
        process.write(streams.Input);
        process.closeWriteChannel();
    }
    if (!process.waitForFinished(-1))
        return {-1, {}, process.errorString().toUtf8()};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

bool CliRunner::Succeed(const QStringList& arguments, QByteArray* out) const
{
    const Result result = Run(arguments);
    if (result.ExitCode != 0)
        qWarning("lexigrove-cli %s failed (%d): %s", qPrintable(arguments.join(' ')), result.ExitCode,
                 result.Err.constData());
    if (out)
        *out = result.Out;
    return result.ExitCode == 0;
}

bool CliRunner::Info(const QString& fileName, QJsonObject& info) const
{
    QByteArray json;
    if (!Succeed({"info", fileName, "--json"}, &json))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (!document.isObject())
        qWarning("info --json printed no object: %s", qPrintable(error.errorString()));
    info = document.object();
    return document.isObject();
}
