#pragma once

#include "Command.h"

// lexigrove-cli print FILE.wsp --pdf OUT.pdf [--layout classic|worksheet]
// [--solution] [--no-name] [--title TEXT] [--footer TEXT] [--large-print]
// [--page A4|Letter] [--landscape]: the page the window's Print command
// prints, or the puzzle as a worksheet, as a PDF.
class PrintCommand : public Command
{
public:
    QString Name() const override { return QStringLiteral("print"); }
    QString Description() const override { return QStringLiteral("Prints a placed puzzle to a PDF file."); }
    QStringList Examples() const override
    {
        return {
            QStringLiteral("print animals.wsp --pdf animals.pdf"),
            QStringLiteral(
                "print animals.wsp --layout worksheet --title Animals --footer Hillside --pdf worksheet.pdf"),
            QStringLiteral("print animals.wsp --layout worksheet --solution --page Letter --landscape --pdf key.pdf"),
        };
    }
    void AddOptions(QCommandLineParser& parser) const override;
    void Run(const QCommandLineParser& parser) const override;
};
