#include "TWSGrid.h"

#include "BusyCursor.h"
#include "ClassicPage.h"
#include "PrintJob.h"

bool TWSGrid::PrintPuzzle(QPagedPaintDevice& Printer, const PrintOptions& Options)
{
    const BusyCursor busy;
    PrintJob job(Printer);
    const bool printed = job.Print(*this, ClassicPage(Options)) == PrintJob::Outcome::Printed;
    return job.Finish() && printed;
}

bool TWSGrid::PrintPuzzle(QPagedPaintDevice& Printer, int MarginLeft, int MarginTop, int MarginRight, int MarginBottom,
                          const QFont& GridFont, const QFont& ListFont, bool PrintTitle, bool PrintGrid,
                          bool PrintWordList, bool PrintHighlighted, Color PrintLetterColor, Color PrintHighlightColor)
{
    return PrintPuzzle(Printer, {MarginLeft, MarginTop, MarginRight, MarginBottom, GridFont, ListFont, PrintTitle,
                                 PrintGrid, PrintWordList, PrintHighlighted, PrintLetterColor, PrintHighlightColor});
}
