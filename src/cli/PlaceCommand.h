#pragma once

#include "Command.h"

// lexigrove-cli place FILE.wsp [placement options] [-o OUT.wsp]: places a
// puzzle's design words again.
class PlaceCommand : public Command
{
public:
    QString Name() const override { return QStringLiteral("place"); }
    QString Description() const override { return QStringLiteral("Places a puzzle's design words again."); }
    void AddOptions(QCommandLineParser& parser) const override;
    void Run(const QCommandLineParser& parser) const override;
};
