#include "PrintJob.h"

#include "PageLayout.h"

#include <QPagedPaintDevice>

PrintJob::~PrintJob()
{
    Finish();
}

PrintJob::Outcome PrintJob::Print(const TWSGrid& Grid, const PageLayout& Layout)
{
    if (!Layout.Fits(Grid, Device))
        return Outcome::DoesNotFit;
    if (Painter.isActive()) {
        if (Layout.StartsPage() && !Device.newPage())
            return Outcome::DeviceFailed;
    } else if (!Painter.begin(&Device)) {
        return Outcome::DeviceFailed;
    }
    // Each puzzle starts from the painter as the job began it.
    Painter.save();
    const bool printed = Layout.Print(Grid, Painter, Device);
    Painter.restore();
    return printed ? Outcome::Printed : Outcome::DeviceFailed;
}

bool PrintJob::Finish()
{
    return !Painter.isActive() || Painter.end();
}
