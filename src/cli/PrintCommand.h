#pragma once

#include "Command.h"

// lexigrove-cli print FILE.wsp --pdf OUT.pdf [--solution] [--page A4|Letter]:
// the page the window's Print command prints, as a PDF.
class PrintCommand : public Command
{
public:
    QString Name() const override { return QStringLiteral("print"); }
    QString Description() const override { return QStringLiteral("Prints a placed puzzle to a PDF file."); }
    void AddOptions(QCommandLineParser& parser) const override;
    void Run(const QCommandLineParser& parser) const override;
};
