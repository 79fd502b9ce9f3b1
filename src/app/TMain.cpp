// The window's behaviour around its commands: start-up, caption, enable rules,
// hints, routing of edit events, settings applied to the controls, closing.
#include "TMain.h"

#include "AccessibleFactory.h"
#include "BusyCursor.h"
#include "GenericFunctions.h"
#include "GridPaintBox.h"
#include "LanguageProfile.h"
#include "Languages.h"
#include "LiveStatus.h"
#include "ProgramVersion.h"
#include "SystemFileName.h"
#include "TAdManager.h"
#include "TSettings.h"
#include "TWSGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcutEvent>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

// ---- Construction ------------------------------------------------------------

TMain::TMain(std::unique_ptr<Dialogs> UseDialogs, QWidget* Parent)
    : QMainWindow(Parent), DialogBoxes(std::move(UseDialogs))
{
    InstallAccessibleFactory();
    CreateControls();
    Announcer = new LiveStatus(this);
    FormCreate();
}

TMain::~TMain()
{
    FormDestroy();
}

// ---- Start-up ----------------------------------------------------------------

void TMain::FormCreate()
{
    // The ad library's identity is a setting, so the settings come first.
    Settings = std::make_unique<TSettings>(QGuiApplication::primaryScreen()->size());
    AdManager = std::make_unique<TAdManager>(
        Client, Settings->AdApplicationId, Settings->AdAccessCode,
        [this](TAdManager::MessageKind Kind, const QString& Text) {
            static constexpr Dialogs::MessageKind kinds[] = {Dialogs::MessageKind::Error, Dialogs::MessageKind::Warning,
                                                             Dialogs::MessageKind::Information};
            DialogBoxes->Message(kinds[static_cast<int>(Kind)], Text, Dialogs::MessageButtons::OK);
        });
    UpdatingDirections = false;
    UpdatingOptions = false;

    Grid = std::make_unique<TWSGrid>(
        pntDesign, Settings->DefaultGridWidth, Settings->DefaultGridHeight,
        [this](int StartCol, int StartRow, int EndCol, int EndRow) { GridChanged(StartCol, StartRow, EndCol, EndRow); },
        [this](int StartCol, int StartRow, int EndCol, int EndRow) {
            GridWordSelected(StartCol, StartRow, EndCol, EndRow);
        });
    Settings->Apply(*Grid, *this);
    Grid->UpdateCellSize();
    Grid->PositionPanel = [this](const QString& Text) { StatusPanel[2]->setText(Text); };
    Grid->SizePanel = [this](const QString& Text) { StatusPanel[3]->setText(Text); };
    Grid->OnBusy = &BusyCursor::Show;
    Grid->PaintEnabled = true;
    for (GridPaintBox* box : {pntDesign, pntPlay})
        box->OnZoomWheel = [this](bool In) { pntMouseWheelZoom(In); };
    cmdPencilClick();
    // One filter sees every object's events, each once: the status tips of all
    // controls and menu items (ApplicationHint; tool tips are on in Qt
    // already), the shortcuts (none during a drag on the grid, the Alt ones
    // for the controls), the pointer over a paint box, the edits' keys and
    // exits, and the resizes of the client area and the status bar.
    qApp->installEventFilter(this);

    // On a screen smaller than the window's minimum (1366 x 768 at 150 % is
    // 910 x 512) the minimum and the window shrink to what the screen has.
    const QSize room = screen()->availableSize();
    setMinimumSize(minimumSize().boundedTo(room));
    move(Settings->WindowLeft, Settings->WindowTop);
    resize(QSize(Settings->WindowWidth, Settings->WindowHeight).boundedTo(room));
    static constexpr Qt::WindowState states[] = {Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowMaximized};
    setWindowState(states[std::min<int>(Settings->WindowState, TSettings::StateMaximized)]);
    Changed = false;
    show();

    cmdNewClick();
    UpdatePlacedWordsState();
    UpdateWordListState();
    Grid->PlacedWords.SetObserver([this] { UpdatePlacedWordsState(); });
    Grid->DesignWords.SetObserver([this] { UpdateWordListState(); });
    Folders = StartFolders(QCoreApplication::applicationDirPath(),
                           QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

// ---- Caption and enable rules ------------------------------------------------

void TMain::UpdateCaption()
{
    const QString name =
        FileName.isEmpty() ? QStringLiteral("<Untitled>") : SystemFileName::Shown(DisplayFileName(FileName));
    // A puzzle of A to Z says nothing of its language, as it always has.
    const QString language =
        Grid->Language == Languages::EnglishCode ? QString() : QStringLiteral(" - ") + Grid->Profile().Name();
    setWindowTitle(QStringLiteral("Lexigrove Free ") + ProgramVersion + QStringLiteral(" - ") + ModeName()
                   + QStringLiteral(" - ") + name + language);
    const QString chosen = Grid->LanguageChosen ? Grid->Language : QString();
    for (QAction* item : mnuLanguage->actions())
        item->setChecked(item->isCheckable() && item->data().toString() == chosen);
    // A right-to-left language's words and title run from the right edge of their boxes.
    const Qt::LayoutDirection direction = Grid->Profile().RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    for (QWidget* text : std::initializer_list<QWidget*>{lstDesignWords, lstPlayWords, txtAddWord,
                                                          txtDesignPuzzleTitle, txtPlayPuzzleTitle})
        text->setLayoutDirection(direction);
}

QString TMain::ModeName() const
{
    return Grid->PlayMode ? QStringLiteral("PLAY Mode") : QStringLiteral("DESIGN Mode");
}

QString TMain::DisplayFileName(const QString& Path)
{
    const qsizetype separator = std::max(Path.lastIndexOf(QLatin1Char('\\')), Path.lastIndexOf(QLatin1Char('/')));
    return Path.mid(separator + 1);
}

void TMain::UpdatePlacedWordsState()
{
    const bool placed = Grid->PlacedWords.Count() > 0;
    for (QAction* command : {mnuPrint, mnuExportPuzzle, mnuNewGame})
        command->setEnabled(placed);
    for (QCheckBox* box : {ckLetters, ckSolution})
        box->setEnabled(placed);
}

void TMain::UpdateWordListState()
{
    const int count = Grid->DesignWords.Count();
    grpDesign2->setTitle(QStringLiteral("Design (Word(s): %1)").arg(count));
    txtAddWordChange();
    lstDesignWordsClick();
    const bool any = count > 0;
    const bool room = count < MaxWords;
    mnuClearAllWords->setEnabled(any);
    mnuPlaceWords->setEnabled(any);
    mnuImportWords->setEnabled(room);
    mnuAddWord->setEnabled(room);
}

void TMain::txtAddWordChange()
{
    const bool room = Grid->DesignWords.Count() < MaxWords;
    txtAddWord->setEnabled(room);
    actAddWord->setEnabled(room && !txtAddWord->text().isEmpty());
}

void TMain::lstDesignWordsClick()
{
    const bool selected = !lstDesignWords->selectedItems().isEmpty();
    mnuDeleteWords->setEnabled(selected);
}

// ---- Hints and events ----------------------------------------------------------

void TMain::ApplicationHint(const QString& StatusText)
{
    ShownHint = StatusText;
    StatusPanel[0]->setText(StatusText);
    Grid->CheckPointerOutside();
}

namespace {

// The status text of the control under a screen point: its own, or that of the
// nearest control around it that has one (a list's viewport shows its list's).
QString HintAt(QPoint Global)
{
    for (const QWidget* control = QApplication::widgetAt(Global); control; control = control->parentWidget()) {
        if (!control->statusTip().isEmpty())
            return control->statusTip();
        if (control->isWindow())
            break;
    }
    return {};
}

} // namespace

void TMain::DragMoved(QPoint Global)
{
    if (const QString hint = HintAt(Global); hint != ShownHint)
        ApplicationHint(hint);
}

void TMain::ActivateMnemonic(const QKeySequence& Key)
{
    const auto reachable = [this](const QWidget* Control) {
        return Control->window() == this && Control->isVisible() && Control->isEnabled();
    };
    const auto letterOf = [](const QString& Caption) { return QKeySequence::mnemonic(Caption); };
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (reachable(button) && letterOf(button->text()) == Key) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return;
        }
    }
    for (const QLabel* label : findChildren<QLabel*>()) {
        if (label->buddy() && reachable(label) && reachable(label->buddy()) && letterOf(label->text()) == Key) {
            label->buddy()->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
    for (QAction* menu : menuBar()->actions()) {
        if (menu->isVisible() && menu->isEnabled() && letterOf(menu->text()) == Key) {
            menuBar()->setActiveAction(menu);
            return;
        }
    }
}

void TMain::GridChanged(int, int, int, int)
{
    Changed = true;
}

bool TMain::MenuItemReachable(const QAction* Item)
{
    const QObjectList owners = Item->associatedObjects();
    return std::all_of(owners.cbegin(), owners.cend(), [](const QObject* owner) {
        const auto* menu = qobject_cast<const QMenu*>(owner);
        if (!menu)
            return true;
        const QAction* opener = menu->menuAction();
        return opener->isEnabled() && opener->isVisible() && MenuItemReachable(opener);
    });
}

bool TMain::eventFilter(QObject* Watched, QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::StatusTip:
        // Consumed here, so the status bar shows no temporary message of its own.
        ApplicationHint(static_cast<QStatusTipEvent*>(Event)->tip());
        return true;
    case QEvent::MouseMove:
        // While a button is held Qt sends no status tips: the paint box that
        // has the pointer grabbed stands in for the hint machinery.
        if (Grid->Dragging && (Watched == pntDesign || Watched == pntPlay))
            DragMoved(static_cast<QMouseEvent*>(Event)->globalPosition().toPoint());
        break;
    case QEvent::Shortcut:
        // A drag on the grid holds every shortcut of the application back.
        if (Grid->Dragging)
            return true;
        // Qt would only move the focus between a control and a menu that
        // share a letter, and lets hidden menus keep theirs.
        if (const auto* control = qobject_cast<const QWidget*>(Watched); control && control->window() == this) {
            const QKeySequence key = static_cast<QShortcutEvent*>(Event)->key();
            if (key.count() == 1 && key[0].keyboardModifiers() == Qt::AltModifier) {
                ActivateMnemonic(key);
                return true;
            }
        }
        if (const auto* item = qobject_cast<const QAction*>(Watched); item && !MenuItemReachable(item))
            return true;
        break;
    case QEvent::Resize:
        if (Watched == Client)
            FormResize();
        else if (Watched == StatusBar)
            PlaceStatusPanels();
        else if (Watched == scrDesign || Watched == scrPlay)
            scrResize();
        break;
    case QEvent::MouseButtonPress:
        if (Watched == txtPlayPuzzleTitle)
            lstPlayWords->setFocus(Qt::MouseFocusReason); // the title is shown, never edited
        break;
    case QEvent::KeyPress:
    case QEvent::FocusOut:
        return HandleEditEvent(Watched, Event);
    default:
        break;
    }
    return QMainWindow::eventFilter(Watched, Event);
}

bool TMain::HandleEditEvent(QObject* Watched, QEvent* Event)
{
    struct Route {
        QObject* Control;
        bool (TMain::*KeyPress)(QKeyEvent*);
        void (TMain::*Exit)();
    };
    const Route routes[] = {
        {txtWidth, &TMain::txtWidthKeyPress, &TMain::txtWidthExit},
        {txtHeight, &TMain::txtHeightKeyPress, &TMain::txtHeightExit},
        {txtAddWord, &TMain::txtAddWordKeyPress, nullptr},
        {txtDesignPuzzleTitle, &TMain::txtDesignPuzzleTitleKeyPress, &TMain::txtDesignPuzzleTitleExit},
        {lstDesignWords, &TMain::lstDesignWordsKeyDown, nullptr},
    };
    for (const Route& route : routes) {
        if (route.Control != Watched)
            continue;
        if (Event->type() == QEvent::KeyPress)
            return route.KeyPress && (this->*route.KeyPress)(static_cast<QKeyEvent*>(Event));
        // Focus moving to another window or into a menu is no exit from the edit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(Event)->reason();
        const bool withinWindow = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (Event->type() == QEvent::FocusOut && route.Exit && withinWindow)
            (this->*route.Exit)();
        return false;
    }
    return false;
}

// ---- Settings applied to the window ------------------------------------------

void TMain::SetViewSwitches(bool ShowLetters, bool ShowSolution)
{
    UpdatingOptions = true;
    ckLetters->setChecked(ShowLetters);
    ckSolution->setChecked(ShowSolution);
    UpdatingOptions = false;
}

void TMain::SetGridFont(const QFont& Font)
{
    pntDesign->setFont(Font);
    pntPlay->setFont(Font);
}

void TMain::SetTimeLeftEnabled(bool Enabled)
{
    lblTimeLeft->setEnabled(Enabled);
    prgTimeLeft->setEnabled(Enabled);
}

void TMain::SetToolbarsVisible(bool MainToolbar, bool DrawingTools)
{
    tbMainToolbar->setVisible(MainToolbar);
    tbDrawingTools->setVisible(DrawingTools);
}

void TMain::SetWordListFont(const QFont& Font)
{
    lstDesignWords->setFont(Font);
    lstPlayWords->setFont(Font);
}

void TMain::SetPlayWordsHint(const QString& Hint)
{
    SetHint(lstPlayWords, Hint);
    lstPlayWords->setAccessibleName(Settings->ShowWordsToFind ? QStringLiteral("Words to find")
                                                              : QStringLiteral("Words found"));
}

// ---- Messages, closing and shutdown ------------------------------------------

Dialogs::MessageAnswer TMain::Warn(const QString& Text, Dialogs::MessageButtons Buttons)
{
    return DialogBoxes->Message(Dialogs::MessageKind::Warning, Text, Buttons);
}

void TMain::mnuExitClick()
{
    close();
}

void TMain::mnuPrinterSetupClick()
{
    DialogBoxes->PrinterSetup(CurrentPrinter());
}

bool TMain::FormCloseQuery()
{
    if (Grid->Dragging)
        return false;
    if (GameInProgress()) {
        PauseGame();
        Warn(QStringLiteral("Can't quit whilst a game is in progress."));
        ResumeGame();
        return false;
    }
    return QuerySave();
}

void TMain::closeEvent(QCloseEvent* Event)
{
    Event->setAccepted(FormCloseQuery());
}

void TMain::FormDestroy()
{
    qApp->removeEventFilter(this);
    Grid->PlacedWords.SetObserver({});
    Grid->DesignWords.SetObserver({});
    pntDesign->SetGrid(nullptr);
    pntPlay->SetGrid(nullptr);
    Grid.reset();
    Settings->WindowLeft = x();
    Settings->WindowTop = y();
    Settings->WindowWidth = width();
    Settings->WindowHeight = height();
    Settings->WindowState = isMaximized()   ? TSettings::StateMaximized
                            : isMinimized() ? TSettings::StateMinimized
                                            : TSettings::StateNormal;
    Settings.reset();
    AdManager.reset();
}
