#pragma once

#include "Command.h"

// lexigrove-cli sheet --words LIST.txt [LIST2.txt ...] --count N [make's options]
// [--per-page 1|2|4] [--keys end|after|none] [--no-name] [--title TEXT]
// [--footer TEXT] [--large-print] [--wsp-dir DIR] --pdf OUT.pdf: a worksheet
// of N new puzzles and their answer keys.
class SheetCommand : public Command
{
public:
    QString Name() const override { return QStringLiteral("sheet"); }
    QString Description() const override
    {
        return QStringLiteral("Prints a worksheet of new puzzles and their answer keys to a PDF file.");
    }
    QStringList Examples() const override
    {
        return {
            QStringLiteral("sheet --words animals.txt --count 4 --title Animals --footer Hillside --pdf sheet.pdf"),
            QStringLiteral(
                "sheet --words fruit.txt --words animals.txt --count 6 --seed 1 --per-page 2 --pdf class.pdf"),
            QStringLiteral(
                "sheet --words animals.txt --count 10 --width 15 --height 15 --large-print --keys after --wsp-dir "
                "puzzles --pdf term.pdf"),
        };
    }
    void AddOptions(QCommandLineParser& parser) const override;
    void Run(const QCommandLineParser& parser) const override;
};
