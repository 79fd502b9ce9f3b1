#pragma once

#include "WorksheetPage.h"

#include <vector>

class PdfOutput;
class PrintJob;
class QCommandLineParser;

// How print and sheet set out worksheets: --no-name, --title, --footer and
// --large-print, and for a sheet of several puzzles --per-page and --keys.
class WorksheetChoice
{
public:
    // Where the answer keys go: after all the puzzles, each after the page
    // of its puzzle, or nowhere.
    enum class Keys { End, After, None };

    // One puzzle or answer key of the sheet, in the order they are printed.
    struct Item {
        int Puzzle = 0; // from 0
        bool AnswerKey = false;
        WorksheetPage Page;
    };

    // SeveralPuzzles adds --per-page and --keys.
    static void AddOptions(QCommandLineParser& parser, bool SeveralPuzzles);
    // Wrong usage for a value outside the allowed ones.
    static WorksheetChoice FromParser(const QCommandLineParser& parser, bool SeveralPuzzles);
    // The first option of the worksheet given, as "--title"; empty when there is none.
    static QString GivenOption(const QCommandLineParser& parser);

    // The pages of a sheet of Count puzzles: each puzzle in its part of a page,
    // numbered when there are several, and the pages numbered when there are
    // several; answer keys never share a page with puzzles.
    std::vector<Item> Sheet(int Count) const;

    // Prints Grid in Page on Pdf's job; throws CliError naming Subject when the
    // word list leaves the grid no room, and Pdf's failure when printing fails.
    void Print(PrintJob& Job, const TWSGrid& Grid, const WorksheetPage& Page, const QString& Subject,
               const PdfOutput& Pdf) const;

    WorksheetOptions Options;
    Keys KeyPlacement = Keys::End;
};
