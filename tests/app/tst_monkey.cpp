// A monkey on the real main window: random clicks, drags, key presses, menu
// commands, mode switches and games, every box answered at random, and the
// engine's invariants checked after every step.
//
// LEXIGROVE_MONKEY_SEED and LEXIGROVE_MONKEY_STEPS choose the run; a failure
// names the seed and the step, so the same run can be replayed.
#include "GridPaintBox.h"
#include "MainWindowFixture.h"
#include "SoundPlayer.h"
#include "TWSGrid.h"
#include "UrlOpener.h"
#include "WordRules.h"
#include "engine/GridFixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <random>

namespace {

class SilentSounds : public SoundOutput
{
public:
    void Play(const QString&) override {}
    void Beep() override {}
};

class NoUrls : public UrlOpener
{
public:
    bool Open(const QUrl&) override { return true; }
};

constexpr std::uint32_t DefaultSeed = 20261218;
constexpr int DefaultSteps = 2000;

std::uint32_t EnvironmentNumber(const char* Name, std::uint32_t Default)
{
    bool ok = false;
    const std::uint32_t value = qEnvironmentVariable(Name).toUInt(&ok);
    return ok ? value : Default;
}

// What SetHighlight computes for the grid's current mode, worked out afresh.
CellBlock<std::uint8_t> ExpectedHighlight(const TWSGrid& Grid)
{
    CellBlock<std::uint8_t> layer{};
    for (int i = 0; i < Grid.PlacedWords.Count() && Grid.Highlight != HighlightMode::None; ++i) {
        const PlacedWord& entry = Grid.PlacedWordTable[i];
        if (Grid.Highlight == HighlightMode::FoundWords && !entry.Found)
            continue;
        for (const QPoint& cell : PlacedWordCells(Grid, i)) {
            if (cell.x() >= 0 && cell.x() < MaxGridSize && cell.y() >= 0 && cell.y() < MaxGridSize)
                layer[cell.x()][cell.y()] = 1;
        }
    }
    return layer;
}

// What the last step did to the puzzle, as far as the checks need to know.
struct StepOutcome {
    bool Placed = false; // a Place Words succeeded
    bool Loaded = false; // a puzzle file was opened
};

// The first broken invariant, or an empty text.
QString BrokenInvariant(const TMain& Window, const StepOutcome& Step)
{
    const TWSGrid& grid = *Window.Grid;
    if (grid.PlacedWords.Count() > MaxWords)
        return QStringLiteral("%1 placed words").arg(grid.PlacedWords.Count());
    if (grid.PlayMode > 1)
        return QStringLiteral("PlayMode %1").arg(grid.PlayMode);
    for (int i = 0; i < grid.PlacedWords.Count(); ++i) {
        const PlacedWord& entry = grid.PlacedWordTable[i];
        const QString letters = WordRules::StripWord(grid.PlacedWords[i]);
        const QList<QPoint> cells = PlacedWordCells(grid, i);
        for (qsizetype k = 0; k < cells.size(); ++k) {
            const int col = cells[k].x();
            const int row = cells[k].y();
            // Placement puts a word inside the grid. The grid may have been made
            // smaller since, and a puzzle file keeps such a word as it was
            // saved: then only the cell block holds the walk.
            const bool inGrid = grid.InGrid(col, row);
            if (!(Step.Placed ? inGrid : col >= 0 && col < MaxGridSize && row >= 0 && row < MaxGridSize))
                return QStringLiteral("'%1' leaves the grid at (%2, %3)").arg(grid.PlacedWords[i]).arg(col).arg(row);
            // A file holds the letters inside its grid only, so a word kept
            // beyond a file's grid has no letters there; when the grid then
            // grows, those cells come in empty and are saved so. A puzzle just
            // opened spells its words wherever its cells hold letters.
            const bool spelled = inGrid && (Step.Placed || (Step.Loaded && grid.Letters[col][row] != 0));
            if (spelled && grid.Letters[col][row] != letters[k].toLatin1())
                return QStringLiteral("'%1' is not spelled at (%2, %3)").arg(grid.PlacedWords[i]).arg(col).arg(row);
        }
        if (!cells.isEmpty() && cells.constLast() != QPoint(entry.EndCol, entry.EndRow))
            return QStringLiteral("'%1' ends at (%2, %3), not at its end cell")
                .arg(grid.PlacedWords[i])
                .arg(cells.constLast().x())
                .arg(cells.constLast().y());
    }
    // After placement a set cell has a letter and a clear one none; beyond the
    // grid of a puzzle just opened every cell is set and has no letter.
    for (int col = 0; col < MaxGridSize && (Step.Placed || Step.Loaded); ++col) {
        for (int row = 0; row < MaxGridSize; ++row) {
            const int mask = grid.CellMask[col][row];
            const char letter = grid.Letters[col][row];
            const bool wrong =
                Step.Placed ? (mask ? letter == 0 : letter != 0) : !grid.InGrid(col, row) && (mask != 1 || letter != 0);
            if (wrong)
                return QStringLiteral("cell (%1, %2) after %3 has mask %4 and code %5")
                    .arg(col)
                    .arg(row)
                    .arg(Step.Placed ? QStringLiteral("placement") : QStringLiteral("opening"))
                    .arg(mask)
                    .arg(int(letter));
        }
    }
    if (grid.HighlightLayer != ExpectedHighlight(grid))
        return QStringLiteral("HighlightLayer differs from what SetHighlight computes");
    const QListWidget* list = Window.lstDesignWords;
    if (list->count() != grid.DesignWords.Count())
        return QStringLiteral("lstDesignWords has %1 items, DesignWords %2")
            .arg(list->count())
            .arg(grid.DesignWords.Count());
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() != grid.DesignWords[i])
            return QStringLiteral("lstDesignWords item %1 is '%2', DesignWords has '%3'")
                .arg(i)
                .arg(list->item(i)->text(), grid.DesignWords[i]);
    }
    return {};
}

// Every action a user could take on the window, one at random per step.
class Monkey
{
public:
    Monkey(TMain& Window, ScriptedDialogs& Script, std::uint32_t Seed) : Window(Window), Script(Script), Random(Seed)
    {
        Script.Draw = [this](int n) { return Draw(n); };
        // Timers keep firing under a modal box: the clocks that run get their ticks.
        Script.WhileShown = [this](const ScriptedDialogs::Shown&) { TickRunningTimers(); };
    }

    QString LastAction; // what the last step did, for a failure message
    int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }

    void Step()
    {
        // Placements and found-word sounds follow the run's seed.
        Window.Grid->Random.SetFixedSeed(static_cast<std::uint32_t>(Random()));
        using Action = void (Monkey::*)();
        struct Choice {
            int Weight;
            Action Run;
            const char* Name;
        };
        static constexpr Choice actions[] = {
            {14, &Monkey::DragOnGrid, "drag on the grid"},
            {3, &Monkey::ReleaseButton, "release a held button"},
            {3, &Monkey::HoverGrid, "move over the grid"},
            {18, &Monkey::ClickButton, "click a button"},
            {10, &Monkey::TriggerMenuItem, "menu command"},
            {10, &Monkey::PressKey, "key press"},
            {10, &Monkey::TypeText, "typing"},
            {4, &Monkey::FocusControl, "focus change"},
            {5, &Monkey::ClickListItem, "list click"},
            {6, &Monkey::TickClock, "clock ticks"},
            {8, &Monkey::FindWord, "word dragged"},
            {1, &Monkey::CloseWindow, "close"},
            {3, &Monkey::StartGame, "play mode and new game"},
        };
        int total = 0;
        for (const Choice& choice : actions)
            total += choice.Weight;
        int pick = Draw(total);
        for (const Choice& choice : actions) {
            if (pick < choice.Weight) {
                LastAction = QLatin1String(choice.Name);
                (this->*choice.Run)();
                break;
            }
            pick -= choice.Weight;
        }
        QCoreApplication::sendPostedEvents(); // paints and layout, but no timer of its own accord
    }

private:
    GridPaintBox* CurrentPaintBox() const { return Window.Grid->PlayMode ? Window.pntPlay : Window.pntDesign; }

    QPoint RandomPoint(const QWidget* Widget)
    {
        const int margin = 20;
        return {Draw(Widget->width() + 2 * margin) - margin, Draw(Widget->height() + 2 * margin) - margin};
    }

    Qt::KeyboardModifiers RandomModifiers()
    {
        static constexpr Qt::KeyboardModifier choices[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                           Qt::ControlModifier};
        return choices[Draw(4)];
    }

    void DragOnGrid()
    {
        GridPaintBox* box = CurrentPaintBox();
        if (!box->isVisible())
            return;
        static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                      Qt::MiddleButton};
        const Qt::MouseButton button = buttons[Draw(4)];
        const Qt::KeyboardModifiers modifiers = RandomModifiers();
        QTest::mousePress(box, button, modifiers, RandomPoint(box));
        for (int moves = Draw(6); moves > 0; --moves)
            QTest::mouseMove(box, RandomPoint(box));
        if (Draw(5) == 0) {
            Held = {box, button}; // released by a later step, other actions in between
            return;
        }
        QTest::mouseRelease(box, button, modifiers, RandomPoint(box));
    }

    void ReleaseButton()
    {
        if (!Held.Box)
            return;
        QTest::mouseRelease(Held.Box, Held.Button, RandomModifiers(), RandomPoint(Held.Box));
        Held = {};
    }

    void HoverGrid()
    {
        GridPaintBox* box = CurrentPaintBox();
        if (box->isVisible())
            QTest::mouseMove(box, RandomPoint(box));
    }

    template <class Widget>
    Widget* AnyVisible()
    {
        QList<Widget*> shown;
        for (Widget* widget : Window.findChildren<Widget*>()) {
            if (widget->isVisible())
                shown << widget;
        }
        return shown.isEmpty() ? nullptr : shown[Draw(static_cast<int>(shown.size()))];
    }

    void ClickButton()
    {
        if (QAbstractButton* button = AnyVisible<QAbstractButton>())
            QTest::mouseClick(button, Qt::LeftButton, RandomModifiers(),
                              RandomPoint(button) / 2 + button->rect().center() / 2);
    }

    // An item is reachable when it and every menu above it are enabled and shown.
    static bool Reachable(const QAction* Item)
    {
        if (!Item->isEnabled() || !Item->isVisible())
            return false;
        const QObjectList owners = Item->associatedObjects();
        return std::all_of(owners.cbegin(), owners.cend(), [](const QObject* owner) {
            const auto* menu = qobject_cast<const QMenu*>(owner);
            return !menu || Reachable(menu->menuAction());
        });
    }

    void TriggerMenuItem()
    {
        QList<QAction*> items;
        for (QMenu* menu : Window.menuBar()->findChildren<QMenu*>()) {
            for (QAction* item : menu->actions()) {
                if (!item->isSeparator() && !item->menu() && Reachable(item))
                    items << item;
            }
        }
        if (!items.isEmpty())
            items[Draw(static_cast<int>(items.size()))]->trigger();
    }

    // The widget a key goes to: the one with the focus, or the window.
    QWidget* KeyTarget() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == &Window ? focus : &Window;
    }

    void PressKey()
    {
        static constexpr Qt::Key keys[] = {
            Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Tab,
            Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Home,   Qt::Key_End,    Qt::Key_Space,     Qt::Key_A,
            Qt::Key_Z,      Qt::Key_5,     Qt::Key_F1,     Qt::Key_F2,     Qt::Key_F3,        Qt::Key_F4,
            Qt::Key_F5,     Qt::Key_F6,    Qt::Key_F7,     Qt::Key_F8,     Qt::Key_F9,        Qt::Key_F10,
            Qt::Key_N,      Qt::Key_O,     Qt::Key_S,      Qt::Key_P,      Qt::Key_L,
        };
        const Qt::Key key = keys[Draw(static_cast<int>(std::size(keys)))];
        // Ctrl with the letters makes the shortcuts Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+P, Ctrl+L.
        QTest::keyClick(KeyTarget(), key, Draw(3) == 0 ? Qt::ControlModifier : RandomModifiers());
    }

    // Half the time a word that can be placed, else anything, often refused.
    QString RandomText()
    {
        static const QStringList words = {
            QStringLiteral("cat"),       QStringLiteral("DOG"),  QStringLiteral("Horse"),    QStringLiteral("MUD-PIE!"),
            QStringLiteral("ICE CREAM"), QStringLiteral("OWL"),  QStringLiteral("EMU"),      QStringLiteral("ZEBRA"),
            QStringLiteral("LEMUR"),     QStringLiteral("R2D2"), QStringLiteral("ANTELOPE"), QStringLiteral("YAK")};
        if (Draw(2) == 0)
            return words[Draw(static_cast<int>(words.size()))];
        static const QString alphabet = QStringLiteral("ABCDEIORSTNabeiou0123456789 -!?*.");
        QString text;
        for (int length = 1 + Draw(36); length > 0; --length)
            text += alphabet[Draw(static_cast<int>(alphabet.size()))];
        return text;
    }

    QLineEdit* AnyEdit()
    {
        const QLineEdit* const edits[] = {Window.txtAddWord, Window.txtDesignPuzzleTitle, Window.txtWidth,
                                          Window.txtHeight, Window.txtAddWord};
        QLineEdit* edit = const_cast<QLineEdit*>(edits[Draw(static_cast<int>(std::size(edits)))]);
        return edit->isVisible() && edit->isEnabled() ? edit : nullptr;
    }

    void TypeText()
    {
        QLineEdit* edit = AnyEdit();
        if (!edit)
            return;
        edit->setFocus();
        if (Draw(3) == 0)
            edit->selectAll();
        // The size edits mostly get numbers, from below 5 to above 50.
        const QString text = (edit == Window.txtWidth || edit == Window.txtHeight) && Draw(4) > 0
                                 ? QString::number(Draw(60))
                                 : RandomText();
        QTest::keyClicks(edit, text);
        if (Draw(3) > 0)
            QTest::keyClick(edit, Qt::Key_Return);
    }

    void FocusControl()
    {
        QWidget* const controls[] = {
            Window.txtAddWord,     Window.txtDesignPuzzleTitle, Window.txtWidth,           Window.txtHeight,
            Window.lstDesignWords, Window.lstPlayWords,         Window.txtPlayPuzzleTitle, CurrentPaintBox()};
        QWidget* control = controls[Draw(static_cast<int>(std::size(controls)))];
        if (control->isVisible())
            control->setFocus(Qt::MouseFocusReason);
    }

    void ClickListItem()
    {
        QListWidget* list = Window.Grid->PlayMode ? Window.lstPlayWords : Window.lstDesignWords;
        if (!list->isVisible() || list->count() == 0)
            return;
        const QRect item = list->visualItemRect(list->item(Draw(list->count())));
        if (item.isEmpty())
            return;
        if (Draw(4) == 0)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
        else
            QTest::mouseClick(list->viewport(), Qt::LeftButton, RandomModifiers(), item.center());
    }

    void TickRunningTimers()
    {
        if (Window.timFlashPuzzle->isActive())
            Window.timFlashPuzzleTimer();
        if (Window.timMain->isActive() && Draw(4) == 0)
            Window.timMainTimer();
    }

    // The game clock: a few seconds, now and then enough to run out of time.
    void TickClock()
    {
        for (int ticks = Draw(8) == 0 ? 2000 : 1 + Draw(20); ticks > 0 && Window.timMain->isActive(); --ticks)
            Window.timMainTimer();
    }

    // The way to a game that random clicks take too seldom: Play Mode, then New Game.
    void StartGame()
    {
        for (QAbstractButton* button :
             {static_cast<QAbstractButton*>(Window.cmdPlay), static_cast<QAbstractButton*>(Window.cmdNewGame)}) {
            if (button->isVisible())
                QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    // A drag from the first letter of a placed word to its last, now and then backwards.
    void FindWord()
    {
        const TWSGrid& grid = *Window.Grid;
        if (!Window.GameInProgress() || !Window.pntPlay->isVisible() || grid.PlacedWords.IsEmpty())
            return;
        const PlacedWord& word = grid.PlacedWordTable[Draw(grid.PlacedWords.Count())];
        QPoint from = grid.CellCentre(word.StartCol, word.StartRow);
        QPoint to = grid.CellCentre(word.EndCol, word.EndRow);
        if (Draw(6) == 0)
            std::swap(from, to);
        QTest::mousePress(Window.pntPlay, Qt::LeftButton, {}, from);
        QTest::mouseMove(Window.pntPlay, (from + to) / 2);
        QTest::mouseMove(Window.pntPlay, to);
        QTest::mouseRelease(Window.pntPlay, Qt::LeftButton, {}, to);
    }

    void CloseWindow()
    {
        if (Window.close())
            Window.show(); // the user starts the program again, with the window as it was left
    }

    TMain& Window;
    ScriptedDialogs& Script;
    std::mt19937 Random;
    struct HeldButton {
        GridPaintBox* Box = nullptr;
        Qt::MouseButton Button = Qt::NoButton;
    } Held;
};

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void randomUseKeepsTheInvariants();
};

void TestMonkey::randomUseKeepsTheInvariants()
{
    const std::uint32_t seed = EnvironmentNumber("LEXIGROVE_MONKEY_SEED", DefaultSeed);
    const int steps = static_cast<int>(EnvironmentNumber("LEXIGROVE_MONKEY_STEPS", DefaultSteps));
    qInfo("monkey seed %u, %d steps", seed, steps);

    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(WriteFile(folder.filePath("words.txt"),
                      "CAT\r\nDOG\r\nHORSE\r\nMUD-PIE!\r\nICE CREAM\r\nOWL\r\nEMU\r\nZEBRA\r\n"));
    QVERIFY(WriteFile(folder.filePath("odd.txt"),
                      "lower\r\n\r\nTOO-LONG-FOR-A-WORD-IN-THIS-PUZZLE-LIST\r\nBAD?WORD\r\n---\r\n42\r\n\x1a"
                      "AFTER\r\n"));
    QVERIFY(WriteFile(folder.filePath("garbage.wsp"), QByteArray("Lexigrove\r\n50\r\n-3\r\n\x01\x02\xff", 20)));

    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    window.Sounds = std::make_unique<SilentSounds>();
    window.Links = std::make_unique<NoUrls>();
    QVERIFY(fixture.Activate());

    ScriptedDialogs& script = *fixture.Script;
    for (const char* name : {"a.wsp", "b.wsp", "b.wsp", "export", "export.bmp", "export.txt", "words.txt", "odd.txt",
                             "garbage.wsp", "missing/x.wsp"})
        script.FileChoices << folder.filePath(QLatin1String(name));
    script.PrintFile = folder.filePath(QStringLiteral("print.pdf"));

    // The window's own rule runs as before; the test also notes that the list changed.
    bool placedChanged = false;
    window.Grid->PlacedWords.SetObserver([&] {
        window.UpdatePlacedWordsState();
        placedChanged = true;
    });

    // What the run got up to, so that a run that never reaches the game shows.
    struct {
        int Boxes = 0;
        int Placements = 0;
        int Loads = 0;
        int Games = 0;
        int Completed = 0;
        int TimeOuts = 0;
    } figures;
    Monkey monkey(window, script, seed);
    for (int step = 1; step <= steps; ++step) {
        const std::size_t boxesBefore = script.Boxes.size();
        const bool wasInGame = window.GameInProgress();
        placedChanged = false;
        monkey.Step();
        bool opened = false;
        QStringList shown; // the boxes of this step, for a failure message
        for (std::size_t i = boxesBefore; i < script.Boxes.size(); ++i) {
            const QString& text = script.Boxes[i].Text;
            shown << script.Boxes[i].Title + QStringLiteral(" '") + text.left(40) + QLatin1Char('\'');
            opened = opened || script.Boxes[i].Title == QLatin1String("Open Puzzle");
            figures.Completed += text.startsWith(QLatin1String("Congratulations")) ? 1 : 0;
            figures.TimeOuts += text == QLatin1String("Out of time!") ? 1 : 0;
        }
        figures.Boxes += static_cast<int>(script.Boxes.size() - boxesBefore);
        figures.Games += !wasInGame && window.GameInProgress() ? 1 : 0;
        StepOutcome outcome;
        outcome.Loaded = placedChanged && opened;
        outcome.Placed = placedChanged && !opened && !window.Grid->PlacedWords.IsEmpty();
        figures.Placements += outcome.Placed ? 1 : 0;
        figures.Loads += outcome.Loaded ? 1 : 0;
        const QString broken = BrokenInvariant(window, outcome);
        QVERIFY2(broken.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, step %2: %3")
                                .arg(seed)
                                .arg(step)
                                .arg(monkey.LastAction + QStringLiteral(" (boxes: ") + shown.join(QStringLiteral(", "))
                                     + QStringLiteral("): ") + broken)));
        // Keep the record of boxes from growing without end over a long run.
        if (script.Boxes.size() > 1000)
            script.Boxes.clear();
    }
    qInfo("%d boxes answered, %d placements, %d puzzles opened, %d games started, %d completed, %d out of time",
          figures.Boxes, figures.Placements, figures.Loads, figures.Games, figures.Completed, figures.TimeOuts);
    QVERIFY2(script.Mismatches.isEmpty(), qPrintable(script.Mismatches.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
