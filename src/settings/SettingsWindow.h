#pragma once

class QFont;
class QString;

// The window-side steps of applying the settings, implemented by the main window.
class SettingsWindow
{
public:
    virtual ~SettingsWindow() = default;

    // Ticks the Letters and Solution boxes without their click handlers acting.
    virtual void SetViewSwitches(bool ShowLetters, bool ShowSolution) = 0;
    virtual void SetGridFont(const QFont& Font) = 0;   // both grid paint boxes
    virtual void SetTimeLeftEnabled(bool Enabled) = 0; // the Time Left label and bar
    virtual void SetToolbarsVisible(bool MainToolbar, bool DrawingTools) = 0;
    virtual void SetWordListFont(const QFont& Font) = 0;    // both word list boxes
    virtual void SetPlayWordsHint(const QString& Hint) = 0; // "tool tip|status text" of the play word list
};
