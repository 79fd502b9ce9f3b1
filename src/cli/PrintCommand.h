#pragma once

#include "Command.h"

// lexigrove-cli print FILE.wsp --pdf OUT.pdf [--solution] [--page A4|Letter]:
// the page the window's Print command prints, as a PDF.
class PrintCommand : public Command
{
public:
    QString Name() const override { return QStringLiteral("print"); }
    QString Description() const override { return QStringLiteral("Prints a placed puzzle to a PDF file."); }
    QStringList Examples() const override
    {
        return {
            QStringLiteral("print animals.wsp --pdf animals.pdf"),
            QStringLiteral("print animals.wsp --solution --page Letter --pdf answers.pdf"),
        };
    }
    void AddOptions(QCommandLineParser& parser) const override;
    void Run(const QCommandLineParser& parser) const override;
};
