#pragma once

#include <QCursor>
#include <QGuiApplication>

// Shows the busy pointer for as long as it lives. Showings nest: the pointer
// comes back when the last of them ends.
class BusyCursor
{
public:
    BusyCursor() { Show(true); }
    ~BusyCursor() { Show(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // One showing begins (true) or ends (false); the grid reports its slow work through it.
    static void Show(bool Busy)
    {
        if (Busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    }
};
