#pragma once

#include "Command.h"

// lexigrove-cli import FILE.ipuz -o OUT.wsp: a word search of another tool, in
// the ipuz format, as a placed puzzle file.
class ImportCommand : public Command
{
public:
    QString Name() const override { return QStringLiteral("import"); }
    QString Description() const override
    {
        return QStringLiteral("Makes a puzzle file of a word search in the ipuz format.");
    }
    QStringList Examples() const override
    {
        return {
            QStringLiteral("import animals.ipuz -o animals.wsp"),
            QStringLiteral("import - -o - < animals.ipuz | lexigrove-cli info -"),
        };
    }
    void AddOptions(QCommandLineParser& parser) const override;
    void Run(const QCommandLineParser& parser) const override;
};
