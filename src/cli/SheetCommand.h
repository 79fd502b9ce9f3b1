#pragma once

#include "Command.h"

// lexigrove-cli sheet --words LIST.txt [LIST2.txt ...] --count N [make's options]
// --pdf OUT.pdf: N new puzzles, one a page, then an answer key for each.
class SheetCommand : public Command
{
public:
    QString Name() const override { return QStringLiteral("sheet"); }
    QString Description() const override
    {
        return QStringLiteral("Prints a sheet of new puzzles and their answer keys to a PDF file.");
    }
    QStringList Examples() const override
    {
        return {
            QStringLiteral("sheet --words animals.txt --count 4 --pdf sheet.pdf"),
            QStringLiteral("sheet --words fruit.txt --words animals.txt --count 6 --seed 1 --pdf class.pdf"),
        };
    }
    void AddOptions(QCommandLineParser& parser) const override;
    void Run(const QCommandLineParser& parser) const override;
};
