#pragma once

#include <QPainter>

class PageLayout;
class QPagedPaintDevice;
class TWSGrid;

// One job on a printer or a PDF writer: puzzles printed one after another with
// one painter, each from a new page unless its layout shares the page, each in
// a layout of its own.
class PrintJob
{
public:
    explicit PrintJob(QPagedPaintDevice& Device) : Device(Device) {}
    // Ends a job that Finish did not end.
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    enum class Outcome { Printed, DoesNotFit, DeviceFailed };
    // Prints Grid in Layout; the first puzzle starts the job, each later one a
    // new page when its layout starts one. A layout that does not fit the
    // device's pages prints nothing; refused for the first puzzle, it leaves
    // the device unstarted.
    Outcome Print(const TWSGrid& Grid, const PageLayout& Layout);
    // Ends the job; false when the device could not finish it.
    bool Finish();

private:
    QPagedPaintDevice& Device;
    QPainter Painter;
};
