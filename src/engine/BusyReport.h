#pragma once

#include <functional>

// Tells Busy that slow work begins (true) and, when it lives no longer, that
// it has ended (false); the window shows its busy pointer meanwhile. Does
// nothing while Busy is empty, as in lexigrove-cli.
class BusyReport
{
public:
    explicit BusyReport(const std::function<void(bool)>& Busy) : Busy(Busy)
    {
        if (Busy)
            Busy(true);
    }
    ~BusyReport()
    {
        if (Busy)
            Busy(false);
    }
    BusyReport(const BusyReport&) = delete;
    BusyReport& operator=(const BusyReport&) = delete;

private:
    const std::function<void(bool)>& Busy;
};
