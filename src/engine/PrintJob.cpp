#include "PrintJob.h"

#include "PageLayout.h"

#include <QPagedPaintDevice>

PrintJob::~PrintJob()
{
    Finish();
}

bool PrintJob::Print(TWSGrid& Grid, const PageLayout& Layout)
{
    if (!Layout.Fits(Grid, Device))
        return false;
    if (Painter.isActive()) {
        if (Layout.StartsPage() && !Device.newPage())
            return false;
    } else if (!Painter.begin(&Device)) {
        return false;
    }
    // Each puzzle starts from the painter as the job began it.
    Painter.save();
    const bool printed = Layout.Print(Grid, Painter, Device);
    Painter.restore();
    return printed;
}

bool PrintJob::Finish()
{
    return !Painter.isActive() || Painter.end();
}
