// Save, Save As and Export when the file system refuses the write, and Open
// when the file changes between the dialog and the read: the window warns, an
// old file stays byte for byte as it was and nothing is left behind.
#include "MainWindowTest.h"

#include "TWSGrid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <optional>

#include <sys/stat.h>

namespace {

using Answer = Dialogs::MessageAnswer;

enum class Fault { DiskFull, ReadOnly, Folder };
enum class Command { Save, ExportText, ExportBitmap };

const QByteArray OldContents = "the old file\r\n";

bool Run(const QString& Program, const QStringList& Arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(Program, Arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A small tmpfs mounted on a folder for as long as it lives, so a test can fill
// it or make it read-only. Needs the right to mount (root in a container).
class ScratchMount
{
public:
    explicit ScratchMount(QString Folder) : Folder(std::move(Folder))
    {
        Mounted = QDir().mkpath(this->Folder)
            && Run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=64k"), QStringLiteral("tmpfs"), this->Folder});
    }
    ~ScratchMount()
    {
        // Lazily when busy, so a failed test never leaves the mount behind.
        if (Mounted && !Run(QStringLiteral("umount"), {Folder}))
            Run(QStringLiteral("umount"), {QStringLiteral("-l"), Folder});
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool IsMounted() const { return Mounted; }

    bool MakeReadOnly() const
    {
        return Run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), Folder});
    }

    // Takes every free block with one file.
    bool Fill() const
    {
        QFile filler(QDir(Folder).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        return true;
    }

private:
    QString Folder;
    bool Mounted = false;
};

QStringList Entries(const QString& Folder)
{
    return QDir(Folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// A 5 x 5 puzzle file with one placed word, titled Title.
QByteArray PuzzleFile(const QByteArray& Title)
{
    QByteArray file;
    for (const QByteArray& line : {QByteArray("Lexigrove"), QByteArray(" 1.00000000000000E+0000"), Title,
                                   QByteArray("5"), QByteArray("5"), QByteArray(25, '1'),
                                   QByteArray("CATQWERTYUIOPASDFGHJKLZXC"), QByteArray("11111111"), QByteArray("1"),
                                   QByteArray("CAT"), QByteArray("0"), QByteArray("0"), QByteArray("2"),
                                   QByteArray("0"), QByteArray("2"), QByteArray("1"), QByteArray("CAT"),
                                   QByteArray("0")})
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

    const std::pair<const char*, Command> commands[] = {
        {"save", Command::Save}, {"text export", Command::ExportText}, {"bitmap export", Command::ExportBitmap}};
    const std::pair<const char*, Fault> faults[] = {
        {"full disk", Fault::DiskFull}, {"read-only folder", Fault::ReadOnly}, {"onto a folder", Fault::Folder}};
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
    std::optional<ScratchMount> mount;
    if (fault == Fault::Folder) {
        QVERIFY(QDir().mkpath(folder));
    } else {
#ifdef Q_OS_WIN
        QSKIP("a full or read-only disk is a tmpfs mount, which Windows does not have");
#endif
        mount.emplace(folder);
        if (!mount->IsMounted())
            QSKIP("mounting a tmpfs is not permitted here");
    }
    const char* const names[] = {"old.wsp", "old.txt", "old.bmp"};
    const QString target = QDir(folder).filePath(QLatin1String(names[static_cast<int>(command)]));
    if (fault == Fault::Folder)
        QVERIFY(QDir().mkpath(target));
    else
        QVERIFY(WriteFile(target, OldContents));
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
    } else {
        const bool text = command == Command::ExportText;
        Script->AnswerSave(target, text ? 2 : 1);
        Script->AnswerMessage(Answer::Yes); // replace the file that is there
        Script->AnswerMessage(Answer::OK);
        Window->cmdExportPuzzleClick();
        message = text ? QStringLiteral("Error exporting to text file.") : QStringLiteral("Error exporting to bitmap file.");
    }

    QCOMPARE(Script->MessageTexts().constLast(), message);
    QCOMPARE(Entries(folder), entriesBefore);
    if (fault == Fault::Folder) {
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(Entries(target), QStringList());
    } else {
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
    const QByteArray header = "Lexigrove\r\n 1.00000000000000E+0000\r\nBIG\r\n5\r\n5\r\n";
    QTest::newRow("deleted") << true << QByteArray() << '\0' << qsizetype(0) << QString();
    QTest::newRow("emptied") << false << QByteArray() << '\0' << qsizetype(0) << QString();
    QTest::newRow("rewritten as another puzzle") << false << PuzzleFile("AFTER") << '\0' << qsizetype(0) << "AFTER";
    QTest::newRow("100 MB of NUL bytes") << false << QByteArray() << '\0' << hundredMegabytes << QString();
    QTest::newRow("puzzle with a 100 MB mask line") << false << header << '1' << hundredMegabytes << "BIG";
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
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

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
