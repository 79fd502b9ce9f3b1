#pragma once

#include "Command.h"

// lexigrove-cli shapes: the names of the built-in shapes, a line each.
class ShapesCommand : public Command
{
public:
    QString Name() const override { return QStringLiteral("shapes"); }
    QString Description() const override { return QStringLiteral("Lists the built-in shapes (--shape NAME)."); }
    QStringList Examples() const override
    {
        return {
            QStringLiteral("shapes"),
            QStringLiteral("make --words @fruit --shape apple --width 25 --height 25 -o apple.wsp"),
        };
    }
    void AddOptions(QCommandLineParser& parser) const override;
    void Run(const QCommandLineParser& parser) const override;
};
