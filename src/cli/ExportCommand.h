#pragma once

#include "Command.h"

// lexigrove-cli export FILE.wsp (--bmp | --png | --svg | --text | --json | --csv
// | --ipuz | --html) OUT [--solution] [--style screen|print] [--cell-size PX]:
// the grid as the window's Export draws it or in the worksheet's look, the
// puzzle as text, JSON, CSV or ipuz, or as a web page that plays it.
class ExportCommand : public Command
{
public:
    QString Name() const override { return QStringLiteral("export"); }
    QString Description() const override
    {
        return QStringLiteral("Exports a placed puzzle as an image, text, data or a web page.");
    }
    QStringList Examples() const override
    {
        return {
            QStringLiteral("export animals.wsp --png animals.png"),
            QStringLiteral("export animals.wsp --svg answers.svg --solution"),
            QStringLiteral("export animals.wsp --html animals.html"),
        };
    }
    void AddOptions(QCommandLineParser& parser) const override;
    void Run(const QCommandLineParser& parser) const override;
};
