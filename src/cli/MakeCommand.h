#pragma once

#include "Command.h"

// lexigrove-cli make --words LIST.txt [design and placement options] -o OUT.wsp:
// a new puzzle with the list's words placed.
class MakeCommand : public Command
{
public:
    QString Name() const override { return QStringLiteral("make"); }
    QString Description() const override { return QStringLiteral("Makes a new puzzle from a word list."); }
    QStringList Examples() const override
    {
        return {
            QStringLiteral("make --words animals.txt -o animals.wsp"),
            QStringLiteral("make --words animals.txt --width 15 --height 15 --title ANIMALS --seed 7 -o animals.wsp"),
            QStringLiteral("make --words animals.txt --shape heart.png --strategy dense --unique -o heart.wsp"),
        };
    }
    void AddOptions(QCommandLineParser& parser) const override;
    void Run(const QCommandLineParser& parser) const override;
};
