#include "TSettings.h"

#include "SettingsWindow.h"
#include "TWSGrid.h"

namespace {

QFont DefaultFont()
{
    return QFont(QStringLiteral("MS Sans Serif"), 8);
}

} // namespace

TSettings::TSettings(QSize Screen)
{
    SetDefaults(Screen);
}

void TSettings::SetDefaults(QSize Screen)
{
    BorderColor = 0xFF0000;
    BorderWidth = 4;
    GridLineColor = 0x808080;
    GridLineWidth = 1;
    ClearCellColor = 0x808000;
    SetCellColor = 0x00FFFF;
    ShowLetters = true;
    LetterColor = 0x000000;
    ShowSolution = true;
    SolutionLetters = true;
    HighlightLetterColor = 0x0000FF;
    SolutionLines = true;
    HighlightLineWidth = 1;
    HighlightLineColor = 0xFF0000;
    SelectionLineColor = 0x008000;
    SelectionLineWidth = 2;
    GridFont = DefaultFont();
    DefaultGridWidth = 20;
    DefaultGridHeight = 20;
    DefaultDirections = 255;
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
    WordListFont = DefaultFont();

    // 640 x 452 centred, but at the top edge when centring leaves less than 20
    // pixels above the window. Integer division truncates toward zero.
    WindowWidth = 640;
    WindowHeight = 452;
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
    const bool solutionShown = playMode || ShowSolution;
    Grid.ColorHighlightedLetters = solutionShown && SolutionLetters;
    Grid.ShowHighlightLines = solutionShown && SolutionLines;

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
