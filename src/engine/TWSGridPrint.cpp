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
