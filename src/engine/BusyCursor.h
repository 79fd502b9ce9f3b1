#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

// Shows the busy pointer for as long as it lives. Without a QGuiApplication
// (lexigrove-cli runs on a QCoreApplication) there is no pointer and it does nothing.
class BusyCursor
{
public:
    BusyCursor() : Active(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (Active)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (Active)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    const bool Active;
};
