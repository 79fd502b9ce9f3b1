#include "CliRunner.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>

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
    // A runtime folder of its own, as a desktop session gives one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", RuntimeDir.path());
    return Run(arguments, environment);
}

CliRunner::Result CliRunner::Run(const QStringList& arguments, const QProcessEnvironment& environment) const
{
    QProcess process;
    process.setWorkingDirectory(Dir.path());
    process.setProcessEnvironment(environment);
    process.start(LEXIGROVE_CLI, arguments);
    if (!process.waitForFinished(-1))
        return {-1, {}, process.errorString().toUtf8()};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

bool CliRunner::Succeed(const QStringList& arguments, QByteArray* out) const
{
    const Result result = Run(arguments);
    if (result.ExitCode != 0)
        qWarning("lexigrove-cli %s failed (%d): %s", qPrintable(arguments.join(' ')), result.ExitCode, result.Err.constData());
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
