// New, Open, Save and Save As driven through the main window, with the
// question about unsaved changes.
#include "CommandArguments.h"
#include "GridPaintBox.h"
#include "MainWindowFixture.h"
#include "StartFolders.h"
#include "SystemFileName.h"
#include "TWSGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using Answer = Dialogs::MessageAnswer;
using Kind = ScriptedDialogs::Kind;

const QString SaveQuestion = QStringLiteral("The word search puzzle has changed.  Do you want to save the changes?");
const QString PuzzleFilter = QStringLiteral("Word Search Puzzle files (*.wsp)|*.WSP|All files (*.*)|*.*");

QString TestData(const char* Name)
{
    return QStringLiteral(LEXIGROVE_TEST_DATA "/") + QLatin1String(Name);
}

QList<QByteArray> FileLines(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return lines;
}

QString CaptionFor(const char* Mode, const QString& Name)
{
    return QStringLiteral("Lexigrove Free 1.0 - %1 - %2").arg(QLatin1String(Mode), Name);
}

// Presses the left button on one cell of the design grid, drags to another and releases.
void DragOnGrid(TMain& Window, int FromCol, int FromRow, int ToCol, int ToRow)
{
    GridPaintBox* box = Window.pntDesign;
    const QPoint from = Window.Grid->CellCentre(FromCol, FromRow);
    const QPoint to = Window.Grid->CellCentre(ToCol, ToRow);
    QCursor::setPos(box->mapToGlobal(from));
    QTest::mousePress(box, Qt::LeftButton, {}, from);
    QCursor::setPos(box->mapToGlobal(to));
    QTest::mouseMove(box, to);
    QTest::mouseRelease(box, Qt::LeftButton, {}, to);
}

void CheckAllowedDirections(const TMain& Window, std::uint8_t Bits)
{
    QCOMPARE(Window.Grid->AllowedDirections, Bits);
    for (int d = 0; d < DirectionCount; ++d) {
        const bool allowed = (Bits >> d) & 1U;
        QCOMPARE(Window.DirectionCheckBox(DirectionFromIndex(d))->isChecked(), allowed);
        QCOMPARE(Window.DirectionMenuItem(DirectionFromIndex(d))->isChecked(), allowed);
    }
}

void CheckNewPuzzle(const TMain& Window)
{
    QCOMPARE(Window.windowTitle(), CaptionFor("DESIGN Mode", QStringLiteral("<Untitled>")));
    QVERIFY(Window.FileName.isEmpty());
    QVERIFY(!Window.Changed);
    QVERIFY(!Window.Grid->PlayMode);
    QCOMPARE(Window.Grid->GridWidth, 20);
    QCOMPARE(Window.Grid->GridHeight, 20);
    QCOMPARE(Window.Grid->SetCellCount(), 400);
    QCOMPARE(Window.txtWidth->text(), QStringLiteral("20"));
    QCOMPARE(Window.txtHeight->text(), QStringLiteral("20"));
    QCOMPARE(Window.Grid->Title, QString());
    QCOMPARE(Window.txtDesignPuzzleTitle->text(), QString());
    QCOMPARE(Window.lstDesignWords->count(), 0);
    QVERIFY(Window.Grid->DesignWords.IsEmpty());
    QVERIFY(Window.Grid->PlacedWords.IsEmpty());
    QVERIFY(!Window.cmdNewGame->isEnabled());
    CheckAllowedDirections(Window, 0xFF);
}

} // namespace

class FileCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeDesignSavedAndOpened();
    void saveNeedsNoDialogOnceNamed();
    void saveFailureChangesNothing();
    void questionFollowsChanged_data();
    void questionFollowsChanged();
    void openRefusesAWrongSignature();
    void openInPlayModeHidesTheGrid();
    void wordWithoutLettersOpensAndIsNamedByPlaceWords();
    void fileNamedAtStartUpOpensAsOpenDoes_data();
    void fileNamedAtStartUpOpensAsOpenDoes();
    void fileNamedAtStartUpInAnyBytes_data();
    void fileNamedAtStartUpInAnyBytes();
    void fileMenuWaitsForTheDrag();
    void startFolderIsPuzzlesBesideTheProgramOrDocuments();
    void eachDialogStartsWhereItsLastFileWasChosen();
};

void FileCommandsTest::wholeDesignSavedAndOpened()
{
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    ScriptedDialogs& script = *fixture.Script;
    script.Clear();

    // The shape: a filled 9 x 6 block drawn with the rectangle and the fill.
    script.AnswerMessage(Answer::Yes);
    QTest::mouseClick(window.cmdClearAll, Qt::LeftButton);
    QTest::mouseClick(window.cmdRectangle, Qt::LeftButton);
    DragOnGrid(window, 2, 3, 10, 8);
    QCOMPARE(window.Grid->SetCellCount(), 2 * 9 + 2 * 4);
    QTest::mouseClick(window.cmdFill, Qt::LeftButton);
    DragOnGrid(window, 5, 5, 5, 5);
    QCOMPARE(window.Grid->SetCellCount(), 9 * 6);
    QVERIFY(!window.Grid->Dragging);

    QTest::keyClicks(window.txtDesignPuzzleTitle, "pets");
    QTest::keyClick(window.txtDesignPuzzleTitle, Qt::Key_Return);
    QCOMPARE(window.Grid->Title, QStringLiteral("PETS"));
    for (QCheckBox* box : {window.ckN, window.ckNE, window.ckSE, window.ckSW, window.ckW, window.ckNW})
        QTest::mouseClick(box, Qt::LeftButton);
    CheckAllowedDirections(window, 0x14); // E and S
    for (const char* word : {"cat", "dog", "emu", "gnu-ox"}) {
        QTest::keyClicks(window.txtAddWord, word);
        QTest::keyClick(window.txtAddWord, Qt::Key_Return);
    }
    QTest::mouseClick(window.cmdPlaceWords, Qt::LeftButton);
    QCOMPARE(script.MessageTexts().size(), 1); // the Clear All question only
    QCOMPARE(window.Grid->PlacedWords.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const PlacedWord& placed = window.Grid->PlacedWordTable[i];
        QVERIFY(placed.Dir == Direction::E || placed.Dir == Direction::S);
        QVERIFY(window.Grid->CellMask[placed.StartCol][placed.StartRow]);
        QVERIFY(window.Grid->CellMask[placed.EndCol][placed.EndRow]);
    }
    QVERIFY(window.Changed);
    const CellBlock<char> letters = window.Grid->Letters;
    const auto table = window.Grid->PlacedWordTable;

    // Save: an untitled puzzle asks for a name.
    const QString path = fixture.Path(QStringLiteral("pets.wsp"));
    script.Clear();
    script.AnswerSave(path);
    QTest::mouseClick(window.cmdSave, Qt::LeftButton);
    QCOMPARE(script.Boxes.size(), std::size_t(1));
    const Dialogs::FileRequest& save = script.Boxes.front().Request;
    QCOMPARE(save.Title, QStringLiteral("Save Puzzle"));
    QCOMPARE(save.Filter, PuzzleFilter);
    QCOMPARE(save.FilterIndex, 1);
    QCOMPARE(save.DefaultExtension, QStringLiteral("wsp"));
    QCOMPARE(save.FileName, QString());
    QVERIFY(save.ConfirmOverwrite);
    QCOMPARE(save.InitialFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QCOMPARE(window.FileName, path);
    QCOMPARE(window.windowTitle(), CaptionFor("DESIGN Mode", QStringLiteral("pets.wsp")));
    QVERIFY(!window.Changed);
    const QList<QByteArray> lines = FileLines(path);
    QCOMPARE(lines.size(), 11 + 6 * 4 + 4);
    QCOMPARE(lines[0], QByteArray("Lexigrove"));
    QCOMPARE(lines[2], QByteArray("PETS"));
    QCOMPARE(lines[3], QByteArray("20"));
    QCOMPARE(lines[7], QByteArray("00101000"));
    QCOMPARE(lines.last(), QByteArray("0"));

    // New asks nothing after a save.
    QTest::mouseClick(window.cmdNew, Qt::LeftButton);
    QCOMPARE(script.Boxes.size(), std::size_t(1));
    CheckNewPuzzle(window);

    // Open brings every control in line with the file.
    script.Clear();
    script.AnswerOpen(path);
    window.mnuOpen->trigger();
    QCOMPARE(script.Boxes.size(), std::size_t(1));
    const Dialogs::FileRequest& open = script.Boxes.front().Request;
    QCOMPARE(open.Title, QStringLiteral("Open Puzzle"));
    QCOMPARE(open.Filter, PuzzleFilter);
    QCOMPARE(open.FilterIndex, 1);
    QCOMPARE(open.DefaultExtension, QString());
    QCOMPARE(open.FileName, QString());
    QCOMPARE(window.windowTitle(), CaptionFor("DESIGN Mode", QStringLiteral("pets.wsp")));
    QVERIFY(!window.Changed);
    CheckAllowedDirections(window, 0x14);
    QCOMPARE(window.txtDesignPuzzleTitle->text(), QStringLiteral("PETS"));
    QCOMPARE(window.txtPlayPuzzleTitle->text(), QStringLiteral("PETS"));
    QCOMPARE(window.txtWidth->text(), QStringLiteral("20"));
    QCOMPARE(ListBoxWords(window.lstDesignWords), (QStringList{"CAT", "DOG", "EMU", "GNU-OX"}));
    QCOMPARE(window.Grid->DesignWords.Items(), ListBoxWords(window.lstDesignWords));
    QCOMPARE(window.grpDesign2->title(), QStringLiteral("Design (Word(s): 4)"));
    QCOMPARE(window.Grid->SetCellCount(), 9 * 6);
    QVERIFY(window.Grid->Letters == letters);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(window.Grid->PlacedWordTable[i].StartCol, table[i].StartCol);
        QCOMPARE(window.Grid->PlacedWordTable[i].EndRow, table[i].EndRow);
        QCOMPARE(window.Grid->PlacedWordTable[i].Dir, table[i].Dir);
    }
    QCOMPARE(window.Grid->Highlight, HighlightMode::AllWords);
    QVERIFY(window.cmdNewGame->isEnabled());
    QVERIFY(window.cmdPlaceWords->isEnabled());
    QVERIFY(script.Mismatches.isEmpty());
}

void FileCommandsTest::saveNeedsNoDialogOnceNamed()
{
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    ScriptedDialogs& script = *fixture.Script;
    const QString first = fixture.Path(QStringLiteral("first.wsp"));
    const QString second = fixture.Path(QStringLiteral("second.wsp"));
    window.AddWord(QStringLiteral("owl"), true);
    script.Clear();
    script.AnswerSave(first);
    window.mnuSave->trigger();

    // Save writes to the file at once; Save As always asks, with an empty name.
    window.AddWord(QStringLiteral("bat"), true);
    QVERIFY(window.Changed);
    script.Clear();
    QTest::mouseClick(window.cmdSave, Qt::LeftButton);
    QVERIFY(script.Boxes.empty());
    QVERIFY(!window.Changed);
    QCOMPARE(FileLines(first).at(9), QByteArray("2")); // the design word count

    script.AnswerSave(second);
    window.mnuSaveAs->trigger();
    QCOMPARE(script.Boxes.size(), std::size_t(1));
    QCOMPARE(script.Boxes.front().Request.FileName, QString());
    QCOMPARE(window.FileName, second);
    QCOMPARE(window.windowTitle(), CaptionFor("DESIGN Mode", QStringLiteral("second.wsp")));
    QVERIFY(QFile::exists(second));

    // A cancelled Save As changes nothing.
    window.Changed = true;
    script.CancelSave();
    window.mnuSaveAsClick();
    QCOMPARE(window.FileName, second);
    QVERIFY(window.Changed);
}

void FileCommandsTest::saveFailureChangesNothing()
{
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    ScriptedDialogs& script = *fixture.Script;
    window.AddWord(QStringLiteral("owl"), true);
    script.Clear();
    script.AnswerSave(fixture.Path(QStringLiteral("missing/folder/owl.wsp")));
    QVERIFY(!window.SavePuzzle(false));
    QCOMPARE(script.MessageTexts(), QStringList{QStringLiteral("Error saving word search puzzle.")});
    QVERIFY(window.FileName.isEmpty());
    QCOMPARE(window.windowTitle(), CaptionFor("DESIGN Mode", QStringLiteral("<Untitled>")));
    QVERIFY(window.Changed);

    // New that asked for this save stops.
    script.Clear();
    script.AnswerMessage(Answer::Yes);
    script.AnswerSave(fixture.Path(QStringLiteral("missing/folder/owl.wsp")));
    window.cmdNewClick();
    QCOMPARE(script.MessageTexts(), (QStringList{SaveQuestion, QStringLiteral("Error saving word search puzzle.")}));
    QCOMPARE(window.Grid->DesignWords.Count(), 1);
    QVERIFY(window.Changed);
}

namespace {
enum class FileCommand { New, Open, Close };
// What the question is answered with; NoQuestion when none is expected.
enum class Reply { NoQuestion, Yes, No, Cancel };
} // namespace
Q_DECLARE_METATYPE(FileCommand)
Q_DECLARE_METATYPE(Reply)

void FileCommandsTest::questionFollowsChanged_data()
{
    QTest::addColumn<FileCommand>("command");
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("goesOn"); // New done, open dialog shown, window closed
    QTest::newRow("New, unchanged") << FileCommand::New << Reply::NoQuestion << true;
    QTest::newRow("New, Yes, save cancelled") << FileCommand::New << Reply::Yes << false;
    QTest::newRow("New, No") << FileCommand::New << Reply::No << true;
    QTest::newRow("New, Cancel") << FileCommand::New << Reply::Cancel << false;
    QTest::newRow("Open, unchanged") << FileCommand::Open << Reply::NoQuestion << true;
    QTest::newRow("Open, No, open cancelled") << FileCommand::Open << Reply::No << true;
    QTest::newRow("Open, Cancel") << FileCommand::Open << Reply::Cancel << false;
    QTest::newRow("Close, unchanged") << FileCommand::Close << Reply::NoQuestion << true;
    QTest::newRow("Close, Yes, save cancelled") << FileCommand::Close << Reply::Yes << false;
    QTest::newRow("Close, No") << FileCommand::Close << Reply::No << true;
    QTest::newRow("Close, Cancel") << FileCommand::Close << Reply::Cancel << false;
}

void FileCommandsTest::questionFollowsChanged()
{
    QFETCH(FileCommand, command);
    QFETCH(Reply, reply);
    QFETCH(bool, goesOn);
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    ScriptedDialogs& script = *fixture.Script;
    const bool changed = reply != Reply::NoQuestion;
    if (changed) {
        QTest::keyClicks(window.txtAddWord, "owl");
        QTest::keyClick(window.txtAddWord, Qt::Key_Return);
    }
    QCOMPARE(window.Changed, changed);
    script.Clear();
    switch (reply) {
    case Reply::NoQuestion:
        break;
    case Reply::Yes:
        script.AnswerMessage(Answer::Yes);
        script.CancelSave();
        break;
    case Reply::No:
        script.AnswerMessage(Answer::No);
        break;
    case Reply::Cancel:
        script.AnswerMessage(Answer::Cancel);
        break;
    }
    if (command == FileCommand::Open && goesOn)
        script.CancelOpen();

    bool closed = false;
    switch (command) {
    case FileCommand::New:
        QTest::mouseClick(window.cmdNew, Qt::LeftButton);
        break;
    case FileCommand::Open:
        QTest::mouseClick(window.cmdOpen, Qt::LeftButton);
        break;
    case FileCommand::Close:
        closed = window.close();
        break;
    }
    QCOMPARE(script.MessageTexts(), changed ? QStringList{SaveQuestion} : QStringList());
    if (changed)
        QCOMPARE(script.Boxes.front().Buttons, Dialogs::MessageButtons::YesNoCancel);
    const bool openShown = std::any_of(script.Boxes.cbegin(), script.Boxes.cend(),
                                       [](const ScriptedDialogs::Shown& box) { return box.BoxKind == Kind::OpenFile; });
    switch (command) {
    case FileCommand::New:
        QCOMPARE(window.Grid->DesignWords.IsEmpty(), goesOn);
        QCOMPARE(window.Changed, changed && !goesOn);
        break;
    case FileCommand::Open:
        QCOMPARE(openShown, goesOn);
        // Nothing was opened: the puzzle in memory stays, changed or not.
        QCOMPARE(window.Grid->DesignWords.Count(), changed ? 1 : 0);
        QCOMPARE(window.Changed, changed);
        break;
    case FileCommand::Close:
        QCOMPARE(closed, goesOn);
        QCOMPARE(window.Changed, changed);
        break;
    }
    QVERIFY2(script.Mismatches.isEmpty(), qPrintable(script.Mismatches.join(u'\n')));
    QCOMPARE(script.Pending(), 0);
}

void FileCommandsTest::openRefusesAWrongSignature()
{
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    ScriptedDialogs& script = *fixture.Script;
    const QString path = fixture.Path(QStringLiteral("kept.wsp"));
    window.AddWord(QStringLiteral("owl"), true);
    script.AnswerSave(path);
    window.cmdSaveClick();
    window.AddWord(QStringLiteral("bat"), true);
    window.txtDesignPuzzleTitle->setText(QStringLiteral("NIGHT"));
    window.txtDesignPuzzleTitleExit();
    script.Clear();

    script.AnswerMessage(Answer::No);
    script.AnswerOpen(TestData("wrong-signature.wsp"));
    QVERIFY(!window.OpenPuzzle());
    QCOMPARE(script.MessageTexts(), (QStringList{SaveQuestion, QStringLiteral("Error opening word search puzzle.")}));
    QCOMPARE(window.FileName, path);
    QCOMPARE(window.windowTitle(), CaptionFor("DESIGN Mode", QStringLiteral("kept.wsp")));
    QVERIFY(window.Changed);
    QCOMPARE(window.Grid->Title, QStringLiteral("NIGHT"));
    QCOMPARE(window.txtDesignPuzzleTitle->text(), QStringLiteral("NIGHT"));
    QCOMPARE(ListBoxWords(window.lstDesignWords), (QStringList{"BAT", "OWL"}));
    QCOMPARE(window.Grid->GridWidth, 20);
    QCOMPARE(window.txtWidth->text(), QStringLiteral("20"));
}

void FileCommandsTest::wordWithoutLettersOpensAndIsNamedByPlaceWords()
{
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    ScriptedDialogs& script = *fixture.Script;
    // A placed record and a design word of only a hyphen, a space and a bang.
    const QString path = fixture.Path(QStringLiteral("letterless.wsp"));
    QVERIFY(WriteFile(path, "Lexigrove\r\n1\r\n\r\n5\r\n5\r\n" + QByteArray(25, '1')
                                + "\r\nCATXXXXXXXXXXXXXXXXXXXXXX\r\n"
                                  "11111111\r\n2\r\n- !\r\n0\r\n4\r\n-1\r\n4\r\n2\r\nCAT\r\n0\r\n0\r\n2\r\n0\r\n2\r\n"
                                  "2\r\n- !\r\nCAT\r\n0\r\n"));
    script.AnswerOpen(path);
    QVERIFY(window.OpenPuzzle());
    QCOMPARE(window.Grid->PlacedWords.Items(), QStringList{"CAT"});
    QCOMPARE(ListBoxWords(window.lstDesignWords), window.Grid->DesignWords.Items());
    QCOMPARE(window.lstDesignWords->count(), 2);

    script.AnswerMessage(Answer::Yes);
    script.AnswerMessage(Answer::OK);
    QTest::mouseClick(window.cmdPlaceWords, Qt::LeftButton);
    QCOMPARE(script.MessageTexts().last(), QStringLiteral("Unable to place '- !' in puzzle: the word has no letters."));
    QCOMPARE(window.Grid->PlacedWords.Items(), QStringList{"CAT"});
    QVERIFY(!window.Changed);
}

void FileCommandsTest::fileNamedAtStartUpOpensAsOpenDoes_data()
{
    QTest::addColumn<QString>("file"); // a name alone is one in the scratch folder
    QTest::addColumn<bool>("opened");
    QTest::newRow("a puzzle") << TestData("animals.wsp") << true;
    QTest::newRow("another signature") << TestData("wrong-signature.wsp") << false;
    QTest::newRow("no such file") << QStringLiteral("missing.wsp") << false;
}

// What lexigrove FILE.wsp does once the window has started: no question, no dialog.
void FileCommandsTest::fileNamedAtStartUpOpensAsOpenDoes()
{
    QFETCH(QString, file);
    QFETCH(bool, opened);
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    const QString path = QFileInfo(file).isAbsolute() ? file : fixture.Path(file);
    QCOMPARE(window.OpenPuzzleFile(path), opened);
    QVERIFY(!window.Changed);
    if (opened) {
        QVERIFY(fixture.Script->Boxes.empty());
        QCOMPARE(window.FileName, path);
        QCOMPARE(window.windowTitle(), CaptionFor("DESIGN Mode", QStringLiteral("animals.wsp")));
        QCOMPARE(window.txtDesignPuzzleTitle->text(), QStringLiteral("ANIMALS"));
        QCOMPARE(window.txtWidth->text(), QStringLiteral("5"));
        QCOMPARE(ListBoxWords(window.lstDesignWords), QStringList{"CAT"});
        QVERIFY(window.cmdNewGame->isEnabled());
        QCOMPARE(window.Grid->Highlight, HighlightMode::AllWords);
    } else {
        QCOMPARE(fixture.Script->MessageTexts(), QStringList{"Error opening word search puzzle."});
        QCOMPARE(fixture.Script->Boxes.front().Title, QStringLiteral("Warning"));
        CheckNewPuzzle(window);
    }
}

void FileCommandsTest::fileNamedAtStartUpInAnyBytes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown"); // in the caption
    QTest::newRow("Latin-1 0xE9") << QByteArray("caf\xe9") << QStringLiteral("caf\uFFFD");
    QTest::newRow("0xFF") << QByteArray("x\xff") << QStringLiteral("x\uFFFD");
    QTest::newRow("a lone continuation byte") << QByteArray("x\x80y") << QStringLiteral("x\uFFFDy");
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9") << QStringLiteral("caf\u00E9");
}

// lexigrove NAME.wsp, started in a folder of the same name, in bytes that
// need not be UTF-8: the puzzle opens, the caption shows its name as text,
// and Save writes that file again, no other.
void FileCommandsTest::fileNamedAtStartUpInAnyBytes()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
#ifdef Q_OS_WIN
    QSKIP("Windows names files in UTF-16: there is no byte that is not UTF-8");
#else
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    const QByteArray folder = QFile::encodeName(fixture.Folder.path()) + '/' + name;
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    const auto removeFolder = qScopeGuard([&folder] { RemoveTreeAt(folder); }); // QTemporaryDir cannot name it
    QByteArray file = name + ".wsp";
    QVERIFY(WriteFileAt(folder + '/' + file, ReadFile(TestData("animals.wsp"))));

    // What main() makes of its arguments.
    QByteArray program = "lexigrove";
    char* argv[] = {program.data(), file.data()};
    const QString previous = QDir::currentPath();
    QCOMPARE(::chdir(folder.constData()), 0);
    const QString path = SystemFileName::Absolute(CommandArguments(2, argv).at(1));
    QVERIFY(QDir::setCurrent(previous));

    QVERIFY(window.OpenPuzzleFile(path));
    QVERIFY(fixture.Script->Boxes.empty());
    QCOMPARE(SystemFileName::Encode(window.FileName), folder + '/' + file);
    QCOMPARE(window.windowTitle(), CaptionFor("DESIGN Mode", shown + ".wsp"));
    QCOMPARE(window.txtDesignPuzzleTitle->text(), QStringLiteral("ANIMALS"));

    window.txtDesignPuzzleTitle->setText(QStringLiteral("PETS"));
    window.txtDesignPuzzleTitleExit();
    window.cmdSaveClick();
    QVERIFY(fixture.Script->Boxes.empty());
    QCOMPARE(EntriesAt(folder), QByteArrayList{file});
    QCOMPARE(ReadFileAt(folder + '/' + file), window.Grid->SaveBytes(TWSGrid::PuzzleSignature));
    QVERIFY(ReadFileAt(folder + '/' + file).contains("\r\nPETS\r\n"));
#endif
}

void FileCommandsTest::openInPlayModeHidesTheGrid()
{
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    ScriptedDialogs& script = *fixture.Script;
    QTest::mouseClick(window.cmdPlay, Qt::LeftButton);
    script.Clear();
    script.AnswerOpen(TestData("animals.wsp"));
    QTest::mouseClick(window.cmdOpen, Qt::LeftButton);

    QVERIFY(script.MessageTexts().isEmpty());
    QVERIFY(window.Grid->PlayMode);
    QVERIFY(window.cmdPlay->isChecked());
    QCOMPARE(window.windowTitle(), CaptionFor("PLAY Mode", QStringLiteral("animals.wsp")));
    QVERIFY(window.pntPlay->isHidden());
    QCOMPARE(window.pntPlay->geometry(), QRect(0, 0, 1, 1));
    QCOMPARE(window.lstPlayWords->count(), 0);
    QCOMPARE(window.txtPlayPuzzleTitle->text(), QStringLiteral("ANIMALS"));
    QCOMPARE(window.txtDesignPuzzleTitle->text(), QStringLiteral("ANIMALS"));
    QCOMPARE(window.txtWidth->text(), QStringLiteral("5"));
    QCOMPARE(window.txtHeight->text(), QStringLiteral("5"));
    QCOMPARE(ListBoxWords(window.lstDesignWords), QStringList{"CAT"});
    QVERIFY(window.cmdNewGame->isEnabled());
    QVERIFY(!window.Changed);

    // New in play mode ends in design mode with a fresh puzzle.
    window.mnuNew->trigger();
    QVERIFY(window.cmdDesign->isChecked());
    CheckNewPuzzle(window);
}

void FileCommandsTest::fileMenuWaitsForTheDrag()
{
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    ScriptedDialogs& script = *fixture.Script;
    window.AddWord(QStringLiteral("owl"), true);
    script.Clear();
    const QPoint cell = window.Grid->CellCentre(3, 3);
    QCursor::setPos(window.pntDesign->mapToGlobal(cell));
    QTest::mousePress(window.pntDesign, Qt::LeftButton, {}, cell);
    QVERIFY(window.Grid->Dragging);
    for (QAction* item : {window.mnuNew, window.mnuOpen, window.mnuSave})
        item->trigger();
    QVERIFY(script.Boxes.empty());
    QTest::mouseRelease(window.pntDesign, Qt::LeftButton, {}, cell);
    QCOMPARE(window.Grid->DesignWords.Count(), 1);
    QVERIFY(window.Changed);
}

void FileCommandsTest::startFolderIsPuzzlesBesideTheProgramOrDocuments()
{
    QTemporaryDir program;
    const QString documents = QStringLiteral("/home/someone/Documents");
    QCOMPARE(StartFolders(program.path(), documents).StartIn(StartFolders::Dialog::Puzzle), documents);
    // A file of that name is no folder to start in.
    QVERIFY(WriteFile(program.filePath(QStringLiteral("Puzzles")), "x"));
    QCOMPARE(StartFolders(program.path(), documents).StartIn(StartFolders::Dialog::Import), documents);
    QVERIFY(QFile::remove(program.filePath(QStringLiteral("Puzzles"))));
    QVERIFY(QDir(program.path()).mkdir(QStringLiteral("Puzzles")));
    for (const auto dialog : {StartFolders::Dialog::Puzzle, StartFolders::Dialog::Import, StartFolders::Dialog::Export})
        QCOMPARE(StartFolders(program.path(), documents).StartIn(dialog), program.filePath(QStringLiteral("Puzzles")));
}

// Open and Save As share the puzzles' folder; Import and Export each keep their own.
void FileCommandsTest::eachDialogStartsWhereItsLastFileWasChosen()
{
    MainWindowFixture fixture;
    TMain& window = *fixture.Window;
    ScriptedDialogs& script = *fixture.Script;
    fixture.PlacePuzzle();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(QDir(fixture.Folder.path()).mkpath(QStringLiteral("saved")));
    QVERIFY(QDir(fixture.Folder.path()).mkpath(QStringLiteral("lists")));
    const QString saved = fixture.Path(QStringLiteral("saved"));
    const QString lists = fixture.Path(QStringLiteral("lists"));
    QVERIFY(WriteFile(lists + QStringLiteral("/pets.txt"), "cat\n"));
    const auto startedIn = [&] { return script.Boxes.back().Request.InitialFolder; };

    script.AnswerSave(saved + QStringLiteral("/animals.wsp"));
    window.mnuSaveAs->trigger();
    QCOMPARE(startedIn(), documents);
    script.CancelOpen();
    window.mnuOpen->trigger();
    QCOMPARE(startedIn(), saved);

    script.AnswerOpen(lists + QStringLiteral("/pets.txt"));
    window.cmdImportWords->click();
    QCOMPARE(startedIn(), documents);
    script.CancelOpen();
    window.cmdImportWords->click();
    QCOMPARE(startedIn(), lists);

    script.CancelSave();
    window.cmdExportPuzzle->click();
    QCOMPARE(startedIn(), documents);
    fixture.VerifyScriptMatched();
}

QTEST_MAIN(FileCommandsTest)
#include "tst_file_commands.moc"
