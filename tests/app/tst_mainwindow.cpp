#include "MainWindowFixture.h"

#include "GridPaintBox.h"
#include "TSettings.h"
#include "TWSGrid.h"
#include "engine/GridFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using Answer = Dialogs::MessageAnswer;

class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    static void FillDesignWords(TMain& Window, int Count)
    {
        for (int i = 0; i < Count; ++i) {
            const QString word = QStringLiteral("WORD%1").arg(i, 3, 10, QLatin1Char('0'));
            Window.lstDesignWords->insertItem(Window.Grid->DesignWords.Add(word), word);
        }
    }

    static QList<QAction*> AllMenuItems(const TMain& Window)
    {
        QList<QAction*> items;
        const QList<QMenu*> menus = Window.menuBar()->findChildren<QMenu*>();
        for (const QMenu* menu : menus) {
            for (QAction* item : menu->actions()) {
                if (!item->isSeparator())
                    items << item;
            }
        }
        return items;
    }

private slots:
    void startsInDesignModeWithAnEmptyUntitledPuzzle()
    {
        MainWindowFixture f;
        TMain& w = *f.Window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Lexigrove Free 1.0 - DESIGN Mode - <Untitled>"));
        QCOMPARE(w.StatusPanel[1]->text(), QStringLiteral("DESIGN Mode"));
        QVERIFY(!w.Changed);
        QVERIFY(w.FileName.isEmpty());
        QVERIFY(!w.GameInProgress());
        QCOMPARE(w.Grid->PlayMode, 0);

        QCOMPARE(w.Grid->GridWidth, 20);
        QCOMPARE(w.Grid->GridHeight, 20);
        QCOMPARE(w.Grid->SetCellCount(), 400);
        for (int col = 0; col < 20; ++col) {
            for (int row = 0; row < 20; ++row)
                QCOMPARE(w.Grid->Letters[col][row], '\0');
        }
        QCOMPARE(w.txtWidth->text(), QStringLiteral("20"));
        QCOMPARE(w.txtHeight->text(), QStringLiteral("20"));
        QVERIFY(w.txtDesignPuzzleTitle->text().isEmpty());
        QVERIFY(w.Grid->Title.isEmpty());
        QCOMPARE(w.lstDesignWords->count(), 0);
        QCOMPARE(w.grpDesign2->title(), QStringLiteral("Design (Word(s): 0)"));

        for (int d = 0; d < DirectionCount; ++d) {
            QVERIFY(w.DirectionCheckBox(DirectionFromIndex(d))->isChecked());
            QVERIFY(w.DirectionMenuItem(DirectionFromIndex(d))->isChecked());
        }
        QCOMPARE(w.Grid->AllowedDirections, AllDirections);

        QCOMPARE(w.Grid->Tool, ToolPencil);
        QVERIFY(w.mnuPencil->isChecked());
        QVERIFY(w.cmdPencil->isChecked());

        // Checked as the settings say, but disabled while no words are placed.
        for (QCheckBox* view : {w.ckLetters, w.ckSolution}) {
            QVERIFY(view->isChecked());
            QVERIFY(!view->isEnabled());
        }
        for (QAction* item :
             {w.mnuPrint, w.mnuExportPuzzle, w.mnuNewGame, w.mnuDeleteWords, w.mnuClearAllWords, w.mnuPlaceWords})
            QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
        for (QWidget* control :
             std::initializer_list<QWidget*>{w.cmdPrint, w.cmdExportPuzzle, w.cmdNewGame, w.cmdDeleteWords,
                                             w.cmdClearAllWords, w.cmdPlaceWords, w.cmdAddWord})
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        for (QAction* item : {w.mnuImportWords, w.mnuAddWord})
            QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
        QVERIFY(w.txtAddWord->isEnabled());
        QVERIFY(w.cmdImportWords->isEnabled());

        // Design mode: its panel, menus and paint box.
        QVERIFY(w.pnlDesign->isVisible());
        QVERIFY(!w.pnlPlay->isVisible());
        QVERIFY(w.mnuDesign->menuAction()->isVisible());
        QVERIFY(w.mnuDrawingTools->menuAction()->isVisible());
        QVERIFY(!w.mnuPlay->menuAction()->isVisible());
        QVERIFY(!w.mnuPlay->menuAction()->isEnabled());
        QVERIFY(w.mnuDesignMode->isChecked());
        QVERIFY(w.cmdDesign->isChecked());
        QCOMPARE(w.Grid->PaintBox, static_cast<GridView*>(w.pntDesign));
        QCOMPARE(w.pntDesign->Grid(), w.Grid.get());
        QCOMPARE(w.pntPlay->Grid(), nullptr);
        QVERIFY(w.Grid->PaintEnabled);
        QVERIFY(!w.Grid->Picture.isNull());

        // No "Puzzles" folder lies beside the test program: the dialogs start in the documents folder.
        QCOMPARE(w.Folders.StartIn(StartFolders::Dialog::Puzzle),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(w.minimumSize() == QSize(640, 452));
        QVERIFY(!w.windowIcon().isNull());
    }

    void everyCommandHasItsHintAndEveryShortcutIsUnique()
    {
        MainWindowFixture f;
        QSet<QKeySequence> shortcuts;
        for (const QAction* item : AllMenuItems(*f.Window)) {
            const bool isMenu = item->menu() != nullptr && item != f.Window->mnuAllowableDirections->menuAction();
            if (isMenu)
                continue;
            QVERIFY2(!item->statusTip().isEmpty(), qPrintable(item->objectName()));
            if (!item->shortcut().isEmpty()) {
                QVERIFY2(!shortcuts.contains(item->shortcut()), qPrintable(item->objectName()));
                shortcuts.insert(item->shortcut());
            }
        }
        QCOMPARE(shortcuts.size(), 19); // Ctrl+N, O, S, P, L, F1 to F10, and the zoom's Ctrl++, -, 0 and 9
        for (const QToolButton* button : f.Window->findChildren<QToolButton*>()) {
            if (button->objectName().startsWith(QStringLiteral("cmd"))) {
                QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
                QVERIFY2(!button->statusTip().isEmpty(), qPrintable(button->objectName()));
                QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
            }
        }
    }

    void wordCountDrivesTheWordCommands_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("typed");
        QTest::newRow("none, edit empty") << 0 << "";
        QTest::newRow("none, edit holds text") << 0 << "CAT";
        QTest::newRow("one") << 1 << "CAT";
        QTest::newRow("99") << 99 << "CAT";
        QTest::newRow("100") << 100 << "CAT";
    }

    void wordCountDrivesTheWordCommands()
    {
        QFETCH(int, count);
        QFETCH(QString, typed);
        MainWindowFixture f;
        TMain& w = *f.Window;
        w.txtAddWord->setText(typed);
        FillDesignWords(w, count);

        const bool any = count > 0;
        const bool room = count < 100;
        QCOMPARE(w.grpDesign2->title(), QStringLiteral("Design (Word(s): %1)").arg(count));
        QCOMPARE(w.cmdClearAllWords->isEnabled(), any);
        QCOMPARE(w.mnuClearAllWords->isEnabled(), any);
        QCOMPARE(w.cmdPlaceWords->isEnabled(), any);
        QCOMPARE(w.mnuPlaceWords->isEnabled(), any);
        QCOMPARE(w.cmdImportWords->isEnabled(), room);
        QCOMPARE(w.mnuImportWords->isEnabled(), room);
        QCOMPARE(w.mnuAddWord->isEnabled(), room);
        QCOMPARE(w.txtAddWord->isEnabled(), room);
        QCOMPARE(w.cmdAddWord->isEnabled(), room && !typed.isEmpty());

        if (count == 100) {
            // One word fewer: adding is possible again at once.
            delete w.lstDesignWords->takeItem(0);
            w.Grid->DesignWords.Delete(0);
            QVERIFY(w.txtAddWord->isEnabled());
            QVERIFY(w.cmdAddWord->isEnabled());
            QVERIFY(w.mnuAddWord->isEnabled());
            QVERIFY(w.cmdImportWords->isEnabled());
        }
    }

    void addButtonFollowsTheEditAndDeleteTheSelection()
    {
        MainWindowFixture f;
        TMain& w = *f.Window;
        FillDesignWords(w, 3);
        QVERIFY(!w.cmdAddWord->isEnabled());
        w.txtAddWord->setText(QStringLiteral("C"));
        QVERIFY(w.cmdAddWord->isEnabled());
        w.txtAddWord->clear();
        QVERIFY(!w.cmdAddWord->isEnabled());

        QVERIFY(!w.cmdDeleteWords->isEnabled());
        w.lstDesignWords->item(1)->setSelected(true);
        QVERIFY(w.cmdDeleteWords->isEnabled());
        QVERIFY(w.mnuDeleteWords->isEnabled());
        w.lstDesignWords->clearSelection();
        QVERIFY(!w.cmdDeleteWords->isEnabled());
        QVERIFY(!w.mnuDeleteWords->isEnabled());
    }

    void placedWordsEnablePrintExportViewAndNewGame()
    {
        MainWindowFixture f;
        TMain& w = *f.Window;
        const QList<QWidget*> controls{w.cmdPrint, w.cmdExportPuzzle, w.ckLetters, w.ckSolution, w.cmdNewGame};
        const QList<QAction*> items{w.mnuPrint, w.mnuExportPuzzle, w.mnuNewGame};
        w.Grid->PlacedWords.Add(QStringLiteral("CAT"));
        for (const QWidget* control : controls)
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        for (const QAction* item : items)
            QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
        w.Grid->PlacedWords.Clear();
        for (const QWidget* control : controls)
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        for (const QAction* item : items)
            QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
    }

    void captionNamesModeAndFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("play");
        QTest::addColumn<QString>("caption");
        QTest::newRow("untitled") << "" << false << "Lexigrove Free 1.0 - DESIGN Mode - <Untitled>";
        QTest::newRow("untitled, play") << "" << true << "Lexigrove Free 1.0 - PLAY Mode - <Untitled>";
        QTest::newRow("slashes") << "/home/ann/Puzzles/animals.wsp" << false
                                 << "Lexigrove Free 1.0 - DESIGN Mode - animals.wsp";
        QTest::newRow("backslashes") << "C:\\Puzzles\\zoo.WSP" << true << "Lexigrove Free 1.0 - PLAY Mode - zoo.WSP";
        QTest::newRow("mixed") << "C:\\Puzzles/sub\\x.wsp" << false << "Lexigrove Free 1.0 - DESIGN Mode - x.wsp";
        QTest::newRow("no folder") << "plain.wsp" << false << "Lexigrove Free 1.0 - DESIGN Mode - plain.wsp";
    }

    void captionNamesModeAndFile()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, play);
        QFETCH(QString, caption);
        MainWindowFixture f;
        f.Window->FileName = fileName;
        if (play)
            f.Window->cmdPlayClick();
        f.Window->UpdateCaption();
        QCOMPARE(f.Window->windowTitle(), caption);
    }

    void displayFileNameKeepsWhatFollowsTheLastSeparator_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("bare") << "a.wsp"
                              << "a.wsp";
        QTest::newRow("slash") << "/tmp/a.b.wsp"
                               << "a.b.wsp";
        QTest::newRow("trailing separator") << "/tmp/"
                                            << "";
        QTest::newRow("backslash after slash") << "/x\\y.wsp"
                                               << "y.wsp";
    }

    void displayFileNameKeepsWhatFollowsTheLastSeparator()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(TMain::DisplayFileName(path), name);
    }

    void closingAsksOnlyForAChangedPuzzle_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer"); // -1: no question expected
        QTest::addColumn<bool>("closes");
        QTest::newRow("unchanged") << false << -1 << true;
        QTest::newRow("changed, No") << true << int(Answer::No) << true;
        QTest::newRow("changed, Cancel") << true << int(Answer::Cancel) << false;
    }

    void closingAsksOnlyForAChangedPuzzle()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        MainWindowFixture f;
        f.Window->Changed = changed;
        if (answer >= 0)
            f.Script->AnswerMessage(static_cast<Answer>(answer));
        QCOMPARE(f.Window->close(), closes);
        QCOMPARE(f.Window->Changed, changed);
        if (answer < 0) {
            QVERIFY(f.Script->Boxes.empty());
            return;
        }
        QCOMPARE(f.Script->Boxes.size(), std::size_t{1});
        const ScriptedDialogs::Shown& box = f.Script->Boxes.front();
        QCOMPARE(box.Title, QStringLiteral("Warning"));
        QCOMPARE(box.Text, QStringLiteral("The word search puzzle has changed.  Do you want to save the changes?"));
        QCOMPARE(box.Buttons, Dialogs::MessageButtons::YesNoCancel);
        QVERIFY(f.Script->Mismatches.isEmpty());
    }

    void closingAChangedUntitledPuzzleStopsWhenTheSaveIsCancelled()
    {
        MainWindowFixture f;
        f.Window->Changed = true;
        f.Script->AnswerMessage(Answer::Yes);
        f.Script->CancelSave();
        QVERIFY(!f.Window->close());
        QVERIFY(f.Window->Changed);
        QVERIFY(f.Window->isVisible());
    }

    void closingDuringADragIsRefusedSilently()
    {
        MainWindowFixture f;
        f.Window->Changed = true;
        f.Window->Grid->Dragging = true;
        QVERIFY(!f.Window->close());
        QVERIFY(f.Script->Boxes.empty());
        f.Window->Grid->Dragging = false;
    }

    void closingDuringAGameIsRefusedWithTheClockStopped()
    {
        MainWindowFixture f;
        TMain& w = *f.Window;
        PlaceByHand(*w.Grid, QStringLiteral("CAT"), 0, 0, Direction::E);
        w.cmdPlay->click();
        w.cmdNewGame->click();
        QVERIFY(w.GameInProgress());
        bool clockRanDuringBox = true;
        f.Script->WhileShown = [&](const ScriptedDialogs::Shown&) { clockRanDuringBox = w.timMain->isActive(); };
        f.Script->AnswerMessage(Answer::OK);
        QVERIFY(!w.close());
        QVERIFY(!clockRanDuringBox);
        QVERIFY(w.timMain->isActive());
        QCOMPARE(f.Script->MessageTexts(), QStringList{QStringLiteral("Can't quit whilst a game is in progress.")});
        QCOMPARE(f.Script->Boxes.front().Title, QStringLiteral("Warning"));
        QCOMPARE(f.Script->Boxes.front().Buttons, Dialogs::MessageButtons::OK);
        w.Game->Quit();
        w.EndGame();
    }

    void guardedMenuCommandsDoNothingDuringADrag()
    {
        MainWindowFixture f;
        TMain& w = *f.Window;
        w.Grid->Dragging = true;
        w.mnuPlayMode->trigger();
        w.mnuLine->trigger();
        QCOMPARE(w.Grid->PlayMode, 0);
        QCOMPARE(w.Grid->Tool, ToolPencil);
        w.Grid->Dragging = false;
        w.mnuPlayMode->trigger();
        QCOMPARE(w.Grid->PlayMode, 1);
    }

    // A command's buttons are the same command during a drag, and only a guarded one is refused.
    void dragGuardIsTheCommandsOwn()
    {
        MainWindowFixture f;
        TMain& w = *f.Window;
        PlaceByHand(*w.Grid, QStringLiteral("CAT"), 0, 0, Direction::E);
        w.Grid->Dragging = true;
        w.cmdPlay->click();
        w.cmdLine->click();
        QCOMPARE(w.Grid->PlayMode, 0);
        QCOMPARE(w.Grid->Tool, ToolPencil);
        w.Grid->Dragging = false;
        w.Settings->AllowPause = true;
        w.cmdPlay->click();
        w.cmdNewGame->click();
        QVERIFY(w.GameInProgress());

        w.Grid->Dragging = true;
        f.Script->AnswerMessage(Answer::OK);
        w.mnuPause->trigger();
        QCOMPARE(f.Script->MessageTexts(), QStringList{QStringLiteral("Game Paused.")});
        w.mnuQuitGame->trigger();
        QVERIFY(w.GameInProgress());
        w.Grid->Dragging = false;
        f.Script->AnswerMessage(Answer::Yes);
        w.cmdQuitGame->click();
        QVERIFY(!w.GameInProgress());
        f.VerifyScriptMatched();
    }

    // Each button is its command's: it shows the command's hint, follows its
    // enabled state (and a tool button its picture, tool tip and check mark).
    void buttonsShareTheirCommand_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("command");
        const std::pair<const char*, const char*> pairs[] = {
            {"cmdDesign", "mnuDesignMode"},
            {"cmdPlay", "mnuPlayMode"},
            {"cmdNew", "mnuNew"},
            {"cmdOpen", "mnuOpen"},
            {"cmdSave", "mnuSave"},
            {"cmdPrint", "mnuPrint"},
            {"cmdHelp", "mnuContents"},
            {"cmdClearAll", "mnuClearAll"},
            {"cmdSetAll", "mnuSetAll"},
            {"cmdPencil", "mnuPencil"},
            {"cmdLine", "mnuLine"},
            {"cmdRectangle", "mnuRectangle"},
            {"cmdEllipse", "mnuEllipse"},
            {"cmdFill", "mnuFill"},
            {"cmdDeleteWords", "mnuDeleteWords"},
            {"cmdClearAllWords", "mnuClearAllWords"},
            {"cmdImportWords", "mnuImportWords"},
            {"cmdExportPuzzle", "mnuExportPuzzle"},
            {"cmdAddWord", "actAddWord"},
            {"cmdPlaceWords", "mnuPlaceWords"},
            {"cmdNewGame", "mnuNewGame"},
            {"cmdPause", "mnuPause"},
            {"cmdHint", "mnuHint"},
            {"cmdQuitGame", "mnuQuitGame"},
        };
        for (const auto& [button, command] : pairs)
            QTest::newRow(button) << button << command;
    }

    void buttonsShareTheirCommand()
    {
        QFETCH(QString, button);
        QFETCH(QString, command);
        MainWindowFixture f;
        auto* control = f.Window->findChild<QAbstractButton*>(button);
        auto* action = f.Window->findChild<QAction*>(command);
        QVERIFY(control && action);
        QCOMPARE(control->statusTip(), action->statusTip());
        for (const bool enabled : {false, true, false}) {
            action->setEnabled(enabled);
            QCOMPARE(control->isEnabled(), enabled);
        }
        if (auto* tool = qobject_cast<QToolButton*>(control)) {
            QCOMPARE(tool->defaultAction(), action);
            QCOMPARE(tool->toolTip(), action->toolTip());
            QCOMPARE(tool->isChecked(), action->isChecked());
        }
    }

    void modeSwitchesMovePaintBoxPanelsAndMenus()
    {
        MainWindowFixture f;
        TMain& w = *f.Window;
        w.cmdRectangleClick();
        w.cmdPlayClick();
        QCOMPARE(w.Grid->PlayMode, 1);
        QCOMPARE(w.Grid->Tool, ToolNone);
        QVERIFY(w.Grid->ShapeGridLines);
        QCOMPARE(w.Grid->PaintBox, static_cast<GridView*>(w.pntPlay));
        QCOMPARE(w.pntPlay->Grid(), w.Grid.get());
        QCOMPARE(w.pntDesign->Grid(), nullptr);
        QVERIFY(!w.pntPlay->isVisibleTo(w.scrPlay));
        QVERIFY(w.pnlPlay->isVisible());
        QVERIFY(!w.pnlDesign->isVisible());
        QVERIFY(w.mnuPlayMode->isChecked());
        QVERIFY(w.cmdPlay->isChecked());
        QVERIFY(!w.cmdDesign->isChecked());
        for (const QMenu* menu : {w.mnuDesign, w.mnuDrawingTools}) {
            QVERIFY(!menu->menuAction()->isVisible());
            QVERIFY(!menu->menuAction()->isEnabled());
        }
        QVERIFY(w.mnuPlay->menuAction()->isVisible());
        for (const QPushButton* button : {w.cmdPause, w.cmdHint, w.cmdQuitGame})
            QVERIFY(!button->isEnabled());
        QCOMPARE(w.StatusPanel[1]->text(), QStringLiteral("PLAY Mode"));
        QVERIFY(w.windowTitle().contains(QStringLiteral("PLAY Mode")));

        // Back in design mode the tool chosen before comes back.
        w.cmdDesignClick();
        QCOMPARE(w.Grid->Tool, ToolRectangle);
        QVERIFY(!w.Grid->ShapeGridLines);
        QCOMPARE(w.pntDesign->Grid(), w.Grid.get());
        QCOMPARE(w.pntPlay->Grid(), nullptr);
        QVERIFY(w.pnlDesign->isVisible());
        QVERIFY(!w.pnlPlay->isVisible());
        QCOMPARE(w.StatusPanel[1]->text(), QStringLiteral("DESIGN Mode"));
        QVERIFY(!w.Changed);
    }

    void newFromPlayModeEndsInDesignModeWithTheDefaultPuzzle()
    {
        MainWindowFixture f;
        TMain& w = *f.Window;
        w.Grid->GridWidth = 7;
        w.Grid->AllowedDirections = 3;
        w.Grid->Title = QStringLiteral("ZOO");
        w.Grid->FillMask(0);
        w.FileName = QStringLiteral("/tmp/zoo.wsp");
        FillDesignWords(w, 2);
        w.Grid->PlacedWords.Add(QStringLiteral("WORD000"));
        w.cmdPlayClick();
        w.cmdNewClick();
        QCOMPARE(w.Grid->PlayMode, 0);
        QCOMPARE(w.Grid->GridWidth, 20);
        QCOMPARE(w.Grid->SetCellCount(), 400);
        QCOMPARE(w.Grid->AllowedDirections, AllDirections);
        QVERIFY(w.ckNE->isChecked() && w.mnuSW->isChecked());
        QVERIFY(w.Grid->Title.isEmpty());
        QCOMPARE(w.lstDesignWords->count(), 0);
        QCOMPARE(w.Grid->DesignWords.Count(), 0);
        QCOMPARE(w.Grid->PlacedWords.Count(), 0);
        QVERIFY(!w.cmdPrint->isEnabled());
        QCOMPARE(w.windowTitle(), QStringLiteral("Lexigrove Free 1.0 - DESIGN Mode - <Untitled>"));
    }

    void statusTipsGoToPanelZeroAndNotToTheStatusBar()
    {
        MainWindowFixture f;
        TMain& w = *f.Window;
        QStatusTipEvent tip(w.cmdPlaceWords->statusTip());
        QApplication::sendEvent(w.cmdPlaceWords, &tip);
        QCOMPARE(w.StatusPanel[0]->text(), QStringLiteral("Places the word(s) in the puzzle"));
        QVERIFY(w.StatusBar->currentMessage().isEmpty());

        // A highlighted menu item sends its status text the same way.
        w.mnuNew->showStatusText(w.mnuPuzzle);
        QCOMPARE(w.StatusPanel[0]->text(), QStringLiteral("Designs a new puzzle"));
        QVERIFY(w.StatusBar->currentMessage().isEmpty());
    }

    void shortcutsOfHiddenOrDisabledMenusDoNothing()
    {
        MainWindowFixture f;
        TMain& w = *f.Window;
        w.setWindowState(Qt::WindowNoState);
        QVERIFY(f.Activate());

        QTest::keyClick(&w, Qt::Key_F7);
        QCOMPARE(w.Grid->Tool, ToolLine); // reachable in design mode

        QTest::keyClick(&w, Qt::Key_F3);
        QCOMPARE(w.Grid->PlayMode, 1);
        QTest::keyClick(&w, Qt::Key_F8); // Drawing Tools is hidden in play mode
        QCOMPARE(w.Grid->Tool, ToolNone);
        QVERIFY(w.mnuLine->isChecked());

        w.mnuMode->menuAction()->setEnabled(false); // as during a game
        QTest::keyClick(&w, Qt::Key_F2);
        QCOMPARE(w.Grid->PlayMode, 1);
        QVERIFY(w.mnuPlayMode->isChecked());
    }

    // A drag on the grid holds back menu shortcuts and the controls' Alt letters alike.
    void shortcutsDoNothingDuringADrag()
    {
        MainWindowFixture f;
        TMain& w = *f.Window;
        w.setWindowState(Qt::WindowNoState);
        QVERIFY(f.Activate());
        f.StartWith({"CAT"});
        w.Grid->Dragging = true;
        QTest::keyClick(&w, Qt::Key_F7);
        QTest::keyClick(&w, Qt::Key_F3);
        QTest::keyClick(&w, Qt::Key_P, Qt::AltModifier); // Place Words!
        QCOMPARE(w.Grid->Tool, ToolPencil);
        QCOMPARE(w.Grid->PlayMode, 0);
        QVERIFY(w.Grid->PlacedWords.IsEmpty());
        w.Grid->Dragging = false;
        QTest::keyClick(&w, Qt::Key_F7);
        QCOMPARE(w.Grid->Tool, ToolLine);
    }

    void escapeClicksQuitGameOnlyWhileItIsEnabledAndShown()
    {
        MainWindowFixture f;
        TMain& w = *f.Window;
        QVERIFY(f.Activate());
        QSignalSpy clicks(w.cmdQuitGame, &QPushButton::clicked);
        w.cmdQuitGame->setEnabled(true);
        QTest::keyClick(&w, Qt::Key_Escape); // design mode: the button is hidden
        QCOMPARE(clicks.count(), 0);
        w.cmdPlayClick();
        QTest::keyClick(&w, Qt::Key_Escape); // play mode, no game: disabled
        QCOMPARE(clicks.count(), 0);
        w.cmdQuitGame->setEnabled(true);
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(clicks.count(), 1);
    }

    void gridChangesMarkThePuzzleChanged()
    {
        MainWindowFixture f;
        f.Window->Grid->OnChange(1, 2, 3, 4);
        QVERIFY(f.Window->Changed);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
