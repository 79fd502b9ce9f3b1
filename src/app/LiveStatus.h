#pragma once

#include <QWidget>

// What the game announces, for a screen reader: an object of the window that
// shows nothing, whose name is the last announcement. Each announcement
// renames it and shows it anew, so a screen reader that follows names reads
// the new one, and one that reads a notification as it appears (Orca) reads
// it at once, also when the same text comes twice.
class LiveStatus : public QWidget
{
public:
    explicit LiveStatus(QWidget* Window);

    void Announce(const QString& Text);
    // The live status of the window Widget lies in, or none.
    static LiveStatus* Of(const QWidget* Widget);
};
