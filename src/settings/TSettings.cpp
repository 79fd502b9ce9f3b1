#include "TSettings.h"

#include "Defaults.h"
#include "GameOptions.h"
#include "PageLayout.h"
#include "SettingsWindow.h"
#include "TWSGrid.h"

TSettings::TSettings(QSize Screen)
{
    SetDefaults(Screen);
}

void TSettings::SetDefaults(QSize Screen)
{
    BorderColor = Defaults::BorderColor;
    BorderWidth = Defaults::BorderWidth;
    GridLineColor = Defaults::GridLineColor;
    GridLineWidth = Defaults::GridLineWidth;
    ClearCellColor = Defaults::ClearCellColor;
    SetCellColor = Defaults::SetCellColor;
    ShowLetters = Defaults::ShowLetters;
    LetterColor = Defaults::LetterColor;
    ShowSolution = true;
    SolutionLetters = Defaults::SolutionLetters;
    HighlightLetterColor = Defaults::HighlightLetterColor;
    SolutionLines = Defaults::SolutionLines;
    HighlightLineWidth = Defaults::HighlightLineWidth;
    HighlightLineColor = Defaults::HighlightLineColor;
    SelectionLineColor = Defaults::SelectionLineColor;
    SelectionLineWidth = Defaults::SelectionLineWidth;
    GridFont = Defaults::Font();
    DefaultGridWidth = Defaults::GridWidth;
    DefaultGridHeight = Defaults::GridHeight;
    DefaultDirections = Defaults::Directions;
    PrintMarginLeft = 100;
    PrintMarginTop = 100;
    PrintMarginRight = 100;
    PrintMarginBottom = 100;
    PrintTitle = true;
    PrintGrid = true;
    PrintWordList = true;
    PrintHighlighted = false;
    PrintLetterColor = 0x000000;
    PrintHighlightColor = 0x0000FF;
    TimeLevel = 3;
    ShowWordsToFind = true;
    AllowPause = true;
    AllowHints = true;
    PlaySounds = true;
    ShowSolutionOnQuit = true;
    ShowMainToolbar = true;
    ShowDrawingTools = true;
    WordListFont = Defaults::Font();

    // 640 x 452 centred, but at the top edge when centring leaves less than 20
    // pixels above the window. Integer division truncates toward zero.
    WindowWidth = Defaults::WindowWidth;
    WindowHeight = Defaults::WindowHeight;
    WindowLeft = (Screen.width() - WindowWidth) / 2;
    const int top = (Screen.height() - WindowHeight) / 2;
    WindowTop = top < 20 ? 0 : top;
    WindowState = StateMaximized;
    SplitRatio = 0.6F;

    AdApplicationId = QStringLiteral("LEXGRV");
    AdAccessCode = QStringLiteral("mopt72018");
    WebSiteAddress = QStringLiteral("https://lexigrove.example.org/");
}

void TSettings::Apply(TWSGrid& Grid, SettingsWindow& Window) const
{
    Grid.BorderColor = BorderColor;
    Grid.BorderWidth = BorderWidth;
    Grid.GridLineColor = GridLineColor;
    Grid.GridLineWidth = GridLineWidth;
    Grid.ClearCellColor = ClearCellColor;
    Grid.SetCellColor = SetCellColor;

    const bool playMode = Grid.PlayMode != 0;
    Grid.ShowLetters = playMode || ShowLetters;
    Grid.LetterColor = LetterColor;
    ApplySolution(Grid, playMode || ShowSolution);

    Window.SetViewSwitches(ShowLetters, ShowSolution);

    Grid.HighlightLetterColor = HighlightLetterColor;
    Grid.HighlightLineWidth = HighlightLineWidth;
    Grid.HighlightLineColor = HighlightLineColor;
    Grid.SelectionLineColor = SelectionLineColor;
    Grid.SelectionLineWidth = SelectionLineWidth;

    Window.SetGridFont(GridFont);
    Window.SetTimeLeftEnabled(TimeLevel != UntimedLevel);
    Window.SetToolbarsVisible(ShowMainToolbar, ShowDrawingTools);
    Window.SetWordListFont(WordListFont);
    Grid.SetAutoScroll(false);
    Window.SetPlayWordsHint(ShowWordsToFind ? QStringLiteral("|Shows the words to find")
                                            : QStringLiteral("|Shows the words found"));
}

void TSettings::ApplySolution(TWSGrid& Grid, bool Shown) const
{
    Grid.ShowSolution(Shown && SolutionLetters, Shown && SolutionLines);
}

PrintOptions TSettings::Printing() const
{
    return {.MarginLeft = PrintMarginLeft,
            .MarginTop = PrintMarginTop,
            .MarginRight = PrintMarginRight,
            .MarginBottom = PrintMarginBottom,
            .GridFont = GridFont,
            .ListFont = WordListFont,
            .PrintTitle = PrintTitle,
            .PrintGrid = PrintGrid,
            .PrintWordList = PrintWordList,
            .PrintHighlighted = PrintHighlighted,
            .LetterColor = PrintLetterColor,
            .HighlightColor = PrintHighlightColor};
}

GameOptions TSettings::Game() const
{
    return {.TimeLevel = TimeLevel,
            .Timed = TimeLevel != UntimedLevel,
            .WordsShown = ShowWordsToFind,
            .AllowPause = AllowPause,
            .AllowHints = AllowHints};
}
