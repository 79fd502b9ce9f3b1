// Where the keyboard focus and the keys go, in the real main window: an edit
// left by a mode switch, the Alt+letter of a control against a menu's, the
// play title that never takes the focus, and the Tab order of each panel.
#include "MainWindowTest.h"

#include "GridPaintBox.h"
#include "TWSGrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using Answer = Dialogs::MessageAnswer;

// The situations the window can be in when a key comes.
enum class Situation { DesignNoWords, DesignWords, DesignWordSelected, PlayNoGame, Game };

QString FocusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

} // namespace

class TestFocusKeys : public MainWindowTest
{
    Q_OBJECT

private:
    void Enter(Situation Where)
    {
        if (Where != Situation::DesignNoWords)
            Fixture->PlacePuzzle();
        if (Where == Situation::DesignWordSelected)
            Window->lstDesignWords->item(1)->setSelected(true);
        if (Where == Situation::PlayNoGame || Where == Situation::Game)
            Window->cmdPlay->click();
        if (Where == Situation::Game)
            Window->cmdNewGame->click();
    }

private slots:
    void init()
    {
        MainWindowTest::init();
        QVERIFY(Fixture->Activate());
    }

    void cleanup()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        MainWindowTest::cleanup();
    }

    void modeSwitchLeavesTheEditAsLeavingItWould_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");
        QTest::newRow("title") << "txtDesignPuzzleTitle"
                               << "abc"
                               << ""
                               << "ABC" << 20;
        QTest::newRow("width") << "txtWidth"
                               << "30"
                               << ""
                               << "" << 30;
        QTest::newRow("width refused") << "txtWidth"
                                       << "3"
                                       << "Grid width must be between 5 and 50."
                                       << "" << 20;
        QTest::newRow("title refused")
            << "txtDesignPuzzleTitle"
            << "a,b"
            << "The string contains an invalid character - ','.  Only letters of the alphabet (A-Z), numbers (0-9), "
               "spaces, hyphens (-) and exclamation marks (!) are allowed."
            << "" << 20;
    }

    // Typed into a design edit, then Play clicked (a tool button, which takes
    // no focus) and more typed: the edit was left at the switch.
    void modeSwitchLeavesTheEditAsLeavingItWould()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QString, title);
        QFETCH(int, width);
        auto* control = Window->findChild<QLineEdit*>(edit);
        control->setFocus();
        control->selectAll();
        QTest::keyClicks(control, typed);
        const QString before = control->text();
        if (!refusal.isEmpty())
            Script->AnswerMessage(Answer::OK);

        QTest::mouseClick(Window->cmdPlay, Qt::LeftButton);

        QCOMPARE(Window->Grid->PlayMode, std::uint8_t(1));
        QCOMPARE(Script->MessageTexts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QCOMPARE(Window->Grid->Title, title);
        QCOMPARE(Window->txtPlayPuzzleTitle->text(), title);
        QCOMPARE(Window->Grid->GridWidth, width);
        if (!refusal.isEmpty())
            QVERIFY(control->text() != before); // its old value back
        QVERIFY2(QApplication::focusWidget() && QApplication::focusWidget()->isVisible(), qPrintable(FocusName()));
        const QString shown = control->text();
        QTest::keyClicks(QApplication::focusWidget(), "zz");
        QCOMPARE(control->text(), shown);

        // Back in design mode the focus is on a control that shows.
        QTest::mouseClick(Window->cmdDesign, Qt::LeftButton);
        QVERIFY2(QApplication::focusWidget() && QApplication::focusWidget()->isVisible(), qPrintable(FocusName()));
        QVERIFY(Window->pnlDesign->isAncestorOf(QApplication::focusWidget()));
    }

    void controlTakesItsLetterAheadOfTheMenu_data()
    {
        QTest::addColumn<int>("where");
        QTest::addColumn<char>("letter");
        // box:<part of its text> (answered No), focus:<control>, menu:<menu opened> or nothing
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Place Words over the Play menu")
            << int(Situation::DesignWords) << 'P' << "box:Words are already placed in the grid.";
        QTest::newRow("Delete over the Design menu")
            << int(Situation::DesignWordSelected) << 'D' << "box:Are you sure you want to delete the selected word(s)?";
        QTest::newRow("Design menu while Delete is disabled") << int(Situation::DesignWords) << 'D' << "menu:mnuDesign";
        QTest::newRow("title label over Drawing Tools")
            << int(Situation::DesignWords) << 'T' << "focus:txtDesignPuzzleTitle";
        QTest::newRow("hidden Play menu, Place Words disabled") << int(Situation::DesignNoWords) << 'P' << "nothing";
        QTest::newRow("Play menu while Pause is disabled") << int(Situation::PlayNoGame) << 'P' << "menu:mnuPlay";
        QTest::newRow("Help menu while Hint is disabled") << int(Situation::PlayNoGame) << 'H' << "menu:mnuHelp";
        QTest::newRow("Pause over the Play menu") << int(Situation::Game) << 'P' << "box:Game Paused.";
        QTest::newRow("Hint over the disabled Help menu")
            << int(Situation::Game) << 'H' << "box:is located somewhere in the";
        QTest::newRow("play title label: the word list") << int(Situation::Game) << 'T' << "focus:lstPlayWords";
        QTest::newRow("disabled Mode menu during a game") << int(Situation::Game) << 'M' << "nothing";
    }

    void controlTakesItsLetterAheadOfTheMenu()
    {
        QFETCH(int, where);
        QFETCH(char, letter);
        QFETCH(QString, outcome);
        Enter(static_cast<Situation>(where));
        const bool asks = outcome.startsWith(QLatin1String("box:"));
        if (asks)
            Script->AnswerMessage(Answer::No);
        const QStringList designWords = Window->Grid->DesignWords.Items();

        QTest::keyClick(Window, static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), Qt::AltModifier);

        const QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(Script->MessageTexts().size(), asks ? 1 : 0);
        if (asks)
            QVERIFY2(Script->MessageTexts().constFirst().contains(outcome.mid(4)),
                     qPrintable(Script->MessageTexts().constFirst()));
        if (outcome.startsWith(QLatin1String("focus:")))
            QCOMPARE(FocusName(), outcome.mid(6));
        // After a game's message the keys go back to the grid, not to the button the letter reached.
        if (asks && where == int(Situation::Game))
            QCOMPARE(FocusName(), QStringLiteral("pntPlay"));
        QCOMPARE(popup ? popup->objectName() : QString(),
                 outcome.startsWith(QLatin1String("menu:")) ? outcome.mid(5) : QString());
        QCOMPARE(Window->Grid->DesignWords.Items(), designWords);
    }

    // The play title is shown, never edited: no text cursor, no focus; a click
    // on it, its label's letter and Tab all go to the word list or past it.
    void playTitleNeverTakesTheFocus()
    {
        Enter(Situation::Game);
        struct FocusCounter : QObject {
            int FocusIns = 0;
            bool eventFilter(QObject*, QEvent* Event) override
            {
                FocusIns += Event->type() == QEvent::FocusIn ? 1 : 0;
                return false;
            }
        } counter;
        Window->txtPlayPuzzleTitle->installEventFilter(&counter);
        QVERIFY(Window->txtPlayPuzzleTitle->isReadOnly());

        QTest::mouseClick(Window->txtPlayPuzzleTitle, Qt::LeftButton);
        QCOMPARE(FocusName(), QStringLiteral("lstPlayWords"));
        Window->pntPlay->setFocus();
        QTest::keyClick(Window, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(FocusName(), QStringLiteral("lstPlayWords"));
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(counter.FocusIns, 0);
    }

    void tabFollowsThePanelTopToBottomLeftHalfFirst_data()
    {
        QTest::addColumn<int>("where");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("design") << int(Situation::DesignWordSelected)
                                << QStringList{"scrDesign",      "txtWidth",        "txtHeight",
                                               "ckLetters",      "ckSolution",      "txtDesignPuzzleTitle",
                                               "lstDesignWords", "cmdDeleteWords",  "cmdClearAllWords",
                                               "cmdImportWords", "cmdExportPuzzle", "txtAddWord",
                                               "cmdAddWord",     "cmdPlaceWords",   "scrDesign"};
        QTest::newRow("game") << int(Situation::Game) << QStringList{"pntPlay", "lstPlayWords", "cmdPause",
                                                                     "cmdHint", "cmdQuitGame",  "pntPlay"};
    }

    void tabFollowsThePanelTopToBottomLeftHalfFirst()
    {
        QFETCH(int, where);
        QFETCH(QStringList, order);
        Enter(static_cast<Situation>(where));
        QTest::keyClicks(Window->txtAddWord, "owl"); // Add enabled
        Window->findChild<QWidget*>(order.first())->setFocus(Qt::TabFocusReason);
        QStringList visited{FocusName()};
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << FocusName();
        }
        QCOMPARE(visited, order);
    }
};

QTEST_MAIN(TestFocusKeys)
#include "tst_focus_keys.moc"
