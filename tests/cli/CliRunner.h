#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// Runs the built lexigrove-cli in a folder of its own, as a user would, and
// keeps the files the tests give it and get from it there.
class CliRunner
{
public:
    struct Result {
        int ExitCode = -1; // -1 when it did not run or crashed
        QByteArray Out;
        QByteArray Err;
    };

    // Where a run's standard streams go, what runs the tool and with which environment.
    struct Streams {
        QByteArray Input;         // written into a pipe on standard input, which is then closed
        QString InputFile;        // or standard input read from this file
        QString OutputFile;       // standard output written into this file instead of read
        bool CloseOutput = false; // standard output is a pipe whose reader is gone (POSIX only)
        QStringList Wrapper;      // a program and its arguments that run lexigrove-cli (strace, say)
        // None: the system's, with a runtime folder of its own; given: just that one.
        std::optional<QProcessEnvironment> Environment;
    };

    bool IsValid() const { return Dir.isValid() && RuntimeDir.isValid(); }
    QString Path(const QString& name) const { return Dir.filePath(name); }
    // Writes a file into the folder; returns its path.
    QString Write(const QString& name, const QByteArray& content) const;
    static QByteArray Read(const QString& fileName);

    Result Run(const QStringList& arguments) const;
    Result Run(const QStringList& arguments, const Streams& streams) const;
    // Runs the tool with arguments in bytes that need not be UTF-8, as the
    // system passes them (POSIX only): QProcess hands a child every argument
    // in UTF-8, with U+FFFD for each byte that is not.
    Result RunWithBytes(const QByteArrayList& arguments) const;
    // Runs a command that must succeed; warns with its error output when it does not.
    bool Succeed(const QStringList& arguments, QByteArray* out = nullptr) const;
    // The object that info --json prints.
    bool Info(const QString& fileName, QJsonObject& info) const;

private:
    Result Run(const QStringList& arguments, const Streams& streams, const QByteArrayList* bytes) const;

    QTemporaryDir Dir;
    QTemporaryDir RuntimeDir;
};
