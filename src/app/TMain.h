#pragma once

#include "DataPaths.h"
#include "Dialogs.h"
#include "SettingsWindow.h"
#include "SoundPlayer.h"
#include "StartFolders.h"
#include "UrlOpener.h"

#include "Direction.h"
#include "PuzzleGame.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class GridPaintBox;
class LiveStatus;
class QCheckBox;
class QGroupBox;
class QKeySequence;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPrinter;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class SplitterHandle;
class TAboutBox;
class TAdManager;
class TSettings;
class TWSGrid;
class UpDown;

// The main window: design mode and play mode of one puzzle.
//
// The implementation is spread over one source file per group of commands:
//   TMain.cpp          start-up, caption, enable rules, hints, closing
//   TMainControls.cpp  the controls: menus, tool bars, panels, status bar, timers
//   TMainLayout.cpp    placing the controls when the window or a splitter changes
//   TMainModes.cpp     switching between design and play mode
//   TMainView.cpp      the grid's zoom
//   TMainDesign.cpp    the design commands
//   TMainFile.cpp      New, Open, Save, Save As
//   TMainGame.cpp      the game
//   TMainExport.cpp    Import, Export, Print, Help, web site, About
//
// Controls are public so that tests can drive them; each also carries its
// member name as objectName.
class TMain : public QMainWindow, private SettingsWindow
{
    Q_OBJECT

public:
    explicit TMain(std::unique_ptr<Dialogs> UseDialogs = std::make_unique<QtDialogs>(), QWidget* Parent = nullptr);
    ~TMain() override;

    // ---- Collaborators and state -------------------------------------------
    std::unique_ptr<TAdManager> AdManager;
    std::unique_ptr<TSettings> Settings;
    std::unique_ptr<TWSGrid> Grid;
    std::unique_ptr<Dialogs> DialogBoxes; // every message, input, file and print box goes through here
    std::unique_ptr<SoundOutput> Sounds = std::make_unique<SoundPlayer>();   // the game's sound effects
    std::unique_ptr<UrlOpener> Links = std::make_unique<DesktopUrlOpener>(); // the help document and the web site
    DataPaths Data;                // where the sounds and the help document are found
    TAboutBox* AboutBox = nullptr; // made by main() after the window; shown by mnuAboutClick

    bool Changed = false;
    QString FileName;
    std::optional<PuzzleGame> Game; // the game of play mode, from New Game on; kept when it ends, for its figures
    bool UpdatingDirections = false;
    bool UpdatingOptions = false;
    bool FlashPhase = false;
    bool NewGameWasEnabled = false;
    StartFolders Folders; // where the open, save, import and export dialogs start

    // ---- Main menu ----------------------------------------------------------
    QMenu* mnuPuzzle = nullptr;
    QMenu* mnuDifficulty = nullptr;
    QMenu* mnuWordLists = nullptr;
    QAction* mnuHiddenMessage = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuPrinterSetup = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuMode = nullptr;
    QAction* mnuDesignMode = nullptr;
    QAction* mnuPlayMode = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuZoomIn = nullptr;
    QAction* mnuZoomOut = nullptr;
    QAction* mnuActualSize = nullptr;
    QAction* mnuFitToWindow = nullptr; // checkable
    QAction* mnuHighContrast = nullptr; // checkable
    QMenu* mnuDrawingTools = nullptr;
    QMenu* mnuShapes = nullptr;
    QAction* mnuClearAll = nullptr;
    QAction* mnuSetAll = nullptr;
    QAction* mnuPencil = nullptr;
    QAction* mnuLine = nullptr;
    QAction* mnuRectangle = nullptr;
    QAction* mnuEllipse = nullptr;
    QAction* mnuFill = nullptr;
    QMenu* mnuDesign = nullptr;
    QAction* mnuSetPuzzleTitle = nullptr;
    QAction* mnuDeleteWords = nullptr;
    QAction* mnuClearAllWords = nullptr;
    QAction* mnuImportWords = nullptr;
    QAction* mnuExportPuzzle = nullptr;
    QAction* mnuAddWord = nullptr;
    QMenu* mnuAllowableDirections = nullptr;
    QMenu* mnuLanguage = nullptr; // in the Puzzle menu: Automatic, then each language
    // Checkable: the check mark has already toggled when the handler runs.
    QAction* mnuN = nullptr;
    QAction* mnuNE = nullptr;
    QAction* mnuE = nullptr;
    QAction* mnuSE = nullptr;
    QAction* mnuS = nullptr;
    QAction* mnuSW = nullptr;
    QAction* mnuW = nullptr;
    QAction* mnuNW = nullptr;
    QAction* mnuPlaceWords = nullptr;
    QMenu* mnuPlay = nullptr;
    QAction* mnuNewGame = nullptr;
    QAction* mnuPause = nullptr;
    QAction* mnuHint = nullptr;
    QAction* mnuQuitGame = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuContents = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuVisitWebSite = nullptr;
    QAction* actAddWord = nullptr; // the Add button's command, in no menu

    // ---- Main tool bar ------------------------------------------------------
    QToolBar* tbMainToolbar = nullptr;
    QToolButton* cmdDesign = nullptr;
    QToolButton* cmdPlay = nullptr;
    QToolButton* cmdNew = nullptr;
    QToolButton* cmdOpen = nullptr;
    QToolButton* cmdSave = nullptr;
    QToolButton* cmdPrint = nullptr;
    QToolButton* cmdHelp = nullptr;

    // ---- Design panel -------------------------------------------------------
    QWidget* pnlDesign = nullptr;
    QGroupBox* grpDesign1 = nullptr;
    SplitterHandle* splDesign = nullptr;
    QGroupBox* grpDesign2 = nullptr;
    QScrollArea* scrDesign = nullptr;
    GridPaintBox* pntDesign = nullptr;
    QLabel* lblWidth = nullptr;
    QLineEdit* txtWidth = nullptr;
    UpDown* udWidth = nullptr;
    QLabel* lblHeight = nullptr;
    QLineEdit* txtHeight = nullptr;
    UpDown* udHeight = nullptr;
    QCheckBox* ckLetters = nullptr;
    QCheckBox* ckSolution = nullptr;
    QToolBar* tbDrawingTools = nullptr;
    QToolButton* cmdClearAll = nullptr;
    QToolButton* cmdSetAll = nullptr;
    QToolButton* cmdPencil = nullptr;
    QToolButton* cmdLine = nullptr;
    QToolButton* cmdRectangle = nullptr;
    QToolButton* cmdEllipse = nullptr;
    QToolButton* cmdFill = nullptr;
    QLabel* lblDesignPuzzleTitle = nullptr;
    QLineEdit* txtDesignPuzzleTitle = nullptr;
    // Not sorted by the widget: words are inserted at the index DesignWords
    // gives them, so that item i is always word i of DesignWords.
    QListWidget* lstDesignWords = nullptr;
    QPushButton* cmdDeleteWords = nullptr;
    QPushButton* cmdClearAllWords = nullptr;
    QPushButton* cmdImportWords = nullptr;
    QPushButton* cmdExportPuzzle = nullptr;
    QLineEdit* txtAddWord = nullptr;
    QPushButton* cmdAddWord = nullptr;
    QLabel* lblAllowableDirections = nullptr;
    QCheckBox* ckN = nullptr;
    QCheckBox* ckNE = nullptr;
    QCheckBox* ckE = nullptr;
    QCheckBox* ckSE = nullptr;
    QCheckBox* ckS = nullptr;
    QCheckBox* ckSW = nullptr;
    QCheckBox* ckW = nullptr;
    QCheckBox* ckNW = nullptr;
    QPushButton* cmdPlaceWords = nullptr;

    // ---- Play panel ---------------------------------------------------------
    QWidget* pnlPlay = nullptr;
    QGroupBox* grpPlay1 = nullptr;
    SplitterHandle* splPlay = nullptr;
    QGroupBox* grpPlay2 = nullptr;
    QScrollArea* scrPlay = nullptr;
    GridPaintBox* pntPlay = nullptr;
    QLabel* lblTimeLeft = nullptr;
    QProgressBar* prgTimeLeft = nullptr;
    QLabel* lblWordsLeft = nullptr;
    QProgressBar* prgWordsLeft = nullptr;
    QLabel* lblPlayPuzzleTitle = nullptr;
    QLineEdit* txtPlayPuzzleTitle = nullptr;
    QListWidget* lstPlayWords = nullptr; // one item selectable; words inserted in sorted order
    QPushButton* cmdNewGame = nullptr;
    QPushButton* cmdPause = nullptr;
    QPushButton* cmdHint = nullptr;
    QPushButton* cmdQuitGame = nullptr; // Escape clicks it while it is enabled and visible

    // ---- Status bar and timers ----------------------------------------------
    QStatusBar* StatusBar = nullptr;
    std::array<QLabel*, 4> StatusPanel{}; // hint, mode, grid position, drag size
    QTimer* timMain = nullptr;            // the game clock, 1000 ms
    QTimer* timFlashPuzzle = nullptr;     // the completion flashing, 250 ms
    LiveStatus* Announcer = nullptr;      // what the game announces to a screen reader

    // The direction check box and menu item of D (TMainControls.cpp).
    QCheckBox* DirectionCheckBox(Direction D) const;
    QAction* DirectionMenuItem(Direction D) const;

    // ---- Start-up, caption, enable rules, closing (TMain.cpp) ---------------
    void UpdateCaption();
    // How the caption and the status bar name the grid's mode.
    QString ModeName() const;
    static QString DisplayFileName(const QString& Path);
    void UpdatePlacedWordsState();
    void UpdateWordListState();
    void txtAddWordChange();
    void lstDesignWordsClick();
    // Writes a status text into panel 0 and lets the grid end a drag the pointer has left.
    void ApplicationHint(const QString& StatusText);
    // A move during a drag on the grid, at a screen point: the hint of the
    // control under the pointer becomes the application's hint when it differs,
    // so that a drag onto another control is cancelled.
    void DragMoved(QPoint Global);
    // Alt and a letter: the visible, enabled control with that letter is
    // activated at once (a button clicked, a label's edit focused), ahead of
    // the menu bar's menu of the letter, which opens only when it is visible
    // and enabled and no such control has the letter.
    void ActivateMnemonic(const QKeySequence& Key);
    void GridChanged(int StartCol, int StartRow, int EndCol, int EndRow);
    void mnuExitClick();
    void mnuPrinterSetupClick();
    // True when the window may close.
    bool FormCloseQuery();
    // A warning box (title "Warning"), the kind of message most commands show.
    Dialogs::MessageAnswer Warn(const QString& Text, Dialogs::MessageButtons Buttons = Dialogs::MessageButtons::OK);

    // ---- Layout (TMainLayout.cpp) -------------------------------------------
    void FormResize();
    void pnlDesignResize();
    void pnlPlayResize();
    bool splDesignCanResize(int NewSize) const;
    bool splPlayCanResize(int NewSize) const;
    void splDesignMoved();
    void splPlayMoved();

    // ---- Modes (TMainModes.cpp) ---------------------------------------------
    void cmdDesignClick();
    void cmdPlayClick();
    // A panel about to hide gives up the focus: an edit in it is left, so its
    // value is committed, or refused with its message, as leaving it would.
    void HidingPanel(QWidget* Panel);
    // Unless a visible control has the focus, the first control of the shown
    // panel that Tab reaches takes it: a hidden control never keeps it.
    void FocusShownPanel(QWidget* Panel);

    // ---- View (TMainView.cpp) -----------------------------------------------
    // The grid's zoom, in both modes at once; Ctrl and the wheel over the grid zoom too.
    void mnuZoomInClick();
    void mnuZoomOutClick();
    void mnuActualSizeClick();
    void mnuFitToWindowClick();
    // The grid in black on white with bold marks, on screen only.
    void mnuHighContrastClick();
    void pntMouseWheelZoom(bool In);
    // While Fit to Window is checked, a scroll box that changed size gets the side that fits it.
    void scrResize();

    // ---- Design commands (TMainDesign.cpp) ----------------------------------
    void cmdPencilClick();
    void cmdLineClick();
    void cmdRectangleClick();
    void cmdEllipseClick();
    void cmdFillClick();
    void cmdClearAllClick();
    void cmdSetAllClick();
    void txtWidthExit();
    // Key handlers return true when they swallow the key.
    bool txtWidthKeyPress(QKeyEvent* Key);
    void udWidthClick(bool Up);
    void txtHeightExit();
    bool txtHeightKeyPress(QKeyEvent* Key);
    void udHeightClick(bool Up);
    void cmdPlaceWordsClick();
    bool AddWord(const QString& Word, bool ShowMessages);
    // After the design words changed: the language they choose, in the caption.
    void DesignWordsChanged();
    bool ValidateString(const QString& Text, bool ShowMessages, bool AllowEmpty);
    void cmdAddWordClick();
    bool txtAddWordKeyPress(QKeyEvent* Key);
    void mnuAddWordClick();
    void lstDesignWordsDblClick();
    void cmdDeleteWordsClick();
    bool lstDesignWordsKeyDown(QKeyEvent* Key);
    void cmdClearAllWordsClick();
    // The Language submenu: Code chooses a language, empty lets the words choose it.
    void CreateLanguageMenu();
    void mnuLanguageClick(const QString& Code);
    void txtDesignPuzzleTitleExit();
    bool txtDesignPuzzleTitleKeyPress(QKeyEvent* Key);
    void mnuSetPuzzleTitleClick();
    void mnuHiddenMessageClick();
    // The Difficulty submenu: Level's directions (and fill, at level 4) for the next placement.
    void mnuDifficultyClick(int Level);
    // The Word Lists submenu: the ready list Name's words added to the design list.
    void mnuWordListClick(const QString& Name);
    // The Shapes submenu: the grid's cells set to the built-in shape Name at the grid's size.
    void mnuShapeClick(const QString& Name);
    void ckDirectionClick(Direction D);  // ckNClick ... ckNWClick
    void mnuDirectionClick(Direction D); // mnuNClick ... mnuNWClick
    void UpdateDirectionControls();
    void ckLettersClick();
    void ckSolutionClick();

    // ---- File commands (TMainFile.cpp) --------------------------------------
    void cmdNewClick();
    void cmdOpenClick();
    void cmdSaveClick();
    void mnuSaveAsClick();
    bool QuerySave();
    bool SavePuzzle(bool SaveAs);
    bool OpenPuzzle();
    // Open without its question and dialog: reads the file at Path into the
    // window, or says it could not. Also opens the file named on the command line.
    bool OpenPuzzleFile(const QString& Path);

    // ---- Game (TMainGame.cpp) -----------------------------------------------
    void cmdNewGameClick();
    void cmdPauseClick();
    void cmdHintClick();
    void cmdQuitGameClick();
    void GridWordSelected(int StartCol, int StartRow, int EndCol, int EndRow);
    void timMainTimer();
    void timFlashPuzzleTimer();
    void PlaySound(const QString& Name);
    // A message of the game. When it closes the keys go back to the control of
    // the play panel that had them, or to the grid when that was a game
    // command's button or nothing there, so that the arrow keys move the
    // cursor cell again.
    Dialogs::MessageAnswer GameMessage(Dialogs::MessageKind Kind, const QString& Text, Dialogs::MessageButtons Buttons);
    void BeginGame();
    void EndGame();
    bool GameInProgress() const;
    // The clock stands still while the player reads a game message.
    void PauseGame();
    void ResumeGame();
    void UpdateGameStatus(bool Reset);

    // ---- Import, export, print, help (TMainExport.cpp) ----------------------
    void cmdImportWordsClick();
    void cmdExportPuzzleClick();
    void cmdPrintClick();
    void mnuContentsClick();
    void mnuVisitWebSiteClick();
    void mnuAboutClick();
    // The printer that Print and Printer Setup share, made on first use.
    QPrinter& CurrentPrinter();

protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // SettingsWindow
    void SetViewSwitches(bool ShowLetters, bool ShowSolution) override;
    void SetGridFont(const QFont& Font) override;
    void SetTimeLeftEnabled(bool Enabled) override;
    void SetToolbarsVisible(bool MainToolbar, bool DrawingTools) override;
    void SetWordListFont(const QFont& Font) override;
    void SetPlayWordsHint(const QString& Hint) override;

    // Building the window's controls (TMainControls.cpp).
    void CreateControls();
    void CreateCommands();
    void CreateMenus();
    void CreateMainToolbar();
    void CreateDesignPanel();
    void CreatePlayPanel();
    void CreateStatusBar();
    void NameControls();
    void SetTabOrder();

    // Start-up, events and shutdown (TMain.cpp).
    void FormCreate();
    void FormDestroy();
    // An action of a menu that is hidden or disabled cannot be reached by its shortcut.
    static bool MenuItemReachable(const QAction* Item);
    bool HandleEditEvent(QObject* Watched, QEvent* Event);

    // Layout helpers (TMainLayout.cpp).
    void PlaceGroupBoxes(QWidget* Panel, QGroupBox* Left, SplitterHandle* Splitter, QGroupBox* Right, int LeftWidth);
    void PlaceStatusPanels();
    // The split of the panel whose left box Moved is now, given to both panels.
    void ShareSplit(const QGroupBox* Moved);

    QString ShownHint;         // the status text ApplicationHint wrote last
    QWidget* Client = nullptr; // the client area below the menu bar and above the status bar
    std::unique_ptr<QPrinter> Printer;
};
