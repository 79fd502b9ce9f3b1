#pragma once

#include "Command.h"

// lexigrove-cli lists: the ready word lists, a line each with its name, language and word count.
class ListsCommand : public Command
{
public:
    QString Name() const override { return QStringLiteral("lists"); }
    QString Description() const override { return QStringLiteral("Lists the ready word lists (--words @NAME)."); }
    QStringList Examples() const override
    {
        return {
            QStringLiteral("lists"),
            QStringLiteral("make --words @animals --pick 15 --seed 3 -o animals.wsp"),
        };
    }
    void AddOptions(QCommandLineParser& parser) const override;
    void Run(const QCommandLineParser& parser) const override;
};
