// Save, Save As and Export when the file system refuses the write or the name
// chosen is no regular file, and Open when the file changes between the dialog
// and the read: the window warns, an old file stays byte for byte as it was (a
// FIFO or device stays one) and nothing is left behind.
#include "MainWindowTest.h"

#include "SystemFaults.h"
#include "TWSGrid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <optional>

namespace {

using namespace SystemFaults;
using Answer = Dialogs::MessageAnswer;

// How the target refuses: its file system, or what it is.
enum class Fault { DiskFull, ReadOnly, Folder, Fifo, Device };
enum class Command { Save, ExportText, ExportBitmap, PrintPdf };

const QByteArray OldContents = "the old file\r\n";

// A 5 x 5 puzzle file with one placed word, titled Title.
QByteArray PuzzleFile(const QByteArray& Title)
{
    QByteArray file;
    for (const QByteArray& line :
         {QByteArray("Lexigrove"), QByteArray(" 1.00000000000000E+0000"), Title, QByteArray("5"), QByteArray("5"),
          QByteArray(25, '1'), QByteArray("CATQWERTYUIOPASDFGHJKLZXC"), QByteArray("11111111"), QByteArray("1"),
          QByteArray("CAT"), QByteArray("0"), QByteArray("0"), QByteArray("2"), QByteArray("0"), QByteArray("2"),
          QByteArray("1"), QByteArray("CAT"), QByteArray("0")})
        file += line + "\r\n";
    return file;
}

} // namespace

class TestSaveFaults : public MainWindowTest
{
    Q_OBJECT

private slots:
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void openSurvivesAFileChangingUnderIt_data();
    void openSurvivesAFileChangingUnderIt();
    void pipeIsNoPuzzleAndNoWordList();
};

void TestSaveFaults::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Fault>("fault");

    const std::pair<const char*, Command> commands[] = {{"save", Command::Save},
                                                        {"text export", Command::ExportText},
                                                        {"bitmap export", Command::ExportBitmap},
                                                        {"print to a PDF file", Command::PrintPdf}};
    const std::pair<const char*, Fault> faults[] = {{"full disk", Fault::DiskFull},
                                                    {"read-only folder", Fault::ReadOnly},
                                                    {"onto a folder", Fault::Folder},
                                                    {"onto a FIFO", Fault::Fifo},
                                                    {"onto a null device node", Fault::Device}};
    for (const auto& [commandName, command] : commands) {
        for (const auto& [faultName, fault] : faults)
            QTest::addRow("%s, %s", commandName, faultName) << command << fault;
    }
}

void TestSaveFaults::failedWriteKeepsTheOldFile()
{
    QFETCH(Command, command);
    QFETCH(Fault, fault);
    Fixture->PlacePuzzle();

    const QString folder = Fixture->Path(QStringLiteral("target"));
    const bool onFileSystem = fault == Fault::DiskFull || fault == Fault::ReadOnly;
    std::optional<ScratchMount> mount;
    if (onFileSystem || fault == Fault::Fifo || fault == Fault::Device) {
#ifdef Q_OS_WIN
        QSKIP("tmpfs mounts, FIFOs and device nodes are POSIX's; Windows has none of them");
#endif
    }
    if (onFileSystem) {
        mount.emplace(folder);
        if (!mount->IsMounted())
            LEXIGROVE_SKIP_OR_FAIL_UNDER_CI("mounting a tmpfs is not permitted here");
    } else {
        QVERIFY(QDir().mkpath(folder));
    }
    const char* const names[] = {"old.wsp", "old.txt", "old.bmp", "old.pdf"};
    const QString target = QDir(folder).filePath(QLatin1String(names[static_cast<int>(command)]));
    switch (fault) {
    case Fault::Folder:
        QVERIFY(QDir().mkpath(target));
        break;
    case Fault::Fifo:
        QVERIFY(MakeFifo(target));
        break;
    case Fault::Device:
        if (!MakeNullDevice(target))
            LEXIGROVE_SKIP_OR_FAIL_UNDER_CI("making a device node is not permitted here");
        break;
    default:
        QVERIFY(WriteFile(target, OldContents));
    }
    if (fault == Fault::DiskFull)
        QVERIFY(mount->Fill());
    if (fault == Fault::ReadOnly)
        QVERIFY(mount->MakeReadOnly());
    const QStringList entriesBefore = Entries(folder);

    QString message;
    if (command == Command::Save) {
        Script->AnswerSave(target);
        Script->AnswerMessage(Answer::OK);
        Window->mnuSaveAsClick();
        message = QStringLiteral("Error saving word search puzzle.");
    } else if (command == Command::PrintPdf) {
        Script->PrintFile = target; // the print dialog's "Print to File (PDF)"
        Script->AnswerPrint(true);
        Script->AnswerMessage(Answer::OK);
        Window->cmdPrintClick();
        message = QStringLiteral("Error printing word search puzzle.");
    } else {
        const bool text = command == Command::ExportText;
        Script->AnswerSave(target, text ? 2 : 1);
        Script->AnswerMessage(Answer::Yes); // replace the file that is there
        Script->AnswerMessage(Answer::OK);
        Window->cmdExportPuzzleClick();
        message =
            text ? QStringLiteral("Error exporting to text file.") : QStringLiteral("Error exporting to bitmap file.");
    }

    QVERIFY2(!Script->MessageTexts().isEmpty(), "the failure was not reported");
    QCOMPARE(Script->MessageTexts().constLast(), message);
    QCOMPARE(Entries(folder), entriesBefore);
    switch (fault) {
    case Fault::Folder:
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(Entries(target), QStringList());
        break;
    case Fault::Fifo:
        QCOMPARE(KindOf(target), NodeKind::Fifo);
        break;
    case Fault::Device:
        QCOMPARE(KindOf(target), NodeKind::CharacterDevice);
        break;
    default:
        QCOMPARE(ReadFile(target), OldContents);
    }
    QVERIFY(Window->FileName.isEmpty());
}

void TestSaveFaults::openSurvivesAFileChangingUnderIt_data()
{
    QTest::addColumn<bool>("vanishes");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<char>("padding");
    QTest::addColumn<qsizetype>("paddingBytes");
    QTest::addColumn<QString>("titleAfter"); // empty: refused with a message

    const qsizetype hundredMegabytes = 100 * 1024 * 1024;
    const qsizetype underTheReadLimit = 60 * 1024 * 1024;
    const QByteArray header = "Lexigrove\r\n 1.00000000000000E+0000\r\nBIG\r\n5\r\n5\r\n";
    QTest::newRow("deleted") << true << QByteArray() << '\0' << qsizetype(0) << QString();
    QTest::newRow("emptied") << false << QByteArray() << '\0' << qsizetype(0) << QString();
    QTest::newRow("rewritten as another puzzle") << false << PuzzleFile("AFTER") << '\0' << qsizetype(0) << "AFTER";
    QTest::newRow("100 MB of NUL bytes") << false << QByteArray() << '\0' << hundredMegabytes << QString();
    QTest::newRow("puzzle with a 60 MB mask line") << false << header << '1' << underTheReadLimit << "BIG";
    QTest::newRow("puzzle past the 64 MiB read limit") << false << header << '1' << hundredMegabytes << QString();
}

void TestSaveFaults::openSurvivesAFileChangingUnderIt()
{
    QFETCH(bool, vanishes);
    QFETCH(QByteArray, head);
    QFETCH(char, padding);
    QFETCH(qsizetype, paddingBytes);
    QFETCH(QString, titleAfter);

    const QString path = Fixture->Path(QStringLiteral("puzzle.wsp"));
    QVERIFY(WriteFile(path, PuzzleFile("BEFORE")));
    Script->AnswerOpen(path);
    QVERIFY(Window->OpenPuzzle());
    QCOMPARE(Window->Grid->Title, QStringLiteral("BEFORE"));
    Script->Clear();

    // The file changes while the open dialog is on screen, after it was chosen.
    Script->WhileShown = [&](const ScriptedDialogs::Shown& Box) {
        if (Box.BoxKind != ScriptedDialogs::Kind::OpenFile)
            return;
        if (vanishes)
            QFile::remove(path);
        else
            WriteFile(path, head + QByteArray(paddingBytes, padding));
    };
    Script->AnswerOpen(path);
    if (titleAfter.isEmpty())
        Script->AnswerMessage(Answer::OK);
    const bool opened = Window->OpenPuzzle();
    Script->WhileShown = {};

    if (titleAfter.isEmpty()) {
        QVERIFY(!opened);
        QCOMPARE(Script->MessageTexts(), QStringList{QStringLiteral("Error opening word search puzzle.")});
        QCOMPARE(Window->Grid->Title, QStringLiteral("BEFORE"));
    } else {
        QVERIFY(opened);
        QCOMPARE(Script->MessageTexts(), QStringList());
        QCOMPARE(Window->Grid->Title, titleAfter);
        QCOMPARE(Window->txtDesignPuzzleTitle->text(), titleAfter);
        QCOMPARE(Window->Grid->GridWidth, 5);
    }
}

// A named pipe without a writer would block a read forever: Open and Import
// refuse it at once with their messages.
void TestSaveFaults::pipeIsNoPuzzleAndNoWordList()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no named pipes in its folders");
#else
    const QString pipe = Fixture->Path(QStringLiteral("pipe.wsp"));
    QVERIFY(MakeFifo(pipe));

    Script->AnswerOpen(pipe);
    Script->AnswerMessage(Answer::OK);
    QVERIFY(!Window->OpenPuzzle());
    Script->AnswerOpen(pipe);
    Script->AnswerMessage(Answer::OK);
    Window->cmdImportWordsClick();
    QCOMPARE(Script->MessageTexts(), QStringList({QStringLiteral("Error opening word search puzzle."),
                                                  QStringLiteral("Error importing from file.")}));
    QCOMPARE(Window->Grid->DesignWords.Count(), 0);
#endif
}

QTEST_MAIN(TestSaveFaults)
#include "tst_save_faults.moc"
