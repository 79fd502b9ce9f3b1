#pragma once

#include "Command.h"

// lexigrove-cli info FILE.wsp [--json]: what a puzzle file holds.
class InfoCommand : public Command
{
public:
    QString Name() const override { return QStringLiteral("info"); }
    QString Description() const override { return QStringLiteral("Shows what a puzzle file holds."); }
    void AddOptions(QCommandLineParser& parser) const override;
    void Run(const QCommandLineParser& parser) const override;
};
