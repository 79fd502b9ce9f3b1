#include "TWSGrid.h"

#include "BusyReport.h"
#include "ClassicPage.h"
#include "PrintJob.h"

bool TWSGrid::PrintPuzzle(QPagedPaintDevice& Printer, const PrintOptions& Options) const
{
    const BusyReport busy(OnBusy);
    PrintJob job(Printer);
    const bool printed = job.Print(*this, ClassicPage(Options)) == PrintJob::Outcome::Printed;
    return job.Finish() && printed;
}
