#pragma once

#include "CellBlock.h"
#include "Color.h"

#include <QFont>
#include <QSize>
#include <QString>

#include <cstdint>

class SettingsWindow;
class TWSGrid;
struct GameOptions;
struct PrintOptions;

// The settings record: every adjustable value with its fixed default. Nothing
// is read from or written to any store; every run starts with the defaults.
class TSettings
{
public:
    enum WindowStates : std::uint8_t { StateNormal = 0, StateMinimized = 1, StateMaximized = 2 };

    // Screen is the size of the screen in pixels, for the window placement.
    explicit TSettings(QSize Screen);

    // Every field to its default; the window is centred on Screen.
    void SetDefaults(QSize Screen);
    // Hands the settings to the grid and to the window's controls. It neither
    // redraws nor re-lays out.
    void Apply(TWSGrid& Grid, SettingsWindow& Window) const;
    // The grid shows the solution as SolutionLetters and SolutionLines choose
    // when Shown, and hides it otherwise. It does not redraw.
    void ApplySolution(TWSGrid& Grid, bool Shown) const;
    // What the Print command prints with: the margins, fonts, sections and colours above.
    PrintOptions Printing() const;
    // How a game is played: the time level, the untimed level's stopped clock, pause and hints.
    GameOptions Game() const;

    Color BorderColor = 0;
    int BorderWidth = 0;
    Color GridLineColor = 0;
    int GridLineWidth = 0;
    Color ClearCellColor = 0;
    Color SetCellColor = 0;
    bool ShowLetters = false;
    Color LetterColor = 0;
    bool ShowSolution = false;
    bool SolutionLetters = false;
    Color HighlightLetterColor = 0;
    bool SolutionLines = false;
    std::uint8_t HighlightLineWidth = 0;
    Color HighlightLineColor = 0;
    Color SelectionLineColor = 0;
    int SelectionLineWidth = 0;
    QFont GridFont;
    int DefaultGridWidth = 0;
    int DefaultGridHeight = 0;
    std::uint8_t DefaultDirections = 0;
    int PrintMarginLeft = 0;
    int PrintMarginTop = 0;
    int PrintMarginRight = 0;
    int PrintMarginBottom = 0;
    bool PrintTitle = false;
    bool PrintGrid = false;
    bool PrintWordList = false;
    bool PrintHighlighted = false;
    Color PrintLetterColor = 0;
    Color PrintHighlightColor = 0;
    std::uint8_t TimeLevel = 0; // 5 makes games untimed
    bool ShowWordsToFind = false;
    bool AllowPause = false;
    bool AllowHints = false;
    bool PlaySounds = false;
    bool ShowSolutionOnQuit = false;
    bool ShowMainToolbar = false;
    bool ShowDrawingTools = false;
    QFont WordListFont;
    int WindowLeft = 0;
    int WindowTop = 0;
    int WindowWidth = 0;
    int WindowHeight = 0;
    std::uint8_t WindowState = StateNormal;
    float SplitRatio = 0.0F; // share of the panel width given to the grid's group box

    // The ad library's identity for this installation.
    QString AdApplicationId;
    QString AdAccessCode;
    // The program's web site, opened by Visit Web Site.
    QString WebSiteAddress;

    static constexpr int UntimedLevel = 5;
};
