// The design commands driven through the main window's controls.
#include "GridPaintBox.h"
#include "MainWindowFixture.h"
#include "TSettings.h"
#include "TWSGrid.h"
#include "UpDown.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {

using Answer = Dialogs::MessageAnswer;

const QString InvalidCharacterText = QStringLiteral(
    "The string contains an invalid character - '%1'.  Only letters of the alphabet (A-Z), numbers (0-9), spaces, "
    "hyphens (-) and exclamation marks (!) are allowed.");
const QString LengthText = QStringLiteral("String must be between 1 and 32 characters in length.");
const QString NoLettersText = QStringLiteral("The word must contain at least one letter or number.");
const QString PlaceFailedText = QStringLiteral(
    "Unable to place word(s) in puzzle.\r\n\r\nTo overcome this you could...\r\n\r\n* Use fewer words.\r\n"
    "* Use shorter words.\r\n* Use a larger sized grid.\r\n* Ensure most of the cells in the grid are set.\r\n"
    "* Use more allowable directions.");

// The words as both the list box and the grid hold them; they must agree item for item.
QStringList DesignWords(const TMain& Window)
{
    const QStringList shown = ListBoxWords(Window.lstDesignWords);
    if (shown != Window.Grid->DesignWords.Items())
        return QStringList{QStringLiteral("list box and DesignWords differ:")} + shown
               + Window.Grid->DesignWords.Items();
    return shown;
}

// Each character as a key of its own, letters beyond ASCII too.
void TypeKeys(QLineEdit* Edit, const QString& Text)
{
    for (const QChar c : Text)
        QTest::sendKeyEvent(QTest::Click, Edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void TypeInto(QLineEdit* Edit, const QString& Text)
{
    Edit->clear();
    TypeKeys(Edit, Text);
    QTest::keyClick(Edit, Qt::Key_Return);
}

} // namespace

class DesignCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void typedWordsAreAddedInCapitalsAndInOrder();
    void wordsChooseTheLanguage();
    void addWordBox();
    void refusals_data();
    void refusals();
    void fullListRefusesWithoutAMessage();
    void guardedDuringADrag_data();
    void guardedDuringADrag();
    void upDownSteps_data();
    void upDownSteps();
    void editWord_data();
    void editWord();
    void wordListQuestions_data();
    void wordListQuestions();
    void toolSelection_data();
    void toolSelection();
    void directionsFromBoxesAndMenu();
    void placeWords();
    void clearAllAndSetAllKeepTheLetters();
    void viewSwitchesLeaveThePuzzleUnchanged();
};

void DesignCommandsTest::typedWordsAreAddedInCapitalsAndInOrder()
{
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    const QStringList typed{"zebra", "ice cream!", "Ant", "gnu-like", "a1"};
    for (const QString& word : typed) {
        QTest::keyClicks(window.txtAddWord, word);
        QCOMPARE(window.txtAddWord->text(), word.toUpper());
        QVERIFY(window.cmdAddWord->isEnabled());
        QTest::keyClick(window.txtAddWord, Qt::Key_Return);
        QCOMPARE(window.txtAddWord->text(), QString());
    }
    QCOMPARE(DesignWords(window), (QStringList{"A1", "ANT", "GNU-LIKE", "ICE CREAM!", "ZEBRA"}));
    QCOMPARE(window.grpDesign2->title(), QStringLiteral("Design (Word(s): 5)"));
    QVERIFY(window.Changed);
    QVERIFY(window.cmdPlaceWords->isEnabled());

    // The Add button does what Enter does; Enter on an empty edit adds nothing.
    QTest::keyClicks(window.txtAddWord, "owl");
    QTest::mouseClick(window.cmdAddWord, Qt::LeftButton);
    QTest::keyClick(window.txtAddWord, Qt::Key_Return);
    QCOMPARE(DesignWords(window), (QStringList{"A1", "ANT", "GNU-LIKE", "ICE CREAM!", "OWL", "ZEBRA"}));
    QCOMPARE(fixture.Script->MessageTexts(), QStringList{LengthText});
}

// Words of any alphabet are typed in; the list's letters choose its language
// unless the Language submenu names one, and the caption names it.
void DesignCommandsTest::wordsChooseTheLanguage()
{
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    const QString english = window.windowTitle();
    TypeInto(window.txtAddWord, QStringLiteral("niño"));
    TypeInto(window.txtAddWord, QStringLiteral("canción"));
    QCOMPARE(DesignWords(window), (QStringList{"CANCION", "NIÑO"}));
    QCOMPARE(window.Grid->Language, QStringLiteral("es"));
    QCOMPARE(window.windowTitle(), english + QStringLiteral(" - Spanish"));
    QVERIFY(window.findChild<QAction*>("mnuLanguage_auto")->isChecked());

    // A Cyrillic а looks like a Latin a, but could never be found.
    TypeInto(window.txtAddWord, QStringLiteral("past\u0430"));
    QCOMPARE(fixture.Script->MessageTexts(),
             QStringList{"The word contains a letter of another script: '\u0410' is Cyrillic, and the list is Latin."});

    // A language chosen by name writes its own capitals as they are typed.
    window.findChild<QAction*>("mnuLanguage_tr")->trigger();
    window.txtAddWord->clear();
    TypeKeys(window.txtAddWord, QStringLiteral("istanbul"));
    QCOMPARE(window.txtAddWord->text(), QStringLiteral("İSTANBUL"));
    QTest::keyClick(window.txtAddWord, Qt::Key_Return);
    QCOMPARE(window.Grid->Language, QStringLiteral("tr"));
    QVERIFY(window.findChild<QAction*>("mnuLanguage_tr")->isChecked());
    QVERIFY(DesignWords(window).contains("İSTANBUL"));

    // Hebrew's list runs from the right.
    window.findChild<QAction*>("mnuLanguage_he")->trigger();
    QCOMPARE(window.lstDesignWords->layoutDirection(), Qt::RightToLeft);
    window.findChild<QAction*>("mnuLanguage_auto")->trigger();
    QCOMPARE(window.Grid->Language, QStringLiteral("es"));
    QCOMPARE(window.lstDesignWords->layoutDirection(), Qt::LeftToRight);
    fixture.Script->AnswerMessage(Answer::Yes);
    window.cmdClearAllWordsClick();
    QCOMPARE(window.Grid->Language, QStringLiteral("en"));
    QCOMPARE(window.windowTitle(), english);
}

void DesignCommandsTest::addWordBox()
{
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    fixture.StartWith({});
    fixture.Script->AnswerInput(std::nullopt);
    fixture.Script->AnswerInput(QString());
    fixture.Script->AnswerInput(QStringLiteral("owl"));
    for (int i = 0; i < 3; ++i)
        window.mnuAddWord->trigger();
    QCOMPARE(fixture.Script->Boxes.size(), std::size_t(3));
    const auto& box = fixture.Script->Boxes.front();
    QCOMPARE(box.Title, QStringLiteral("Add Word"));
    QCOMPARE(box.Text, QStringLiteral("Please enter a word to add to the words list."));
    QCOMPARE(box.InitialText, QString());
    QCOMPARE(DesignWords(window), QStringList{"OWL"});
    QVERIFY(window.Changed);
    QVERIFY(fixture.Script->Mismatches.isEmpty());
}

namespace {
enum class Target { Width, Height, WordBox, TitleEdit, TitleBox };
}
Q_DECLARE_METATYPE(Target)

void DesignCommandsTest::refusals_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message"); // empty: accepted without a message
    const QString width = QStringLiteral("Grid width must be between 5 and 50.");
    QTest::newRow("width 4") << Target::Width << "4" << width;
    QTest::newRow("width 51") << Target::Width << "51" << width;
    QTest::newRow("width of letters") << Target::Width << "ab" << width;
    QTest::newRow("empty width") << Target::Width << "" << width;
    QTest::newRow("width 05") << Target::Width << "05" << QString();
    QTest::newRow("width 50") << Target::Width << "50" << QString();
    QTest::newRow("height 4") << Target::Height << "4" << QStringLiteral("Grid height must be between 5 and 50.");
    QTest::newRow("height 5") << Target::Height << "5" << QString();
    QTest::newRow("word with apostrophe") << Target::WordBox << "don't" << InvalidCharacterText.arg('\'');
    QTest::newRow("word of 33 letters") << Target::WordBox << QString(33, 'w') << LengthText;
    QTest::newRow("word of 32 letters") << Target::WordBox << QString(32, 'w') << QString();
    QTest::newRow("duplicate in another case")
        << Target::WordBox << "cAt" << QStringLiteral("'CAT' is already in the words list.");
    QTest::newRow("spaces and hyphens only") << Target::WordBox << " - -!" << NoLettersText;
    QTest::newRow("word with space, hyphen and !") << Target::WordBox << "ice-cream now!" << QString();
    QTest::newRow("title with comma") << Target::TitleEdit << "cats, dogs" << InvalidCharacterText.arg(',');
    QTest::newRow("title of spaces") << Target::TitleEdit << "   " << QString();
    QTest::newRow("title typed") << Target::TitleEdit << "pets 2" << QString();
    QTest::newRow("title box of 33") << Target::TitleBox << QString(33, 't') << LengthText;
    QTest::newRow("title box") << Target::TitleBox << "farm animals" << QString();
}

void DesignCommandsTest::refusals()
{
    QFETCH(Target, target);
    QFETCH(QString, input);
    QFETCH(QString, message);
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    fixture.StartWith({"CAT"});
    const bool accepted = message.isEmpty();

    switch (target) {
    case Target::Width:
    case Target::Height: {
        QLineEdit* edit = target == Target::Width ? window.txtWidth : window.txtHeight;
        TypeInto(edit, input);
        const int size = target == Target::Width ? window.Grid->GridWidth : window.Grid->GridHeight;
        QCOMPARE(size, accepted ? input.toInt() : 20);
        QCOMPARE(edit->text(), accepted ? input : QStringLiteral("20"));
        QCOMPARE(window.pntDesign->width(), window.Grid->CellRect(window.Grid->GridWidth, 0).left()
                                                + window.Grid->BorderWidth - window.Grid->GridLineWidth);
        break;
    }
    case Target::WordBox:
        fixture.Script->AnswerInput(input);
        window.mnuAddWord->trigger();
        QCOMPARE(window.Grid->DesignWords.Count(), accepted ? 2 : 1);
        if (accepted)
            QVERIFY(window.Grid->DesignWords.Items().contains(input.toUpper()));
        QCOMPARE(DesignWords(window).size(), window.Grid->DesignWords.Count());
        break;
    case Target::TitleEdit:
        TypeInto(window.txtDesignPuzzleTitle, input);
        QCOMPARE(window.Grid->Title, accepted ? input.toUpper() : QString());
        QCOMPARE(window.txtDesignPuzzleTitle->text(), accepted ? input.toUpper() : QString());
        break;
    case Target::TitleBox:
        fixture.Script->AnswerInput(input);
        window.mnuSetPuzzleTitle->trigger();
        QCOMPARE(fixture.Script->Boxes.front().Title, QStringLiteral("Set Puzzle Title"));
        QCOMPARE(fixture.Script->Boxes.front().Text, QStringLiteral("Please set the puzzle title."));
        QCOMPARE(window.Grid->Title, accepted ? input.toUpper() : QString());
        QCOMPARE(window.txtDesignPuzzleTitle->text(), accepted ? input.toUpper() : QString());
        break;
    }
    QCOMPARE(fixture.Script->MessageTexts(), accepted ? QStringList() : QStringList{message});
    for (const auto& box : fixture.Script->Boxes) {
        if (box.BoxKind == ScriptedDialogs::Kind::Message)
            QCOMPARE(box.Title, QStringLiteral("Warning"));
    }
    QCOMPARE(window.Changed, accepted);
}

void DesignCommandsTest::fullListRefusesWithoutAMessage()
{
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    QStringList words;
    for (int i = 0; i < MaxWords; ++i)
        words << QStringLiteral("W%1").arg(i, 3, 10, QLatin1Char('0'));
    fixture.StartWith(words);
    QVERIFY(!window.AddWord(QStringLiteral("extra"), true));
    QVERIFY(fixture.Script->Boxes.empty());
    QCOMPARE(window.Grid->DesignWords.Count(), MaxWords);
    QVERIFY(!window.Changed);

    // An edit replaces a word, so a full list can still be edited.
    fixture.Script->AnswerInput(QStringLiteral("owl"));
    window.lstDesignWords->setCurrentRow(0);
    window.lstDesignWordsDblClick();
    QVERIFY(fixture.Script->MessageTexts().isEmpty());
    QCOMPARE(window.Grid->DesignWords.Count(), MaxWords);
    QCOMPARE(window.Grid->DesignWords.Items().constFirst(), QStringLiteral("OWL"));
    QCOMPARE(ListBoxWords(window.lstDesignWords), window.Grid->DesignWords.Items());
}

void DesignCommandsTest::guardedDuringADrag_data()
{
    QTest::addColumn<QString>("item");
    for (const char* name : {"mnuClearAll", "mnuSetAll", "mnuLine", "mnuFill", "mnuPlaceWords"})
        QTest::newRow(name) << name;
}

void DesignCommandsTest::guardedDuringADrag()
{
    QFETCH(QString, item);
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    fixture.StartWith({"cat"});
    window.cmdPlaceWordsClick();
    const CellBlock<char> letters = window.Grid->Letters;
    const QPoint cell = window.Grid->CellCentre(3, 3);
    QCursor::setPos(window.pntDesign->mapToGlobal(cell));
    QTest::mousePress(window.pntDesign, Qt::LeftButton, {}, cell);
    QVERIFY(window.Grid->Dragging);

    auto* action = window.findChild<QAction*>(item);
    QVERIFY(action);
    action->trigger();
    QVERIFY(fixture.Script->Boxes.empty());
    QCOMPARE(window.Grid->Tool, int(ToolPencil));
    QVERIFY(window.Grid->Letters == letters);
    QTest::mouseRelease(window.pntDesign, Qt::LeftButton, {}, cell);
    QVERIFY(!window.Grid->Dragging);
}

void DesignCommandsTest::upDownSteps_data()
{
    QTest::addColumn<bool>("height");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");
    QTest::newRow("width 20 up") << false << 20 << true << 21;
    QTest::newRow("width 50 up") << false << 50 << true << 50;
    QTest::newRow("height 5 down") << true << 5 << false << 5;
    QTest::newRow("height 6 down") << true << 6 << false << 5;
}

void DesignCommandsTest::upDownSteps()
{
    QFETCH(bool, height);
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, expected);
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    QLineEdit* edit = height ? window.txtHeight : window.txtWidth;
    TypeInto(edit, QString::number(start));
    window.Changed = false;
    (height ? window.udHeight : window.udWidth)->Step(up);
    QCOMPARE(height ? window.Grid->GridHeight : window.Grid->GridWidth, expected);
    QCOMPARE(edit->text(), QString::number(expected));
    const bool refused = expected == start;
    QCOMPARE(fixture.Script->MessageTexts().size(), refused ? 1 : 0);
    QCOMPARE(window.Changed, !refused);
}

void DesignCommandsTest::editWord_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("message");
    const QStringList unchanged{"CAT", "DOG", "EMU"};
    QTest::newRow("renamed to the front")
        << std::optional<QString>("ant") << QStringList{"ANT", "CAT", "DOG"} << QString();
    QTest::newRow("renamed in place") << std::optional<QString>("elk") << QStringList{"CAT", "DOG", "ELK"} << QString();
    QTest::newRow("duplicate") << std::optional<QString>("dog") << unchanged
                               << QStringLiteral("'DOG' is already in the words list.");
    QTest::newRow("same in lower case") << std::optional<QString>("emu") << unchanged << QString();
    QTest::newRow("emptied") << std::optional<QString>("") << unchanged << QString();
    QTest::newRow("cancelled") << std::optional<QString>() << unchanged << QString();
    QTest::newRow("invalid") << std::optional<QString>("e.m.u") << unchanged << InvalidCharacterText.arg('.');
    QTest::newRow("no letters") << std::optional<QString>("- -") << unchanged << NoLettersText;
}

void DesignCommandsTest::editWord()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(QStringList, words);
    QFETCH(QString, message);
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    fixture.StartWith({"dog", "emu", "cat"});
    fixture.Script->AnswerInput(answer);
    QListWidget* list = window.lstDesignWords;
    const QPoint emu = list->visualItemRect(list->item(2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, emu);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, emu);

    QVERIFY(!fixture.Script->Boxes.empty());
    const auto& box = fixture.Script->Boxes.front();
    QCOMPARE(box.Title, QStringLiteral("Edit Word"));
    QCOMPARE(box.Text, QStringLiteral("Please edit this word in the words list."));
    QCOMPARE(box.InitialText, QStringLiteral("EMU"));
    QCOMPARE(DesignWords(window), words);
    QCOMPARE(fixture.Script->MessageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(window.Changed, words != QStringList({"CAT", "DOG", "EMU"}));
}

namespace {
enum class WordListCommand { DeleteKey, DeleteButton, DeleteMenu, ClearAllWords };
}
Q_DECLARE_METATYPE(WordListCommand)
Q_DECLARE_METATYPE(Dialogs::MessageAnswer)

void DesignCommandsTest::wordListQuestions_data()
{
    QTest::addColumn<WordListCommand>("command");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("words");
    const QStringList all{"ANT", "BEE", "CAT", "DOG"};
    QTest::newRow("Delete key, Yes") << WordListCommand::DeleteKey << Answer::Yes << QStringList{"ANT", "CAT"};
    QTest::newRow("Delete key, No") << WordListCommand::DeleteKey << Answer::No << all;
    QTest::newRow("Delete button, Yes") << WordListCommand::DeleteButton << Answer::Yes << QStringList{"ANT", "CAT"};
    QTest::newRow("Delete menu, Yes") << WordListCommand::DeleteMenu << Answer::Yes << QStringList{"ANT", "CAT"};
    QTest::newRow("Clear All Words, Yes") << WordListCommand::ClearAllWords << Answer::Yes << QStringList();
    QTest::newRow("Clear All Words, No") << WordListCommand::ClearAllWords << Answer::No << all;
}

void DesignCommandsTest::wordListQuestions()
{
    QFETCH(WordListCommand, command);
    QFETCH(Answer, answer);
    QFETCH(QStringList, words);
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    fixture.StartWith({"dog", "bee", "cat", "ant"});
    window.lstDesignWords->item(1)->setSelected(true);
    window.lstDesignWords->item(3)->setSelected(true);
    QVERIFY(window.cmdDeleteWords->isEnabled());
    fixture.Script->AnswerMessage(answer);

    switch (command) {
    case WordListCommand::DeleteKey:
        QTest::keyClick(window.lstDesignWords, Qt::Key_Delete);
        break;
    case WordListCommand::DeleteButton:
        QTest::mouseClick(window.cmdDeleteWords, Qt::LeftButton);
        break;
    case WordListCommand::DeleteMenu:
        window.mnuDeleteWords->trigger();
        break;
    case WordListCommand::ClearAllWords:
        QTest::mouseClick(window.cmdClearAllWords, Qt::LeftButton);
        break;
    }
    const QString question = command == WordListCommand::ClearAllWords
                                 ? QStringLiteral("Are you sure you want to clear all words from the words list?")
                                 : QStringLiteral("Are you sure you want to delete the selected word(s)?");
    QCOMPARE(fixture.Script->MessageTexts(), QStringList{question});
    QCOMPARE(fixture.Script->Boxes.front().Buttons, Dialogs::MessageButtons::YesNo);
    QCOMPARE(DesignWords(window), words);
    QCOMPARE(window.Changed, answer == Answer::Yes);
    QCOMPARE(window.grpDesign2->title(), QStringLiteral("Design (Word(s): %1)").arg(words.size()));
    QCOMPARE(window.cmdDeleteWords->isEnabled(), !window.lstDesignWords->selectedItems().isEmpty());

    // With nothing selected, Delete asks nothing.
    fixture.Script->Clear();
    window.lstDesignWords->clearSelection();
    QTest::keyClick(window.lstDesignWords, Qt::Key_Delete);
    window.cmdDeleteWordsClick();
    QVERIFY(fixture.Script->Boxes.empty());
}

void DesignCommandsTest::toolSelection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tool");
    QTest::newRow("pencil") << "Pencil" << int(ToolPencil);
    QTest::newRow("line") << "Line" << int(ToolLine);
    QTest::newRow("rectangle") << "Rectangle" << int(ToolRectangle);
    QTest::newRow("ellipse") << "Ellipse" << int(ToolEllipse);
    QTest::newRow("fill") << "Fill" << int(ToolFill);
}

void DesignCommandsTest::toolSelection()
{
    QFETCH(QString, name);
    QFETCH(int, tool);
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    auto* button = window.findChild<QToolButton*>(QStringLiteral("cmd") + name);
    auto* item = window.findChild<QAction*>(QStringLiteral("mnu") + name);
    QVERIFY(button && item);
    const auto selected = [&window] {
        QStringList names;
        for (QToolButton* b :
             {window.cmdPencil, window.cmdLine, window.cmdRectangle, window.cmdEllipse, window.cmdFill})
            if (b->isChecked())
                names << b->objectName();
        for (QAction* a : {window.mnuPencil, window.mnuLine, window.mnuRectangle, window.mnuEllipse, window.mnuFill})
            if (a->isChecked())
                names << a->objectName();
        return names;
    };
    const QStringList expected{QStringLiteral("cmd") + name, QStringLiteral("mnu") + name};

    window.mnuFill->trigger();
    window.cmdPencil->click();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(window.Grid->Tool, tool);
    QCOMPARE(selected(), expected);

    window.cmdPencil->click();
    item->trigger();
    QCOMPARE(window.Grid->Tool, tool);
    QCOMPARE(selected(), expected);

    // The choice survives a trip to play mode.
    window.cmdPlayClick();
    window.cmdDesignClick();
    QCOMPARE(window.Grid->Tool, tool);
    QVERIFY(!window.Changed);
}

void DesignCommandsTest::directionsFromBoxesAndMenu()
{
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    fixture.StartWith({"cat"});
    QTest::mouseClick(window.ckN, Qt::LeftButton);
    QCOMPARE(window.Grid->AllowedDirections, std::uint8_t(0xFE));
    QVERIFY(!window.mnuN->isChecked());
    QVERIFY(window.Changed);

    window.Changed = false;
    window.mnuSE->trigger();
    QCOMPARE(window.Grid->AllowedDirections, std::uint8_t(0xF6));
    QVERIFY(!window.ckSE->isChecked());
    QVERIFY(window.Changed);
    window.mnuSE->trigger();
    QCOMPARE(window.Grid->AllowedDirections, std::uint8_t(0xFE));
    QVERIFY(window.ckSE->isChecked());

    // No direction at all may be chosen; placement then fails with its message.
    for (QCheckBox* box : {window.ckNE, window.ckE, window.ckSE, window.ckS, window.ckSW, window.ckW, window.ckNW})
        QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(window.Grid->AllowedDirections, std::uint8_t(0));
    for (int d = 0; d < DirectionCount; ++d)
        QVERIFY(!window.DirectionMenuItem(DirectionFromIndex(d))->isChecked());
    window.Changed = false;
    QTest::mouseClick(window.cmdPlaceWords, Qt::LeftButton);
    QCOMPARE(fixture.Script->MessageTexts(), QStringList{PlaceFailedText});
    QVERIFY(window.Grid->PlacedWords.IsEmpty());
    QVERIFY(!window.Changed);
}

void DesignCommandsTest::placeWords()
{
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    fixture.StartWith({"cat", "dog", "ice cream!"});
    QTest::mouseClick(window.cmdPlaceWords, Qt::LeftButton);
    QVERIFY(fixture.Script->Boxes.empty());
    QCOMPARE(window.Grid->PlacedWords.Items(), window.Grid->DesignWords.Items());
    QCOMPARE(window.Grid->Highlight, HighlightMode::AllWords);
    QVERIFY(window.Changed);
    for (QWidget* control : std::initializer_list<QWidget*>{window.cmdPrint, window.cmdExportPuzzle, window.ckLetters,
                                                            window.ckSolution, window.cmdNewGame})
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    const CellBlock<char> letters = window.Grid->Letters;

    // Placing again asks first; No keeps the puzzle as it is.
    const QString question = QStringLiteral(
        "Words are already placed in the grid.  Placing the words again will overwrite all of what is currently in "
        "the grid and what is there now will no longer be available.  Are you sure you want to continue?");
    window.Changed = false;
    fixture.Script->AnswerMessage(Answer::No);
    window.mnuPlaceWords->trigger();
    QCOMPARE(fixture.Script->MessageTexts(), QStringList{question});
    QVERIFY(window.Grid->Letters == letters);
    QVERIFY(!window.Changed);

    // A word that cannot fit fails and leaves the placed puzzle as it was.
    window.AddWord(QString(32, 'q'), true);
    TypeInto(window.txtWidth, QStringLiteral("5"));
    window.Changed = false;
    fixture.Script->Clear();
    fixture.Script->AnswerMessage(Answer::Yes);
    QTest::mouseClick(window.cmdPlaceWords, Qt::LeftButton);
    QCOMPARE(fixture.Script->MessageTexts(), (QStringList{question, PlaceFailedText}));
    QVERIFY(window.Grid->Letters == letters);
    QCOMPARE(window.Grid->PlacedWords.Count(), 3);
    QVERIFY(!window.Changed);

    // Clearing the word list keeps the placed puzzle playable.
    fixture.Script->AnswerMessage(Answer::Yes);
    window.mnuClearAllWords->trigger();
    QVERIFY(window.Grid->DesignWords.IsEmpty());
    QCOMPARE(window.Grid->PlacedWords.Count(), 3);
    QVERIFY(!window.cmdPlaceWords->isEnabled());
    QVERIFY(window.cmdNewGame->isEnabled());
    QVERIFY(window.cmdPrint->isEnabled());
}

void DesignCommandsTest::clearAllAndSetAllKeepTheLetters()
{
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    fixture.StartWith({"cat"});
    window.cmdPlaceWordsClick();
    const CellBlock<char> letters = window.Grid->Letters;
    const int cells = window.Grid->GridWidth * window.Grid->GridHeight;
    window.Changed = false;

    fixture.Script->AnswerMessage(Answer::No);
    QTest::mouseClick(window.cmdClearAll, Qt::LeftButton);
    QCOMPARE(window.Grid->SetCellCount(), cells);
    QVERIFY(!window.Changed);

    fixture.Script->AnswerMessage(Answer::Yes);
    window.mnuClearAll->trigger();
    QCOMPARE(window.Grid->SetCellCount(), 0);
    QVERIFY(window.Changed);

    window.Changed = false;
    fixture.Script->AnswerMessage(Answer::Yes);
    QTest::mouseClick(window.cmdSetAll, Qt::LeftButton);
    QCOMPARE(window.Grid->SetCellCount(), cells);
    QVERIFY(window.Grid->Letters == letters);
    QVERIFY(window.Changed);
    QCOMPARE(fixture.Script->MessageTexts(),
             (QStringList{QStringLiteral("Are you sure you want to clear all cells in the word search grid?  Any "
                                         "letters placed will not be changed, but any design you have created may "
                                         "be destroyed."),
                          QStringLiteral("Are you sure you want to clear all cells in the word search grid?  Any "
                                         "letters placed will not be changed, but any design you have created may "
                                         "be destroyed."),
                          QStringLiteral("Are you sure you want to set all cells in the word search grid?  Any "
                                         "letters placed will not be changed, but any design you have created may "
                                         "be destroyed.")}));
}

void DesignCommandsTest::viewSwitchesLeaveThePuzzleUnchanged()
{
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    fixture.StartWith({"cat"});
    window.cmdPlaceWordsClick();
    window.Changed = false;

    QTest::mouseClick(window.ckLetters, Qt::LeftButton);
    QVERIFY(!window.Settings->ShowLetters);
    QVERIFY(!window.Grid->ShowLetters);
    QTest::mouseClick(window.ckSolution, Qt::LeftButton);
    QVERIFY(!window.Settings->ShowSolution);
    QVERIFY(!window.Grid->ColorHighlightedLetters);
    QVERIFY(!window.Grid->ShowHighlightLines);
    QTest::mouseClick(window.ckSolution, Qt::LeftButton);
    QVERIFY(window.Grid->ColorHighlightedLetters);
    QVERIFY(window.Grid->ShowHighlightLines);
    QVERIFY(!window.Changed);
}

QTEST_MAIN(DesignCommandsTest)
#include "tst_design_commands.moc"
