#pragma once

#include "Command.h"

// lexigrove-cli info FILE.wsp [--json | --check]: what a puzzle file holds.
class InfoCommand : public Command
{
public:
    QString Name() const override { return QStringLiteral("info"); }
    QString Description() const override { return QStringLiteral("Shows what a puzzle file holds."); }
    QStringList Examples() const override
    {
        return {
            QStringLiteral("info animals.wsp"),
            QStringLiteral("info animals.wsp --json"),
            QStringLiteral("info animals.wsp --check"),
        };
    }
    void AddOptions(QCommandLineParser& parser) const override;
    void Run(const QCommandLineParser& parser) const override;
};
