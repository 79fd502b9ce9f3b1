// The window's controls: menus, tool bars, the two mode panels, the status bar
// and the timers, with their captions, hints, shortcuts and pictures.
#include "TMain.h"

#include "BuiltInShapes.h"
#include "Defaults.h"
#include "DifficultyLevel.h"
#include "GridPaintBox.h"
#include "ReadyWordLists.h"
#include "SplitterHandle.h"
#include "TWSGrid.h"
#include "UpDown.h"
#include "WordRules.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <map>

namespace {

constexpr int MainToolbarHeight = 29;
constexpr int DrawingToolbarHeight = 26;
constexpr int StatusBarHeight = 19;
constexpr int ButtonWidth = 97;
constexpr int ButtonHeight = 25;

constexpr int DigitsOf(int number)
{
    return number < 10 ? 1 : 1 + DigitsOf(number / 10);
}
constexpr int GridSizeDigits = DigitsOf(MaxGridSize);

QIcon Picture(const char* Name)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(Name)));
}

// ---- Tables of the controls -------------------------------------------------

// Whether a command carries a check mark: one of its own, or one of a group
// of which one command is checked.
enum class Check : std::uint8_t { None, Own, Mode, Tool };

// A command of the window: one QAction, shared by its menu item and its button.
struct Command {
    QAction* TMain::*Action;
    const char* Name;
    const char* Caption;    // the menu item's
    const char* Shortcut;   // or nullptr; several are separated by "; "
    const char* ToolTip;    // its tool-bar button's, or nullptr
    const char* StatusText; // the menu item's and its buttons'
    void (TMain::*Handler)();
    const char* Picture; // or nullptr
    bool RefusedWhileDragging;
    Check Checked = Check::None;
};

constexpr bool Guarded = true; // refused while a drag on the grid runs
constexpr bool Free = false;

const Command Commands[] = {
    // Puzzle
    {&TMain::mnuNew, "mnuNew", "&New", "Ctrl+N", "New Puzzle", "Designs a new puzzle", &TMain::cmdNewClick, "new",
     Guarded},
    {&TMain::mnuOpen, "mnuOpen", "&Open...", "Ctrl+O", "Open Puzzle", "Opens an existing puzzle", &TMain::cmdOpenClick,
     "open", Guarded},
    {&TMain::mnuSave, "mnuSave", "&Save", "Ctrl+S", "Save Puzzle", "Saves the puzzle", &TMain::cmdSaveClick, "save",
     Guarded},
    {&TMain::mnuSaveAs, "mnuSaveAs", "Save &As...", nullptr, nullptr, "Saves the puzzle with a new name",
     &TMain::mnuSaveAsClick, nullptr, Free},
    {&TMain::mnuHiddenMessage, "mnuHiddenMessage", "&Hidden Message...", nullptr, nullptr,
     "Sets the message the letters no word uses spell", &TMain::mnuHiddenMessageClick, nullptr, Free},
    {&TMain::mnuPrint, "mnuPrint", "&Print...", "Ctrl+P", "Print Puzzle", "Prints the puzzle", &TMain::cmdPrintClick,
     "print", Guarded},
    {&TMain::mnuPrinterSetup, "mnuPrinterSetup", "P&rinter Setup...", nullptr, nullptr,
     "Displays the printer setup dialogue", &TMain::mnuPrinterSetupClick, nullptr, Free},
    {&TMain::mnuExit, "mnuExit", "E&xit", nullptr, nullptr, "Quits this application; prompts you to save puzzle",
     &TMain::mnuExitClick, nullptr, Free},
    // Mode
    {&TMain::mnuDesignMode, "mnuDesignMode", "&Design", "F2", "Design Mode", "Switch to design mode",
     &TMain::cmdDesignClick, "design", Guarded, Check::Mode},
    {&TMain::mnuPlayMode, "mnuPlayMode", "&Play", "F3", "Play Mode", "Switch to play mode", &TMain::cmdPlayClick,
     "play", Guarded, Check::Mode},
    // View
    {&TMain::mnuZoomIn, "mnuZoomIn", "Zoom &In", "Ctrl++; Ctrl+=", nullptr, "Shows the grid larger",
     &TMain::mnuZoomInClick, nullptr, Free},
    {&TMain::mnuZoomOut, "mnuZoomOut", "Zoom &Out", "Ctrl+-", nullptr, "Shows the grid smaller",
     &TMain::mnuZoomOutClick, nullptr, Free},
    {&TMain::mnuActualSize, "mnuActualSize", "&Actual Size", "Ctrl+0", nullptr, "Shows the grid at its actual size",
     &TMain::mnuActualSizeClick, nullptr, Free},
    {&TMain::mnuFitToWindow, "mnuFitToWindow", "&Fit to Window", "Ctrl+9", nullptr,
     "Shows the whole grid as large as the window lets it", &TMain::mnuFitToWindowClick, nullptr, Free, Check::Own},
    {&TMain::mnuHighContrast, "mnuHighContrast", "&High Contrast", nullptr, nullptr,
     "Shows the grid black on white with bold marks", &TMain::mnuHighContrastClick, nullptr, Free, Check::Own},
    // Drawing Tools
    {&TMain::mnuClearAll, "mnuClearAll", "&Clear All", "F4", "Clear All", "Clears all of the word search grid",
     &TMain::cmdClearAllClick, "clearall", Guarded},
    {&TMain::mnuSetAll, "mnuSetAll", "&Set All", "F5", "Set All", "Sets all of the word search grid",
     &TMain::cmdSetAllClick, "setall", Guarded},
    {&TMain::mnuPencil, "mnuPencil", "&Pencil", "F6", "Pencil", "Draws a free-form line", &TMain::cmdPencilClick,
     "pencil", Guarded, Check::Tool},
    {&TMain::mnuLine, "mnuLine", "&Line", "F7", "Line", "Draws a straight line", &TMain::cmdLineClick, "line", Guarded,
     Check::Tool},
    {&TMain::mnuRectangle, "mnuRectangle", "&Rectangle", "F8", "Rectangle",
     "Draws a rectangle (Hold down shift for a square)", &TMain::cmdRectangleClick, "rectangle", Guarded, Check::Tool},
    {&TMain::mnuEllipse, "mnuEllipse", "&Ellipse", "F9", "Ellipse", "Draws an ellipse (Hold down shift for a circle)",
     &TMain::cmdEllipseClick, "ellipse", Guarded, Check::Tool},
    {&TMain::mnuFill, "mnuFill", "&Fill", "F10", "Fill", "Fills an area", &TMain::cmdFillClick, "fill", Guarded,
     Check::Tool},
    // Design
    {&TMain::mnuSetPuzzleTitle, "mnuSetPuzzleTitle", "Set Puzzle &Title...", nullptr, nullptr, "Sets the puzzle title",
     &TMain::mnuSetPuzzleTitleClick, nullptr, Free},
    {&TMain::mnuDeleteWords, "mnuDeleteWords", "&Delete Word(s)...", nullptr, nullptr, "Deletes the selected word(s)",
     &TMain::cmdDeleteWordsClick, nullptr, Free},
    {&TMain::mnuClearAllWords, "mnuClearAllWords", "&Clear All Word(s)...", nullptr, nullptr, "Clears all words",
     &TMain::cmdClearAllWordsClick, nullptr, Free},
    {&TMain::mnuImportWords, "mnuImportWords", "&Import Word(s)...", nullptr, nullptr,
     "Imports a list of words from a text file", &TMain::cmdImportWordsClick, nullptr, Free},
    {&TMain::mnuExportPuzzle, "mnuExportPuzzle", "&Export Puzzle...", nullptr, nullptr,
     "Exports the puzzle as either a bitmap or text file", &TMain::cmdExportPuzzleClick, nullptr, Free},
    {&TMain::mnuAddWord, "mnuAddWord", "&Add Word...", nullptr, nullptr, "Adds a word to the words list",
     &TMain::mnuAddWordClick, nullptr, Free},
    // The Add button's: the word typed beside it.
    {&TMain::actAddWord, "actAddWord", "&Add", nullptr, nullptr, "Adds the word to the words list",
     &TMain::cmdAddWordClick, nullptr, Free},
    {&TMain::mnuPlaceWords, "mnuPlaceWords", "&Place Words!", "Ctrl+L", nullptr, "Places the word(s) in the puzzle",
     &TMain::cmdPlaceWordsClick, nullptr, Guarded},
    // Play
    {&TMain::mnuNewGame, "mnuNewGame", "&New Game", nullptr, nullptr, "Starts a new game", &TMain::cmdNewGameClick,
     nullptr, Guarded},
    {&TMain::mnuPause, "mnuPause", "&Pause...", nullptr, nullptr, "Pauses the game", &TMain::cmdPauseClick, nullptr,
     Free},
    {&TMain::mnuHint, "mnuHint", "&Hint", nullptr, nullptr, "Gives a hint as to the location of a word",
     &TMain::cmdHintClick, nullptr, Guarded},
    {&TMain::mnuQuitGame, "mnuQuitGame", "&Quit Game...", nullptr, nullptr, "Quits the game", &TMain::cmdQuitGameClick,
     nullptr, Guarded},
    // Help
    {&TMain::mnuContents, "mnuContents", "&Contents", "F1", "Help", "Lists Help topics", &TMain::mnuContentsClick,
     "help", Guarded},
    {&TMain::mnuAbout, "mnuAbout", "&About", nullptr, nullptr,
     "Displays program information, version number and copyright", &TMain::mnuAboutClick, nullptr, Free},
    {&TMain::mnuVisitWebSite, "mnuVisitWebSite", "Visit &Web Site", nullptr, nullptr,
     "Takes you to the web site for this program", &TMain::mnuVisitWebSiteClick, nullptr, Free},
};

// A menu's commands in order; nullptr is a separator.
using MenuLayout = std::initializer_list<QAction * TMain::*>;

const MenuLayout PuzzleMenu = {&TMain::mnuNew,    &TMain::mnuOpen,  &TMain::mnuSave,
                               &TMain::mnuSaveAs, nullptr,          &TMain::mnuHiddenMessage,
                               nullptr,           &TMain::mnuPrint, &TMain::mnuPrinterSetup,
                               nullptr,           &TMain::mnuExit};
const MenuLayout ModeMenu = {&TMain::mnuDesignMode, &TMain::mnuPlayMode};
const MenuLayout ViewMenu = {&TMain::mnuZoomIn,      &TMain::mnuZoomOut, &TMain::mnuActualSize,
                             &TMain::mnuFitToWindow, nullptr,            &TMain::mnuHighContrast};
const MenuLayout DrawingToolsMenu = {&TMain::mnuClearAll, &TMain::mnuSetAll, nullptr,
                                     &TMain::mnuPencil,   &TMain::mnuLine,   &TMain::mnuRectangle,
                                     &TMain::mnuEllipse,  &TMain::mnuFill};
// The Design menu up to the Allowable Directions submenu, and after it.
const MenuLayout DesignMenu = {&TMain::mnuSetPuzzleTitle,
                               nullptr,
                               &TMain::mnuDeleteWords,
                               &TMain::mnuClearAllWords,
                               &TMain::mnuImportWords,
                               &TMain::mnuExportPuzzle,
                               nullptr,
                               &TMain::mnuAddWord,
                               nullptr};
const MenuLayout PlaceMenu = {nullptr, &TMain::mnuPlaceWords};
const MenuLayout PlayMenu = {&TMain::mnuNewGame, &TMain::mnuPause, &TMain::mnuHint, &TMain::mnuQuitGame};
const MenuLayout HelpMenu = {&TMain::mnuContents, nullptr, &TMain::mnuAbout, &TMain::mnuVisitWebSite};

struct Direction8 {
    QCheckBox* TMain::*Box;
    QAction* TMain::*Item;
    const char* Long; // as the hints say it: "North", "North-East", ...
};

// In the order of Direction and of DirectionNames: N, NE, E, SE, S, SW, W, NW.
constexpr Direction8 Directions[DirectionCount] = {
    {&TMain::ckN, &TMain::mnuN, "North"}, {&TMain::ckNE, &TMain::mnuNE, "North-East"},
    {&TMain::ckE, &TMain::mnuE, "East"},  {&TMain::ckSE, &TMain::mnuSE, "South-East"},
    {&TMain::ckS, &TMain::mnuS, "South"}, {&TMain::ckSW, &TMain::mnuSW, "South-West"},
    {&TMain::ckW, &TMain::mnuW, "West"},  {&TMain::ckNW, &TMain::mnuNW, "North-West"},
};

// A tool-bar button runs its command and shows its picture, tool tip, hint and state.
struct ToolButton {
    QToolButton* TMain::*Button; // nullptr for a separator
    const char* Name;
    QAction* TMain::*Command;
};

const ToolButton MainToolButtons[] = {
    {&TMain::cmdDesign, "cmdDesign", &TMain::mnuDesignMode},
    {&TMain::cmdPlay, "cmdPlay", &TMain::mnuPlayMode},
    {nullptr, nullptr, nullptr},
    {&TMain::cmdNew, "cmdNew", &TMain::mnuNew},
    {&TMain::cmdOpen, "cmdOpen", &TMain::mnuOpen},
    {&TMain::cmdSave, "cmdSave", &TMain::mnuSave},
    {nullptr, nullptr, nullptr},
    {&TMain::cmdPrint, "cmdPrint", &TMain::mnuPrint},
    {nullptr, nullptr, nullptr},
    {&TMain::cmdHelp, "cmdHelp", &TMain::mnuContents},
};

const ToolButton DrawingToolButtons[] = {
    {&TMain::cmdClearAll, "cmdClearAll", &TMain::mnuClearAll},
    {&TMain::cmdSetAll, "cmdSetAll", &TMain::mnuSetAll},
    {nullptr, nullptr, nullptr},
    {&TMain::cmdPencil, "cmdPencil", &TMain::mnuPencil},
    {&TMain::cmdLine, "cmdLine", &TMain::mnuLine},
    {&TMain::cmdRectangle, "cmdRectangle", &TMain::mnuRectangle},
    {&TMain::cmdEllipse, "cmdEllipse", &TMain::mnuEllipse},
    {&TMain::cmdFill, "cmdFill", &TMain::mnuFill},
};

// A push button runs its command under a caption of its own.
struct Button {
    QPushButton* TMain::*Control;
    const char* Name;
    const char* Caption;
    QAction* TMain::*Command;
};

const Button DesignButtons[] = {
    {&TMain::cmdDeleteWords, "cmdDeleteWords", "&Delete...", &TMain::mnuDeleteWords},
    {&TMain::cmdClearAllWords, "cmdClearAllWords", "&Clear All...", &TMain::mnuClearAllWords},
    {&TMain::cmdImportWords, "cmdImportWords", "&Import...", &TMain::mnuImportWords},
    {&TMain::cmdExportPuzzle, "cmdExportPuzzle", "&Export...", &TMain::mnuExportPuzzle},
    {&TMain::cmdAddWord, "cmdAddWord", "&Add", &TMain::actAddWord},
    {&TMain::cmdPlaceWords, "cmdPlaceWords", "&Place Words!", &TMain::mnuPlaceWords},
};

const Button PlayButtons[] = {
    {&TMain::cmdNewGame, "cmdNewGame", "&New Game", &TMain::mnuNewGame},
    {&TMain::cmdPause, "cmdPause", "&Pause...", &TMain::mnuPause},
    {&TMain::cmdHint, "cmdHint", "&Hint", &TMain::mnuHint},
    {&TMain::cmdQuitGame, "cmdQuitGame", "&Quit Game...", &TMain::mnuQuitGame},
};

struct Edit {
    QLineEdit* TMain::*Control;
    QGroupBox* TMain::*Box;
    const char* Name;
    int MaxLength;
    int Width; // 0: set by the layout
    const char* StatusText;
};

const Edit DesignEdits[] = {
    {&TMain::txtWidth, &TMain::grpDesign1, "txtWidth", GridSizeDigits, 25, "Sets the width of the word search grid"},
    {&TMain::txtHeight, &TMain::grpDesign1, "txtHeight", GridSizeDigits, 25, "Sets the height of the word search grid"},
    {&TMain::txtDesignPuzzleTitle, &TMain::grpDesign2, "txtDesignPuzzleTitle", WordRules::MaxLength, 0,
     "Sets the puzzle title"},
    {&TMain::txtAddWord, &TMain::grpDesign2, "txtAddWord", WordRules::MaxLength, 0,
     "Specifies a word to add to the words list"},
};

struct Label {
    QLabel* TMain::*Control;
    const char* Name;
    const char* Caption;
    QLineEdit* TMain::*Buddy; // the edit its mnemonic focuses, or nullptr
};

const Label DesignLabels[] = {
    {&TMain::lblWidth, "lblWidth", "&Width:", &TMain::txtWidth},
    {&TMain::lblHeight, "lblHeight", "Hei&ght:", &TMain::txtHeight},
    {&TMain::lblDesignPuzzleTitle, "lblDesignPuzzleTitle", "Puzzle &Title:", &TMain::txtDesignPuzzleTitle},
    {&TMain::lblAllowableDirections, "lblAllowableDirections", "Allowable Directions:", nullptr},
};

struct CheckBox {
    QCheckBox* TMain::*Control;
    const char* Name;
    const char* Caption;
    const char* StatusText;
    void (TMain::*Handler)();
};

const CheckBox ViewSwitches[] = {
    {&TMain::ckLetters, "ckLetters", "&Letters", "Shows/hides the letters", &TMain::ckLettersClick},
    {&TMain::ckSolution, "ckSolution", "&Solution", "Shows/hides the solution", &TMain::ckSolutionClick},
};

struct Gauge {
    QLabel* TMain::*Caption;
    const char* CaptionName;
    const char* CaptionText;
    QProgressBar* TMain::*Bar;
    const char* BarName;
};

const Gauge PlayGauges[] = {
    {&TMain::lblTimeLeft, "lblTimeLeft", "Time Left:", &TMain::prgTimeLeft, "prgTimeLeft"},
    {&TMain::lblWordsLeft, "lblWordsLeft", "Words Left:", &TMain::prgWordsLeft, "prgWordsLeft"},
};

template <class Control>
Control* Named(Control* Widget, const char* Name)
{
    Widget->setObjectName(QLatin1String(Name));
    return Widget;
}

// A label as tall as the edit beside it, its text centred on the edit's text.
void FitLabel(QLabel* Caption, int Height)
{
    Caption->adjustSize();
    Caption->resize(Caption->width(), std::max(Height, Caption->height()));
    Caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

void TMain::CreateControls()
{
    setObjectName(QStringLiteral("Main"));
    setFont(Defaults::Font()); // the window and its grid start in the same font
    setMinimumSize(Defaults::WindowWidth, Defaults::WindowHeight);
    setWindowIcon(QIcon(QStringLiteral(":/icons/lexigrove.svg")));
    Client = Named(new QWidget(this), "Client");
    setCentralWidget(Client);
    CreateCommands();
    CreateMenus();
    CreateMainToolbar();
    CreateDesignPanel();
    CreatePlayPanel();
    CreateStatusBar();
    NameControls();
    SetTabOrder();
    timMain = Named(new QTimer(this), "timMain");
    timMain->setInterval(1000);
    connect(timMain, &QTimer::timeout, this, &TMain::timMainTimer);
    timFlashPuzzle = Named(new QTimer(this), "timFlashPuzzle");
    timFlashPuzzle->setInterval(250);
    connect(timFlashPuzzle, &QTimer::timeout, this, &TMain::timFlashPuzzleTimer);
}

void TMain::CreateCommands()
{
    std::map<Check, QActionGroup*> groups;
    for (const Command& entry : Commands) {
        QAction* action = Named(new QAction(QString::fromLatin1(entry.Caption), this), entry.Name);
        action->setStatusTip(QString::fromLatin1(entry.StatusText));
        if (entry.ToolTip)
            action->setToolTip(QString::fromLatin1(entry.ToolTip));
        if (entry.Shortcut)
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(entry.Shortcut)));
        if (entry.Picture)
            action->setIcon(Picture(entry.Picture));
        action->setCheckable(entry.Checked != Check::None);
        if (entry.Checked == Check::Mode || entry.Checked == Check::Tool) {
            QActionGroup*& group = groups[entry.Checked];
            if (!group)
                group = new QActionGroup(this);
            action->setActionGroup(group);
        }
        connect(action, &QAction::triggered, this, [this, entry] {
            if (!(entry.RefusedWhileDragging && Grid->Dragging))
                (this->*entry.Handler)();
        });
        this->*entry.Action = action;
    }
}

void TMain::CreateMenus()
{
    const auto addItems = [this](QMenu* Menu, const MenuLayout& Items) {
        for (QAction* TMain::*item : Items) {
            if (item)
                Menu->addAction(this->*item);
            else
                Menu->addSeparator();
        }
    };
    const auto addMenu = [this](QMenu* TMain::*Menu, const char* Name, const char* Caption) {
        this->*Menu = Named(menuBar()->addMenu(QString::fromLatin1(Caption)), Name);
        return this->*Menu;
    };

    addItems(addMenu(&TMain::mnuPuzzle, "mnuPuzzle", "P&uzzle"), PuzzleMenu);
    mnuDifficulty = Named(new QMenu(QStringLiteral("Diffi&culty"), mnuPuzzle), "mnuDifficulty");
    mnuPuzzle->insertMenu(mnuHiddenMessage, mnuDifficulty);
    for (int level = DifficultyLevel::Easiest; level <= DifficultyLevel::Hardest; ++level) {
        QAction* item = Named(mnuDifficulty->addAction(DifficultyLevel::Name(level)),
                              qPrintable(QStringLiteral("mnuLevel%1").arg(level)));
        item->setStatusTip(QStringLiteral("Sets the directions words run in for this level"));
        connect(item, &QAction::triggered, this, [this, level] { mnuDifficultyClick(level); });
    }
    mnuWordLists = Named(new QMenu(QStringLiteral("&Word Lists"), mnuPuzzle), "mnuWordLists");
    mnuPuzzle->insertMenu(mnuHiddenMessage, mnuWordLists);
    for (const ReadyWordLists::Entry& list : ReadyWordLists::All()) {
        QAction* item = mnuWordLists->addAction(ReadyWordLists::TitleOf(list.Name));
        item->setObjectName(QStringLiteral("mnuWordList_") + list.Name);
        item->setStatusTip(QStringLiteral("Adds the %1 words of this list to the words list").arg(list.WordCount));
        connect(item, &QAction::triggered, this, [this, name = list.Name] { mnuWordListClick(name); });
    }
    CreateLanguageMenu();
    addItems(addMenu(&TMain::mnuMode, "mnuMode", "&Mode"), ModeMenu);
    addItems(addMenu(&TMain::mnuView, "mnuView", "&View"), ViewMenu);
    addItems(addMenu(&TMain::mnuDrawingTools, "mnuDrawingTools", "Drawing &Tools"), DrawingToolsMenu);
    mnuShapes = Named(mnuDrawingTools->addMenu(QStringLiteral("S&hapes")), "mnuShapes");
    for (const QString& shape : BuiltInShapes::Names()) {
        QAction* item = mnuShapes->addAction(shape.left(1).toUpper() + shape.mid(1));
        item->setObjectName(QStringLiteral("mnuShape_") + shape);
        item->setStatusTip(QStringLiteral("Shapes the grid as a %1").arg(shape));
        connect(item, &QAction::triggered, this, [this, shape] { mnuShapeClick(shape); });
    }

    addItems(addMenu(&TMain::mnuDesign, "mnuDesign", "&Design"), DesignMenu);
    mnuAllowableDirections =
        Named(mnuDesign->addMenu(QStringLiteral("A&llowable Directions")), "mnuAllowableDirections");
    mnuAllowableDirections->menuAction()->setStatusTip(
        QStringLiteral("Sets which direction(s) words can be placed in"));
    for (int d = 0; d < DirectionCount; ++d) {
        const Direction8& entry = Directions[d];
        const QLatin1String name(DirectionNames[d]);
        QAction* item = mnuAllowableDirections->addAction(name);
        item->setObjectName(QStringLiteral("mnu") + name);
        item->setStatusTip(QStringLiteral("Sets whether or not words can be placed ") + QLatin1String(entry.Long));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, d] { mnuDirectionClick(DirectionFromIndex(d)); });
        this->*entry.Item = item;
    }
    addItems(mnuDesign, PlaceMenu);

    addItems(addMenu(&TMain::mnuPlay, "mnuPlay", "&Play"), PlayMenu);
    addItems(addMenu(&TMain::mnuHelp, "mnuHelp", "&Help"), HelpMenu);
}

namespace {

void AddToolButtons(TMain* Window, QToolBar* Bar, const auto& Buttons)
{
    for (const ToolButton& entry : Buttons) {
        if (!entry.Button) {
            Bar->addSeparator();
            continue;
        }
        auto* button = Named(new QToolButton(Bar), entry.Name);
        button->setDefaultAction(Window->*entry.Command);
        button->setAccessibleName(button->toolTip()); // it shows a picture only
        button->setFocusPolicy(Qt::NoFocus);
        Bar->addWidget(button);
        Window->*entry.Button = button;
    }
}

template <class Table>
void AddButtons(TMain* Window, QWidget* Parent, const Table& Buttons)
{
    for (const Button& entry : Buttons) {
        auto* button = Named(new QPushButton(QString::fromLatin1(entry.Caption), Parent), entry.Name);
        QAction* command = Window->*entry.Command;
        button->setStatusTip(command->statusTip());
        // Keep the 97 x 25 buttons, but never narrower than their caption.
        button->resize(std::max(ButtonWidth, button->sizeHint().width()), ButtonHeight);
        QObject::connect(button, &QPushButton::clicked, command, &QAction::trigger);
        QObject::connect(command, &QAction::enabledChanged, button, &QPushButton::setEnabled);
        Window->*entry.Control = button;
    }
}

QToolBar* MakeToolbar(QWidget* Parent, const char* Name, int Height)
{
    auto* bar = Named(new QToolBar(Parent), Name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->resize(bar->width(), Height);
    return bar;
}

QGroupBox* MakeGroupBox(QWidget* Parent, const char* Name, const char* Caption)
{
    return Named(new QGroupBox(QString::fromLatin1(Caption), Parent), Name);
}

} // namespace

void TMain::CreateMainToolbar()
{
    tbMainToolbar = MakeToolbar(Client, "tbMainToolbar", MainToolbarHeight);
    AddToolButtons(this, tbMainToolbar, MainToolButtons);
}

void TMain::CreateDesignPanel()
{
    pnlDesign = Named(new QWidget(Client), "pnlDesign");
    grpDesign1 = MakeGroupBox(pnlDesign, "grpDesign1", "Word Search Grid:");
    splDesign = Named(new SplitterHandle(pnlDesign), "splDesign");
    grpDesign2 = MakeGroupBox(pnlDesign, "grpDesign2", "Design (Word(s): 0)");

    splDesign->CanResize = [this](int NewSize) { return splDesignCanResize(NewSize); };
    splDesign->Moved = [this](int NewSize) {
        grpDesign1->resize(NewSize, grpDesign1->height());
        splDesignMoved();
    };
    scrDesign = Named(new QScrollArea(grpDesign1), "scrDesign");
    pntDesign = Named(new GridPaintBox(scrDesign), "pntDesign");

    for (const Edit& entry : DesignEdits) {
        auto* edit = Named(new QLineEdit(this->*entry.Box), entry.Name);
        edit->setMaxLength(entry.MaxLength);
        edit->setStatusTip(QString::fromLatin1(entry.StatusText));
        edit->resize(entry.Width ? entry.Width : edit->sizeHint().width(), edit->sizeHint().height());
        this->*entry.Control = edit;
    }
    connect(txtAddWord, &QLineEdit::textChanged, this, &TMain::txtAddWordChange);
    const int editHeight = txtWidth->height();
    for (const Label& entry : DesignLabels) {
        QWidget* parent = entry.Buddy ? (this->*entry.Buddy)->parentWidget() : grpDesign2;
        auto* caption = Named(new QLabel(QString::fromLatin1(entry.Caption), parent), entry.Name);
        if (entry.Buddy) {
            caption->setBuddy(this->*entry.Buddy);
            caption->setStatusTip((this->*entry.Buddy)->statusTip());
            FitLabel(caption, editHeight);
        } else {
            caption->adjustSize();
        }
        this->*entry.Control = caption;
    }

    udWidth = Named(new UpDown(txtWidth, 0, 100, grpDesign1), "udWidth");
    udHeight = Named(new UpDown(txtHeight, 0, 100, grpDesign1), "udHeight");
    for (UpDown* upDown : {udWidth, udHeight})
        upDown->resize(15, editHeight);
    udWidth->setStatusTip(txtWidth->statusTip());
    udHeight->setStatusTip(txtHeight->statusTip());
    udWidth->SetOnClick([this](bool Up) { udWidthClick(Up); });
    udHeight->SetOnClick([this](bool Up) { udHeightClick(Up); });

    for (const CheckBox& entry : ViewSwitches) {
        auto* box = Named(new QCheckBox(QString::fromLatin1(entry.Caption), grpDesign1), entry.Name);
        box->setStatusTip(QString::fromLatin1(entry.StatusText));
        box->resize(box->sizeHint().width(), editHeight);
        connect(box, &QCheckBox::clicked, this, entry.Handler);
        this->*entry.Control = box;
    }

    tbDrawingTools = MakeToolbar(grpDesign1, "tbDrawingTools", DrawingToolbarHeight);
    AddToolButtons(this, tbDrawingTools, DrawingToolButtons);

    lstDesignWords = Named(new QListWidget(grpDesign2), "lstDesignWords");
    lstDesignWords->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstDesignWords->setStatusTip(QStringLiteral("Lists the word(s) to be placed in the puzzle"));
    connect(lstDesignWords, &QListWidget::itemSelectionChanged, this, &TMain::lstDesignWordsClick);
    connect(lstDesignWords, &QListWidget::itemDoubleClicked, this, &TMain::lstDesignWordsDblClick);
    AddButtons(this, grpDesign2, DesignButtons);
    QFont large = cmdPlaceWords->font();
    large.setBold(true);
    large.setPointSize(10);
    cmdPlaceWords->setFont(large);

    for (int d = 0; d < DirectionCount; ++d) {
        const Direction8& entry = Directions[d];
        auto* box = new QCheckBox(grpDesign2);
        box->setObjectName(QStringLiteral("ck") + QLatin1String(DirectionNames[d]));
        box->setStatusTip(QStringLiteral("Sets whether or not words can be placed ") + QLatin1String(entry.Long));
        box->setAccessibleName(QLatin1String(entry.Long));
        box->setFocusPolicy(Qt::ClickFocus); // skipped by the Tab key
        box->resize(16, 16);
        connect(box, &QCheckBox::clicked, this, [this, d] { ckDirectionClick(DirectionFromIndex(d)); });
        this->*entry.Box = box;
    }
}

void TMain::CreatePlayPanel()
{
    pnlPlay = Named(new QWidget(Client), "pnlPlay");
    pnlPlay->hide();
    grpPlay1 = MakeGroupBox(pnlPlay, "grpPlay1", "Word Search Grid:");
    splPlay = Named(new SplitterHandle(pnlPlay), "splPlay");
    grpPlay2 = MakeGroupBox(pnlPlay, "grpPlay2", "Play:");

    splPlay->CanResize = [this](int NewSize) { return splPlayCanResize(NewSize); };
    splPlay->Moved = [this](int NewSize) {
        grpPlay1->resize(NewSize, grpPlay1->height());
        splPlayMoved();
    };
    scrPlay = Named(new QScrollArea(grpPlay1), "scrPlay");
    scrPlay->setFocusPolicy(Qt::NoFocus); // its paint box takes the keys
    pntPlay = Named(new GridPaintBox(scrPlay), "pntPlay");
    pntPlay->setFocusPolicy(Qt::StrongFocus); // for keyboard play
    for (const Gauge& entry : PlayGauges) {
        auto* bar = Named(new QProgressBar(grpPlay1), entry.BarName);
        bar->setRange(0, 100);
        bar->setValue(100);
        bar->setTextVisible(false);
        bar->resize(bar->width(), 17);
        auto* caption = Named(new QLabel(QString::fromLatin1(entry.CaptionText), grpPlay1), entry.CaptionName);
        FitLabel(caption, bar->height());
        caption->setBuddy(bar); // which names it for screen readers
        this->*entry.Bar = bar;
        this->*entry.Caption = caption;
    }

    txtPlayPuzzleTitle = Named(new QLineEdit(grpPlay2), "txtPlayPuzzleTitle");
    txtPlayPuzzleTitle->setMaxLength(WordRules::MaxLength);
    txtPlayPuzzleTitle->setStatusTip(QStringLiteral("Displays the puzzle title"));
    txtPlayPuzzleTitle->resize(txtPlayPuzzleTitle->sizeHint());
    // Shown, never edited: it takes no focus, so it never shows a text cursor;
    // its label's letter and a click on it give the focus to the word list.
    txtPlayPuzzleTitle->setReadOnly(true);
    txtPlayPuzzleTitle->setFocusPolicy(Qt::NoFocus);
    lblPlayPuzzleTitle = Named(new QLabel(QStringLiteral("Puzzle &Title:"), grpPlay2), "lblPlayPuzzleTitle");
    lblPlayPuzzleTitle->setStatusTip(txtPlayPuzzleTitle->statusTip());

    lstPlayWords = Named(new QListWidget(grpPlay2), "lstPlayWords");
    lstPlayWords->setSelectionMode(QAbstractItemView::SingleSelection);
    // Measured once it has its buddy: without one the label shows its '&' too, and is wider.
    lblPlayPuzzleTitle->setBuddy(lstPlayWords);
    FitLabel(lblPlayPuzzleTitle, txtPlayPuzzleTitle->height());
    AddButtons(this, grpPlay2, PlayButtons);
    cmdQuitGame->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    cmdQuitGame->resize(std::max(ButtonWidth, cmdQuitGame->sizeHint().width()), ButtonHeight);
    // The window's cancel button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (cmdQuitGame->isEnabled() && cmdQuitGame->isVisible())
            cmdQuitGame->click();
    });
}

void TMain::CreateStatusBar()
{
    StatusBar = Named(new QStatusBar(this), "StatusBar");
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setFixedHeight(StatusBarHeight);
    setStatusBar(StatusBar);
    // Placed by hand (PlaceStatusPanels), not by the status bar's layout, so
    // the widths are exactly those of the layout rule.
    for (std::size_t i = 0; i < StatusPanel.size(); ++i) {
        auto* panel = new QLabel(StatusBar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setIndent(2);
        // Status texts are never markup, whatever they name.
        panel->setTextFormat(Qt::PlainText);
        StatusPanel[i] = panel;
    }
}

void TMain::SetTabOrder()
{
    // Each panel top to bottom, its left half before its right; the direction
    // boxes and the tool bars are no Tab stops. The design grid's scroll box
    // scrolls with the arrow keys; in play mode the paint box takes them.
    const std::initializer_list<QWidget*> design{
        scrDesign,      txtWidth,       txtHeight,        ckLetters,      ckSolution,      txtDesignPuzzleTitle,
        lstDesignWords, cmdDeleteWords, cmdClearAllWords, cmdImportWords, cmdExportPuzzle, txtAddWord,
        cmdAddWord,     cmdPlaceWords};
    const std::initializer_list<QWidget*> play{pntPlay, lstPlayWords, cmdNewGame, cmdPause, cmdHint, cmdQuitGame};
    for (const auto& order : {design, play}) {
        for (auto next = order.begin() + 1; next != order.end(); ++next)
            setTabOrder(*(next - 1), *next);
    }
}

void TMain::NameControls()
{
    // What a screen reader calls the controls whose caption does not say it,
    // or that Qt would name after their group box.
    menuBar()->setAccessibleName(QStringLiteral("Menu Bar"));
    tbMainToolbar->setAccessibleName(QStringLiteral("Main Toolbar"));
    tbDrawingTools->setAccessibleName(mnuDrawingTools->title().remove(QLatin1Char('&')));
    scrDesign->setAccessibleName(grpDesign1->title().chopped(1));
    scrPlay->setAccessibleName(grpPlay1->title().chopped(1));
    lstDesignWords->setAccessibleName(QStringLiteral("Words"));
    udWidth->SetAccessibleNames(QStringLiteral("width"));
    udHeight->SetAccessibleNames(QStringLiteral("height"));
    txtPlayPuzzleTitle->setAccessibleName(lblPlayPuzzleTitle->text().remove(QLatin1Char('&')).chopped(1));
}

QCheckBox* TMain::DirectionCheckBox(Direction D) const
{
    return this->*Directions[DirectionIndex(D)].Box;
}

QAction* TMain::DirectionMenuItem(Direction D) const
{
    return this->*Directions[DirectionIndex(D)].Item;
}
