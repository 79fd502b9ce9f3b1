#pragma once

#include "Command.h"

// lexigrove-cli place FILE.wsp [placement options] [-o OUT.wsp]: places a
// puzzle's design words again.
class PlaceCommand : public Command
{
public:
    QString Name() const override { return QStringLiteral("place"); }
    QString Description() const override { return QStringLiteral("Places a puzzle's design words again."); }
    QStringList Examples() const override
    {
        return {
            QStringLiteral("place animals.wsp"),
            QStringLiteral("place animals.wsp --strategy dense --seed 3 -o again.wsp"),
        };
    }
    void AddOptions(QCommandLineParser& parser) const override;
    void Run(const QCommandLineParser& parser) const override;
};
