// The window's controls: menus, tool bars, the two mode panels, the status bar
// and the timers, with their captions, hints, shortcuts and pictures.
#include "TMain.h"

#include "DifficultyLevel.h"

#include "Defaults.h"
#include "GridPaintBox.h"
#include "SplitterHandle.h"
#include "UpDown.h"
#include "WordRules.h"

#include <QActionGroup>
#include <QButtonGroup>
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

namespace {

constexpr int MinimumWindowWidth = 640;
constexpr int MinimumWindowHeight = 452;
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

enum class ItemKind { Command, Radio, Check, Separator };

struct MenuItem {
    QAction* TMain::*Item;
    const char* Name;
    const char* Caption;
    const char* Shortcut;
    const char* StatusText;
    void (TMain::*Handler)();
    const char* Picture;
    ItemKind Kind = ItemKind::Command;
};

constexpr MenuItem Separator{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, ItemKind::Separator};

const MenuItem PuzzleItems[] = {
    {&TMain::mnuNew, "mnuNew", "&New", "Ctrl+N", "Designs a new puzzle", &TMain::mnuNewClick, "new"},
    {&TMain::mnuOpen, "mnuOpen", "&Open...", "Ctrl+O", "Opens an existing puzzle", &TMain::mnuOpenClick, "open"},
    {&TMain::mnuSave, "mnuSave", "&Save", "Ctrl+S", "Saves the puzzle", &TMain::mnuSaveClick, "save"},
    {&TMain::mnuSaveAs, "mnuSaveAs", "Save &As...", nullptr, "Saves the puzzle with a new name", &TMain::mnuSaveAsClick,
     nullptr},
    Separator,
    {&TMain::mnuHiddenMessage, "mnuHiddenMessage", "&Hidden Message...", nullptr,
     "Sets the message the letters no word uses spell", &TMain::mnuHiddenMessageClick, nullptr},
    Separator,
    {&TMain::mnuPrint, "mnuPrint", "&Print...", "Ctrl+P", "Prints the puzzle", &TMain::mnuPrintClick, "print"},
    {&TMain::mnuPrinterSetup, "mnuPrinterSetup", "P&rinter Setup...", nullptr, "Displays the printer setup dialogue",
     &TMain::mnuPrinterSetupClick, nullptr},
    Separator,
    {&TMain::mnuExit, "mnuExit", "E&xit", nullptr, "Quits this application; prompts you to save puzzle",
     &TMain::mnuExitClick, nullptr},
};

const MenuItem ModeItems[] = {
    {&TMain::mnuDesignMode, "mnuDesignMode", "&Design", "F2", "Switch to design mode", &TMain::mnuDesignModeClick,
     "design", ItemKind::Radio},
    {&TMain::mnuPlayMode, "mnuPlayMode", "&Play", "F3", "Switch to play mode", &TMain::mnuPlayModeClick, "play",
     ItemKind::Radio},
};

const MenuItem ViewItems[] = {
    {&TMain::mnuZoomIn, "mnuZoomIn", "Zoom &In", "Ctrl++; Ctrl+=", "Shows the grid larger", &TMain::mnuZoomInClick,
     nullptr},
    {&TMain::mnuZoomOut, "mnuZoomOut", "Zoom &Out", "Ctrl+-", "Shows the grid smaller", &TMain::mnuZoomOutClick,
     nullptr},
    {&TMain::mnuActualSize, "mnuActualSize", "&Actual Size", "Ctrl+0", "Shows the grid at its actual size",
     &TMain::mnuActualSizeClick, nullptr},
    {&TMain::mnuFitToWindow, "mnuFitToWindow", "&Fit to Window", "Ctrl+9",
     "Shows the whole grid as large as the window lets it", &TMain::mnuFitToWindowClick, nullptr, ItemKind::Check},
};

const MenuItem DrawingToolItems[] = {
    {&TMain::mnuClearAll, "mnuClearAll", "&Clear All", "F4", "Clears all of the word search grid",
     &TMain::mnuClearAllClick, "clearall"},
    {&TMain::mnuSetAll, "mnuSetAll", "&Set All", "F5", "Sets all of the word search grid", &TMain::mnuSetAllClick,
     "setall"},
    Separator,
    {&TMain::mnuPencil, "mnuPencil", "&Pencil", "F6", "Draws a free-form line", &TMain::mnuPencilClick, "pencil",
     ItemKind::Radio},
    {&TMain::mnuLine, "mnuLine", "&Line", "F7", "Draws a straight line", &TMain::mnuLineClick, "line", ItemKind::Radio},
    {&TMain::mnuRectangle, "mnuRectangle", "&Rectangle", "F8", "Draws a rectangle (Hold down shift for a square)",
     &TMain::mnuRectangleClick, "rectangle", ItemKind::Radio},
    {&TMain::mnuEllipse, "mnuEllipse", "&Ellipse", "F9", "Draws an ellipse (Hold down shift for a circle)",
     &TMain::mnuEllipseClick, "ellipse", ItemKind::Radio},
    {&TMain::mnuFill, "mnuFill", "&Fill", "F10", "Fills an area", &TMain::mnuFillClick, "fill", ItemKind::Radio},
};

// The Design menu up to the Allowable Directions submenu, and after it.
const MenuItem DesignItems[] = {
    {&TMain::mnuSetPuzzleTitle, "mnuSetPuzzleTitle", "Set Puzzle &Title...", nullptr, "Sets the puzzle title",
     &TMain::mnuSetPuzzleTitleClick, nullptr},
    Separator,
    {&TMain::mnuDeleteWords, "mnuDeleteWords", "&Delete Word(s)...", nullptr, "Deletes the selected word(s)",
     &TMain::mnuDeleteWordsClick, nullptr},
    {&TMain::mnuClearAllWords, "mnuClearAllWords", "&Clear All Word(s)...", nullptr, "Clears all words",
     &TMain::mnuClearAllWordsClick, nullptr},
    {&TMain::mnuImportWords, "mnuImportWords", "&Import Word(s)...", nullptr,
     "Imports a list of words from a text file", &TMain::mnuImportWordsClick, nullptr},
    {&TMain::mnuExportPuzzle, "mnuExportPuzzle", "&Export Puzzle...", nullptr,
     "Exports the puzzle as either a bitmap or text file", &TMain::mnuExportPuzzleClick, nullptr},
    Separator,
    {&TMain::mnuAddWord, "mnuAddWord", "&Add Word...", nullptr, "Adds a word to the words list",
     &TMain::mnuAddWordClick, nullptr},
    Separator,
};

const MenuItem PlaceItems[] = {
    Separator,
    {&TMain::mnuPlaceWords, "mnuPlaceWords", "&Place Words!", "Ctrl+L", "Places the word(s) in the puzzle",
     &TMain::mnuPlaceWordsClick, nullptr},
};

const MenuItem PlayItems[] = {
    {&TMain::mnuNewGame, "mnuNewGame", "&New Game", nullptr, "Starts a new game", &TMain::mnuNewGameClick, nullptr},
    {&TMain::mnuPause, "mnuPause", "&Pause...", nullptr, "Pauses the game", &TMain::mnuPauseClick, nullptr},
    {&TMain::mnuHint, "mnuHint", "&Hint", nullptr, "Gives a hint as to the location of a word", &TMain::mnuHintClick,
     nullptr},
    {&TMain::mnuQuitGame, "mnuQuitGame", "&Quit Game...", nullptr, "Quits the game", &TMain::mnuQuitGameClick, nullptr},
};

const MenuItem HelpItems[] = {
    {&TMain::mnuContents, "mnuContents", "&Contents", "F1", "Lists Help topics", &TMain::mnuContentsClick, "help"},
    Separator,
    {&TMain::mnuAbout, "mnuAbout", "&About", nullptr, "Displays program information, version number and copyright",
     &TMain::mnuAboutClick, nullptr},
    {&TMain::mnuVisitWebSite, "mnuVisitWebSite", "Visit &Web Site", nullptr,
     "Takes you to the web site for this program", &TMain::mnuVisitWebSiteClick, nullptr},
};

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

struct ToolButton {
    QToolButton* TMain::*Button; // nullptr for a separator
    const char* Name;
    const char* ToolTip;
    const char* StatusText;
    void (TMain::*Handler)();
    const char* Picture;
    bool Grouped; // one of a group of check buttons
};

const ToolButton MainToolButtons[] = {
    {&TMain::cmdDesign, "cmdDesign", "Design Mode", "Switch to design mode", &TMain::cmdDesignClick, "design", true},
    {&TMain::cmdPlay, "cmdPlay", "Play Mode", "Switch to play mode", &TMain::cmdPlayClick, "play", true},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false},
    {&TMain::cmdNew, "cmdNew", "New Puzzle", "Designs a new puzzle", &TMain::cmdNewClick, "new", false},
    {&TMain::cmdOpen, "cmdOpen", "Open Puzzle", "Opens an existing puzzle", &TMain::cmdOpenClick, "open", false},
    {&TMain::cmdSave, "cmdSave", "Save Puzzle", "Saves the puzzle", &TMain::cmdSaveClick, "save", false},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false},
    {&TMain::cmdPrint, "cmdPrint", "Print Puzzle", "Prints the puzzle", &TMain::cmdPrintClick, "print", false},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false},
    {&TMain::cmdHelp, "cmdHelp", "Help", "Lists Help topics", &TMain::cmdHelpClick, "help", false},
};

const ToolButton DrawingToolButtons[] = {
    {&TMain::cmdClearAll, "cmdClearAll", "Clear All", "Clears all of the word search grid", &TMain::cmdClearAllClick,
     "clearall", false},
    {&TMain::cmdSetAll, "cmdSetAll", "Set All", "Sets all of the word search grid", &TMain::cmdSetAllClick, "setall",
     false},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false},
    {&TMain::cmdPencil, "cmdPencil", "Pencil", "Draws a free-form line", &TMain::cmdPencilClick, "pencil", true},
    {&TMain::cmdLine, "cmdLine", "Line", "Draws a straight line", &TMain::cmdLineClick, "line", true},
    {&TMain::cmdRectangle, "cmdRectangle", "Rectangle", "Draws a rectangle (Hold down shift for a square)",
     &TMain::cmdRectangleClick, "rectangle", true},
    {&TMain::cmdEllipse, "cmdEllipse", "Ellipse", "Draws an ellipse (Hold down shift for a circle)",
     &TMain::cmdEllipseClick, "ellipse", true},
    {&TMain::cmdFill, "cmdFill", "Fill", "Fills an area", &TMain::cmdFillClick, "fill", true},
};

struct Button {
    QPushButton* TMain::*Control;
    const char* Name;
    const char* Caption;
    const char* StatusText;
    void (TMain::*Handler)();
};

const Button DesignButtons[] = {
    {&TMain::cmdDeleteWords, "cmdDeleteWords", "&Delete...", "Deletes the selected word(s)",
     &TMain::cmdDeleteWordsClick},
    {&TMain::cmdClearAllWords, "cmdClearAllWords", "&Clear All...", "Clears all words", &TMain::cmdClearAllWordsClick},
    {&TMain::cmdImportWords, "cmdImportWords", "&Import...", "Imports a list of words from a text file",
     &TMain::cmdImportWordsClick},
    {&TMain::cmdExportPuzzle, "cmdExportPuzzle", "&Export...", "Exports the puzzle as either a bitmap or text file",
     &TMain::cmdExportPuzzleClick},
    {&TMain::cmdAddWord, "cmdAddWord", "&Add", "Adds the word to the words list", &TMain::cmdAddWordClick},
    {&TMain::cmdPlaceWords, "cmdPlaceWords", "&Place Words!", "Places the word(s) in the puzzle",
     &TMain::cmdPlaceWordsClick},
};

const Button PlayButtons[] = {
    {&TMain::cmdNewGame, "cmdNewGame", "&New Game", "Starts a new game", &TMain::cmdNewGameClick},
    {&TMain::cmdPause, "cmdPause", "&Pause...", "Pauses the game", &TMain::cmdPauseClick},
    {&TMain::cmdHint, "cmdHint", "&Hint", "Gives a hint as to the location of a word", &TMain::cmdHintClick},
    {&TMain::cmdQuitGame, "cmdQuitGame", "&Quit Game...", "Quits the game", &TMain::cmdQuitGameClick},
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
    setMinimumSize(MinimumWindowWidth, MinimumWindowHeight);
    setWindowIcon(QIcon(QStringLiteral(":/icons/lexigrove.svg")));
    Client = Named(new QWidget(this), "Client");
    setCentralWidget(Client);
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

void TMain::CreateMenus()
{
    const auto addItems = [this](QMenu* Menu, const auto& Items, QActionGroup* Radio) {
        for (const MenuItem& entry : Items) {
            if (entry.Kind == ItemKind::Separator) {
                Menu->addSeparator();
                continue;
            }
            QAction* item = Named(Menu->addAction(QString::fromLatin1(entry.Caption)), entry.Name);
            item->setStatusTip(QString::fromLatin1(entry.StatusText));
            if (entry.Shortcut)
                item->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(entry.Shortcut)));
            if (entry.Picture)
                item->setIcon(Picture(entry.Picture));
            item->setCheckable(entry.Kind == ItemKind::Radio || entry.Kind == ItemKind::Check);
            if (entry.Kind == ItemKind::Radio)
                item->setActionGroup(Radio);
            connect(item, &QAction::triggered, this, entry.Handler);
            this->*entry.Item = item;
        }
    };
    const auto addMenu = [this](QMenu* TMain::*Menu, const char* Name, const char* Caption) {
        this->*Menu = Named(menuBar()->addMenu(QString::fromLatin1(Caption)), Name);
        return this->*Menu;
    };

    addItems(addMenu(&TMain::mnuPuzzle, "mnuPuzzle", "P&uzzle"), PuzzleItems, nullptr);
    mnuDifficulty = Named(new QMenu(QStringLiteral("Diffi&culty"), mnuPuzzle), "mnuDifficulty");
    mnuPuzzle->insertMenu(mnuHiddenMessage, mnuDifficulty);
    for (int level = DifficultyLevel::Easiest; level <= DifficultyLevel::Hardest; ++level) {
        QAction* item = Named(mnuDifficulty->addAction(DifficultyLevel::Name(level)),
                              qPrintable(QStringLiteral("mnuLevel%1").arg(level)));
        item->setStatusTip(QStringLiteral("Sets the directions words run in for this level"));
        connect(item, &QAction::triggered, this, [this, level] { mnuDifficultyClick(level); });
    }
    addItems(addMenu(&TMain::mnuMode, "mnuMode", "&Mode"), ModeItems, new QActionGroup(this));
    addItems(addMenu(&TMain::mnuView, "mnuView", "&View"), ViewItems, nullptr);
    addItems(addMenu(&TMain::mnuDrawingTools, "mnuDrawingTools", "Drawing &Tools"), DrawingToolItems,
             new QActionGroup(this));

    addItems(addMenu(&TMain::mnuDesign, "mnuDesign", "&Design"), DesignItems, nullptr);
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
    addItems(mnuDesign, PlaceItems, nullptr);

    addItems(addMenu(&TMain::mnuPlay, "mnuPlay", "&Play"), PlayItems, nullptr);
    addItems(addMenu(&TMain::mnuHelp, "mnuHelp", "&Help"), HelpItems, nullptr);
}

namespace {

void AddToolButtons(TMain* Window, QToolBar* Bar, const auto& Buttons)
{
    auto* group = new QButtonGroup(Bar);
    for (const ToolButton& entry : Buttons) {
        if (!entry.Button) {
            Bar->addSeparator();
            continue;
        }
        auto* button = Named(new QToolButton(Bar), entry.Name);
        button->setIcon(Picture(entry.Picture));
        button->setToolTip(QString::fromLatin1(entry.ToolTip));
        button->setAccessibleName(button->toolTip()); // it shows a picture only
        button->setStatusTip(QString::fromLatin1(entry.StatusText));
        button->setFocusPolicy(Qt::NoFocus);
        if (entry.Grouped) {
            button->setCheckable(true);
            group->addButton(button);
        }
        QObject::connect(button, &QToolButton::clicked, Window, entry.Handler);
        Bar->addWidget(button);
        Window->*entry.Button = button;
    }
}

template <class Table>
void AddButtons(TMain* Window, QWidget* Parent, const Table& Buttons)
{
    for (const Button& entry : Buttons) {
        auto* button = Named(new QPushButton(QString::fromLatin1(entry.Caption), Parent), entry.Name);
        button->setStatusTip(QString::fromLatin1(entry.StatusText));
        // Keep the 97 x 25 buttons, but never narrower than their caption.
        button->resize(std::max(ButtonWidth, button->sizeHint().width()), ButtonHeight);
        QObject::connect(button, &QPushButton::clicked, Window, entry.Handler);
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
