// lexigrove-cli's inputs and outputs as a Unix tool has them: every output
// either whole or failed with exit 1 and the old file untouched, whatever the
// target is (a file on a full disk, a FIFO, a device, standard output, a
// folder); standard input for "-"; inputs read up to a limit; a save killed
// mid-way leaves the old file and at most a temporary file the user can
// recognise; a link another user planted in /tmp is not followed; a file
// name in bytes that are not UTF-8 names its own file, and error lines show
// those bytes escaped.
#include "CliRunner.h"
#include "FileBytes.h"
#include "SystemFaults.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace SystemFaults;

namespace {

const QByteArray Words = "cat\r\ndog\r\nhorse\r\nsheep\r\ngoat\r\n";
const QByteArray OldContent = "the old file\r\n";

// A command of the tool with OUT where its output file goes, and the message its failure line carries.
struct OutputCommand {
    const char* Name;
    QStringList Arguments;
    const char* Failure;
};

QList<OutputCommand> OutputCommands(const QString& words, const QString& puzzle)
{
    return {
        {"make", {"make", "--words", words, "--seed", "5", "-o", "OUT"}, "Error saving word search puzzle."},
        {"place", {"place", puzzle, "--seed", "6", "-o", "OUT"}, "Error saving word search puzzle."},
        {"export bmp", {"export", puzzle, "--bmp", "OUT"}, "Error exporting to bitmap file."},
        {"export png", {"export", puzzle, "--png", "OUT"}, "Error exporting to PNG file."},
        {"export svg", {"export", puzzle, "--svg", "OUT", "--solution"}, "Error exporting to SVG file."},
        {"export text", {"export", puzzle, "--text", "OUT"}, "Error exporting to text file."},
        {"print", {"print", puzzle, "--pdf", "OUT"}, "Error printing word search puzzle."},
        {"sheet",
         {"sheet", "--words", words, "--count", "2", "--seed", "5", "--pdf", "OUT"},
         "Error printing word search puzzle."},
    };
}

QStringList WithOutput(QStringList arguments, const QString& output)
{
    arguments.replaceInStrings(QRegularExpression("^OUT$"), output);
    return arguments;
}

// Two PDFs of the same pages differ only in the time they were made.
QByteArray WithoutCreationDate(QByteArray bytes)
{
    static const QRegularExpression date(R"(/CreationDate \(D:[^)]*\))");
    return QString::fromLatin1(bytes).remove(date).toLatin1();
}

#ifndef Q_OS_WIN
// Whether the system makes files without a name in Folder (Linux's O_TMPFILE).
bool MakesUnnamedFiles(const QString& folder)
{
#ifdef O_TMPFILE
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY, 0600);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
#else
    Q_UNUSED(folder);
    return false;
#endif
}
#endif

// File names in bytes that are not UTF-8, and one that is: the same files are
// read and written under each, and an error line shows the name as ls -b does.
struct ByteName {
    const char* Row;
    QByteArray Name;
    const char* Shown;
};

const ByteName ByteNames[] = {
    {"Latin-1 0xE9", "caf\xe9", "caf\\351"},
    {"0xFF", "x\xff", "x\\377"},
    {"a lone continuation byte", "x\x80y", "x\\200y"},
    {"UTF-8", "caf\xc3\xa9", "caf\u00e9"},
};

// Every file of the tool's commands lies in this folder and is named after NAME
// ('@' in an argument): NAME.txt the word list, NAME-shape.txt the shape,
// NAME.wsp the puzzle, NAME.ipuz the same as ipuz, NAME-out... what the
// command writes.
const QByteArray ByteNameFolder = "bytes/";

// Each input file by the end of its name, and what it holds.
using NamedInputs = QList<std::pair<QByteArray, QByteArray>>;

#ifdef Q_OS_UNIX
// The folder ByteNameFolder in Cli's folder afresh, with the inputs named
// after each of Names.
bool MakeInputsNamed(const CliRunner& cli, const NamedInputs& inputs, const QByteArrayList& names)
{
    const QByteArray folder = QFile::encodeName(cli.Path(ByteNameFolder));
    if (QFile::exists(folder) && !RemoveTreeAt(folder))
        return false;
    if (::mkdir(folder.constData(), 0700) != 0)
        return false;
    for (const QByteArray& name : names) {
        for (const auto& [ending, content] : inputs) {
            if (!WriteFileAt(folder + name + ending, content))
                return false;
        }
    }
    return true;
}

// Arguments with each '@' made the file named after Name.
QByteArrayList Named(const QByteArrayList& arguments, const QByteArray& name)
{
    QByteArrayList named = arguments;
    for (QByteArray& argument : named)
        argument.replace('@', ByteNameFolder + name);
    return named;
}

// The entries of Folder named after Name, each with '@' for it.
QByteArrayList EntriesNamedAfter(const QByteArray& folder, const QByteArray& name)
{
    QByteArrayList named;
    for (const QByteArray& entry : EntriesAt(folder)) {
        if (entry.startsWith(name))
            named << '@' + entry.mid(name.size());
    }
    return named;
}
#endif

QString LastLine(const QByteArray& err)
{
    const QStringList lines = QString::fromUtf8(err).split('\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.constLast();
}

} // namespace

class TestCliFiles : public QObject
{
    Q_OBJECT

private:
    CliRunner Cli;
    QString WordsFile;
    QString PuzzleFile;
    NamedInputs Inputs; // of the commands that name their files in bytes

    QHash<QStringList, QByteArray> References;

    // What Arguments write into a regular file, run once for all the rows of a command.
    QByteArray Reference(const QStringList& arguments)
    {
        if (const auto known = References.constFind(arguments); known != References.cend())
            return *known;
        const QString reference = Cli.Path("reference.out");
        QFile::remove(reference);
        if (!Cli.Succeed(WithOutput(arguments, reference)))
            return {};
        return References[arguments] = WithoutCreationDate(CliRunner::Read(reference));
    }

    void AddOutputRows() const
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("failure");
        for (const OutputCommand& command : OutputCommands(WordsFile, PuzzleFile))
            QTest::newRow(command.Name) << command.Arguments << QString::fromLatin1(command.Failure);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Cli.IsValid());
        WordsFile = Cli.Write("words.txt", Words);
        PuzzleFile = Cli.Path("puzzle.wsp");
        QVERIFY(Cli.Succeed({"make", "--words", WordsFile, "--seed", "3", "-o", PuzzleFile}));
        QByteArray ipuz;
        QVERIFY(Cli.Succeed({"export", PuzzleFile, "--ipuz", "-"}, &ipuz));
        Inputs = {{".txt", Words},
                  {"-shape.txt", QByteArray("#######\n#.....#\n").repeated(3) + "#######\n"},
                  {".wsp", CliRunner::Read(PuzzleFile)},
                  {".ipuz", ipuz}};
    }

    void everyOutputOnAFullDisk_data() { AddOutputRows(); }

    // A write that runs out of room fails whole: exit 1, the reason on the
    // one failure line, the old file as it was and nothing left beside it.
    void everyOutputOnAFullDisk()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, failure);
#ifdef Q_OS_WIN
        QSKIP("a full disk is a tmpfs mount, which Windows does not have");
#else
        const QString folder = Cli.Path("disk");
        ScratchMount disk(folder);
        if (!disk.IsMounted())
            LEXIGROVE_SKIP_OR_FAIL_UNDER_CI("mounting a tmpfs is not permitted here");
        const QString old = Cli.Write("disk/old.out", OldContent);
        QVERIFY(disk.Fill());
        const QStringList before = Entries(folder);

        const CliRunner::Result result = Cli.Run(WithOutput(arguments, old));

        QCOMPARE(result.ExitCode, 1);
        QCOMPARE(LastLine(result.Err), "lexigrove-cli: " + old + ": " + failure + " No space left on device.");
        QCOMPARE(CliRunner::Read(old), OldContent);
        QCOMPARE(Entries(folder), before);
#endif
    }

    void everyOutputToEveryKindOfTarget_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("target");
        for (const OutputCommand& command : OutputCommands(WordsFile, PuzzleFile)) {
            for (const char* target : {"old file", "FIFO", "null device node", "standard output", "folder"})
                QTest::addRow("%s, %s", command.Name, target)
                    << command.Arguments << QString::fromLatin1(command.Failure) << QString::fromLatin1(target);
        }
    }

    // A regular file is replaced whole; a FIFO or device is written straight
    // through and stays what it was; "-" is standard output; a folder is refused.
    void everyOutputToEveryKindOfTarget()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, failure);
        QFETCH(QString, target);
        const QByteArray reference = Reference(arguments);
        QVERIFY(!reference.isEmpty());
        const QString folder = Cli.Path("targets");
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath("out");

        std::optional<QProcess> fifoReader;
        if (target == "old file") {
            Cli.Write("targets/out", OldContent);
        } else if (target == "FIFO") {
#ifdef Q_OS_WIN
            QSKIP("Windows has no FIFOs in its folders");
#endif
            QVERIFY(MakeFifo(path));
            fifoReader.emplace();
            fifoReader->setStandardOutputFile(Cli.Path("from-fifo"));
            fifoReader->start("cat", {path});
            QVERIFY(fifoReader->waitForStarted());
        } else if (target == "null device node") {
#ifdef Q_OS_WIN
            QSKIP("Windows has no device nodes in its folders");
#endif
            if (!MakeNullDevice(path))
                LEXIGROVE_SKIP_OR_FAIL_UNDER_CI("making a device node is not permitted here");
        } else if (target == "folder") {
            QVERIFY(QDir().mkpath(path));
        }
        const QStringList before = Entries(folder);

        const CliRunner::Result result = Cli.Run(WithOutput(arguments, target == "standard output" ? "-" : path));

        if (target == "folder") {
            QCOMPARE(result.ExitCode, 1);
            QCOMPARE(LastLine(result.Err), "lexigrove-cli: " + path + ": " + failure + " Is a directory.");
            QCOMPARE(Entries(path), QStringList());
            QCOMPARE(Entries(folder), before);
            return;
        }
        QVERIFY2(result.ExitCode == 0, result.Err.constData());
        QCOMPARE(Entries(folder), target == "standard output" ? QStringList() : QStringList{"out"});
        if (target == "old file") {
            QCOMPARE(WithoutCreationDate(CliRunner::Read(path)), reference);
        } else if (target == "FIFO") {
            QVERIFY(fifoReader->waitForFinished());
            QCOMPARE(WithoutCreationDate(CliRunner::Read(Cli.Path("from-fifo"))), reference);
            QCOMPARE(KindOf(path), NodeKind::Fifo);
        } else if (target == "null device node") {
            QCOMPARE(KindOf(path), NodeKind::CharacterDevice);
        } else {
            QCOMPARE(WithoutCreationDate(result.Out), reference);
        }
    }

    void standardInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("input");         // the file piped into standard input
        QTest::addColumn<QStringList>("reference"); // the same with files: the same output
        const QString shape = Cli.Path("shape.txt");
        QTest::newRow("make --words -") << QStringList{"make", "--words", "-", "--seed", "5", "-o", "-"} << WordsFile
                                        << QStringList{"make", "--words", WordsFile, "--seed", "5", "-o", "-"};
        QTest::newRow("make --shape -") << QStringList{"make",   "--words", WordsFile, "--shape", "-",
                                                       "--seed", "5",       "-o",      "-"}
                                        << shape << QStringList{"make",   "--words", WordsFile, "--shape", shape,
                                                                "--seed", "5",       "-o",      "-"};
        QTest::newRow("info -") << QStringList{"info", "-"} << PuzzleFile << QStringList{"info", PuzzleFile};
        // Without -o the placed puzzle goes where it came from: standard output.
        QTest::newRow("place -") << QStringList{"place", "-", "--seed", "6"} << PuzzleFile
                                 << QStringList{"place", PuzzleFile, "--seed", "6", "-o", "-"};
        QTest::newRow("export - --text -") << QStringList{"export", "-", "--text", "-"} << PuzzleFile
                                           << QStringList{"export", PuzzleFile, "--text", "-"};
    }

    // "-" reads standard input, here a pipe whose writer closes it.
    void standardInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, input);
        QFETCH(QStringList, reference);
        Cli.Write("shape.txt", QByteArray("#######\n#.....#\n").repeated(3) + "#######\n");
        const QByteArray before = CliRunner::Read(PuzzleFile);
        QByteArray expected;
        QVERIFY(Cli.Succeed(reference, &expected));
        QVERIFY(!expected.isEmpty());

        CliRunner::Streams streams;
        streams.Input = CliRunner::Read(input);
        const CliRunner::Result result = Cli.Run(arguments, streams);

        QVERIFY2(result.ExitCode == 0, result.Err.constData());
        QCOMPARE(result.Out, expected);
        QCOMPARE(CliRunner::Read(PuzzleFile), before);
        QVERIFY(!QFile::exists(Cli.Path("-")));
    }

    void failuresNameStandardInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("place -") << QStringList{"place", "-"}
                                 << "standard input: the puzzle has no design words to place.";
        QTest::newRow("export -") << QStringList{"export", "-", "--text", "-"}
                                  << "standard input: the puzzle has no placed words.";
    }

    // A failure about standard input names it so, never "-".
    void failuresNameStandardInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        CliRunner::Streams streams;
        streams.Input = "Lexigrove\r\n 1.00000000000000E+0000\r\n\r\n5\r\n5\r\n" + QByteArray(25, '1') + "\r\n"
                        + QByteArray(25, '\0') + "\r\n11111111\r\n0\r\n0\r\n0\r\n"; // no word at all
        const CliRunner::Result result = Cli.Run(arguments, streams);
        QCOMPARE(result.ExitCode, 1);
        QCOMPARE(QString::fromUtf8(result.Err), "lexigrove-cli: " + message + '\n');
        QVERIFY(result.Out.isEmpty());
    }

    void onlyOneStandardInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("make") << QStringList{"make", "--words", "-", "--shape", "-", "-o", "-"};
        QTest::newRow("sheet") << QStringList{"sheet", "--words", "-", "--words", "-", "--count", "2", "--pdf", "-"};
    }

    void onlyOneStandardInput()
    {
        QFETCH(QStringList, arguments);
        const CliRunner::Result result = Cli.Run(arguments);
        QCOMPARE(result.ExitCode, 2);
        QVERIFY2(result.Err.startsWith("lexigrove-cli: Only one input can be standard input ('-').")
                     && result.Err.count('\n') == 1,
                 result.Err.constData());
        QVERIFY(result.Out.isEmpty());
    }

    void standardOutputThatFails_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("sink");
        QTest::addColumn<QString>("message");
        const auto rows = {std::tuple{"info", QStringList{"info", PuzzleFile}, ""},
                           std::tuple{"export --png -", QStringList{"export", PuzzleFile, "--png", "-"},
                                      "Error exporting to PNG file. "}};
        for (const auto& [name, arguments, failure] : rows) {
            const QString line = QStringLiteral("lexigrove-cli: standard output: ") + failure;
            QTest::addRow("%s, /dev/full", name) << arguments << "/dev/full" << line + "No space left on device.";
            QTest::addRow("%s, closed pipe", name) << arguments << "closed pipe" << line + "Broken pipe.";
        }
    }

    // Standard output is written with every byte count checked, as a file is.
    void standardOutputThatFails()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, sink);
        QFETCH(QString, message);
#ifdef Q_OS_WIN
        QSKIP("Windows has neither /dev/full nor SIGPIPE");
#else
        CliRunner::Streams streams;
        if (sink == "closed pipe")
            streams.CloseOutput = true;
        else
            streams.OutputFile = sink;
        const CliRunner::Result result = Cli.Run(arguments, streams);
        QCOMPARE(result.ExitCode, 1);
        QCOMPARE(QString::fromUtf8(result.Err), message + '\n');
#endif
    }

    void inputsStopAtTheLimit_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("standardInput");
        QTest::addColumn<QString>("name"); // how the failure line names the input
        const QString out = Cli.Path("never.wsp");
        const QString huge = Cli.Path("huge.txt");
        QTest::newRow("--words /dev/zero")
            << QStringList{"make", "--words", "/dev/zero", "-o", out} << QString() << "/dev/zero";
        QTest::newRow("--shape /dev/zero")
            << QStringList{"make", "--words", WordsFile, "--shape", "/dev/zero", "-o", out} << QString() << "/dev/zero";
        QTest::newRow("info /dev/zero") << QStringList{"info", "/dev/zero"} << QString() << "/dev/zero";
        QTest::newRow("--words - from /dev/zero") << QStringList{"make", "--words", "-", "-o", out} << "/dev/zero"
                                                  << "standard input";
        QTest::newRow("a file past 64 MiB") << QStringList{"make", "--words", huge, "-o", out} << QString() << huge;
    }

    // An endless device or an absurd file fails at once, with one line.
    void inputsStopAtTheLimit()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, standardInput);
        QFETCH(QString, name);
        if (!QFile::exists("/dev/zero"))
            QSKIP("this system has no /dev/zero");
        QFile huge(Cli.Path("huge.txt"));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(64 * 1024 * 1024 + 1)); // sparse: no disk taken
        huge.close();

        CliRunner::Streams streams;
        streams.InputFile = standardInput;
        const CliRunner::Result result = Cli.Run(arguments, streams);

        QCOMPARE(result.ExitCode, 1);
        const QString err = QString::fromUtf8(result.Err);
        QVERIFY2(err.startsWith("lexigrove-cli: " + name + ": ")
                     && err.endsWith(" Larger than 64 MiB, the most that is read from one input.\n")
                     && err.count('\n') == 1,
                 qPrintable(err));
        QVERIFY(!QFile::exists(Cli.Path("never.wsp")));
    }

    void killedSaveLeavesNoTemporaryFile_data()
    {
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<QString>("killedAt"); // the calls the save is killed at, for strace
        QTest::addColumn<bool>("leftBehind");  // a marked temporary file is left even where unnamed files are made
        QTest::newRow("new file, killed making it durable") << false << "fsync,fdatasync" << false;
        QTest::newRow("new file, killed as it gets its name") << false << "/^link" << false;
        QTest::newRow("old file, killed making the new one durable") << true << "fsync,fdatasync" << false;
        QTest::newRow("old file, killed between naming the new one and the rename") << true << "/^rename" << true;
    }

    // A save killed before its new file is complete leaves the old file whole
    // and, where the system makes unnamed files (Linux), nothing else: only a
    // kill between naming the new file and renaming it over the old one leaves
    // a temporary file, named for what it is; later saves leave it alone.
    // Elsewhere a kill before the rename leaves that file.
    void killedSaveLeavesNoTemporaryFile()
    {
#ifdef Q_OS_WIN
        QSKIP("the save is killed through strace, which Windows does not have");
#else
        QFETCH(bool, replacing);
        QFETCH(QString, killedAt);
        QFETCH(bool, leftBehind);
        const QString strace = QStandardPaths::findExecutable("strace");
        if (strace.isEmpty())
            LEXIGROVE_SKIP_OR_FAIL_UNDER_CI("strace is not installed");
        const QString folder = Cli.Path("killed");
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const bool unnamed = MakesUnnamedFiles(folder);
        if (!unnamed && killedAt.startsWith("/^link"))
            QSKIP("this file system makes no unnamed files, so a save links none");
        const QString puzzle = QDir(folder).filePath("k.wsp");
        const QStringList make = {"make", "--words", WordsFile, "--seed", "1", "-o", puzzle};
        QByteArray old;
        if (replacing) {
            QVERIFY(Cli.Succeed(make));
            old = CliRunner::Read(puzzle);
        }

        CliRunner::Streams kill;
        kill.Wrapper = {strace, "-f", "-o", "/dev/null", "-e", "inject=" + killedAt + ":signal=KILL"};
        const QStringList save = replacing ? QStringList{"place", puzzle, "--seed", "2"} : make;
        const CliRunner::Result killed = Cli.Run(save, kill);
        QVERIFY2(killed.ExitCode != 0, killed.Err.constData());

        QCOMPARE(QFileInfo::exists(puzzle), replacing);
        QCOMPARE(CliRunner::Read(puzzle), old);
        QStringList left = Entries(folder);
        left.removeOne("k.wsp");
        if (!leftBehind && unnamed) {
            QCOMPARE(left, QStringList());
            return;
        }
        QCOMPARE(left.size(), 1);
        QVERIFY2(QRegularExpression("^k\\.wsp\\.lexigrove-unsaved-[A-Za-z0-9]{6}$").match(left.constFirst()).hasMatch(),
                 qPrintable(left.constFirst()));
        QVERIFY(CliRunner::Read(QDir(folder).filePath(left.constFirst())).startsWith("Lexigrove\r\n"));

        QVERIFY(Cli.Succeed(save));
        QVERIFY(CliRunner::Read(puzzle) != old);
        QCOMPARE(Entries(folder), QStringList{"k.wsp"} + left);
#endif
    }

    // Another user's link in a sticky world-writable folder is not followed:
    // one line names it, and the file it points at stays as it was.
    void refusesAnotherUsersLinkInASharedFolder()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows folders have no sticky bit");
#else
        if (::geteuid() != 0)
            LEXIGROVE_SKIP_OR_FAIL_UNDER_CI("giving a link to another user needs root");
        const QString mine = Cli.Path("mine");
        QVERIFY(QDir().mkpath(mine));
        QVERIFY(QFile::setPermissions(mine, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QString secret = Cli.Write("mine/secret.wsp", OldContent);
        const QString shared = Cli.Path("shared");
        QVERIFY(QDir().mkpath(shared));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const QString report = QDir(shared).filePath("report.wsp");
        QVERIFY(QFile::link(secret, report));
        QCOMPARE(::lchown(QFile::encodeName(report).constData(), 65534, 65534), 0);

        const CliRunner::Result result = Cli.Run({"place", PuzzleFile, "--seed", "4", "-o", report});

        QCOMPARE(result.ExitCode, 1);
        QCOMPARE(QString::fromUtf8(result.Err), "lexigrove-cli: " + report
                                                    + ": Error saving word search puzzle. Not following the symbolic "
                                                      "link "
                                                    + QFileInfo(shared).canonicalFilePath()
                                                    + "/report.wsp: it belongs to another user in a sticky "
                                                      "world-writable folder.\n");
        QCOMPARE(CliRunner::Read(secret), OldContent);
        QCOMPARE(Entries(mine), QStringList{"secret.wsp"});
        QCOMPARE(Entries(shared), QStringList{"report.wsp"});
#endif
    }

    void cleanupTestCase()
    {
#ifdef Q_OS_UNIX
        const QByteArray folder = QFile::encodeName(Cli.Path(ByteNameFolder));
        QVERIFY(!QFile::exists(folder) || RemoveTreeAt(folder));
#endif
    }

    void namesInAnyBytes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArray>("output"); // empty: standard output
        const std::tuple<const char*, QByteArrayList, QByteArray> commands[] = {
            {"make --words --shape -o",
             {"make", "--words", "@.txt", "--shape", "@-shape.txt", "--seed", "5", "-o", "@-out.wsp"},
             "@-out.wsp"},
            {"place -o", {"place", "@.wsp", "--seed", "6", "-o", "@-out.wsp"}, "@-out.wsp"},
            {"place in place", {"place", "@.wsp", "--seed", "6"}, "@.wsp"},
            {"export --bmp", {"export", "@.wsp", "--bmp", "@-out.bmp"}, "@-out.bmp"},
            {"export --png", {"export", "@.wsp", "--png", "@-out.png"}, "@-out.png"},
            {"export --svg", {"export", "@.wsp", "--svg", "@-out.svg", "--solution"}, "@-out.svg"},
            {"export --text", {"export", "@.wsp", "--text", "@-out.txt"}, "@-out.txt"},
            {"print --pdf", {"print", "@.wsp", "--pdf", "@-out.pdf"}, "@-out.pdf"},
            {"sheet --words --pdf",
             {"sheet", "--words", "@.txt", "--count", "2", "--seed", "5", "--pdf", "@-out.pdf"},
             "@-out.pdf"},
            {"sheet --wsp-dir",
             {"sheet", "--words", "@.txt", "--count", "2", "--seed", "5", "--pdf", "-", "--wsp-dir", "@-out"},
             "@-out/puzzle-002.wsp"},
            {"info", {"info", "@.wsp"}, {}},
            {"import -o", {"import", "@.ipuz", "-o", "@-out.wsp"}, "@-out.wsp"},
        };
        for (const ByteName& name : ByteNames) {
            for (const auto& [row, arguments, output] : commands)
                QTest::addRow("%s, %s", name.Row, row) << name.Name << arguments << output;
        }
    }

    // Every input and output of every command, named in bytes that need not
    // be UTF-8, is the file of that name: the command reads and writes what it
    // does under a plain name, and no other file appears.
    void namesInAnyBytes()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArray, output);
#ifdef Q_OS_WIN
        QSKIP("Windows names files in UTF-16: there is no byte that is not UTF-8");
#else
        const QByteArray plain = "plain";
        QVERIFY(MakeInputsNamed(Cli, Inputs, {plain, name}));
        const CliRunner::Result reference = Cli.RunWithBytes(Named(arguments, plain));
        QVERIFY2(reference.ExitCode == 0, reference.Err.constData());

        const CliRunner::Result result = Cli.RunWithBytes(Named(arguments, name));

        QVERIFY2(result.ExitCode == 0, result.Err.constData());
        QCOMPARE(result.Err, QByteArray());
        QCOMPARE(WithoutCreationDate(result.Out), WithoutCreationDate(reference.Out));
        const QByteArray folder = QFile::encodeName(Cli.Path(ByteNameFolder));
        if (!output.isEmpty()) {
            const auto written = [&](const QByteArray& under) {
                return WithoutCreationDate(ReadFileAt(folder + QByteArray(output).replace('@', under)));
            };
            QCOMPARE(written(name), written(plain));
        }
        const QByteArrayList underName = EntriesNamedAfter(folder, name);
        QCOMPARE(underName, EntriesNamedAfter(folder, plain));
        QCOMPARE(EntriesAt(folder).size(), 2 * underName.size());
#endif
    }

    void namesInAnyBytesInErrorLines_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QString>("line"); // '@' for the name as shown
        const std::tuple<const char*, QByteArrayList, const char*> failures[] = {
            {"a missing puzzle",
             {"info", "@-none.wsp"},
             "@-none.wsp: Error opening word search puzzle. No such file or directory."},
            {"a missing word list",
             {"make", "--words", "@-none.txt", "-o", "@-out.wsp"},
             "@-none.txt: Error importing from file. No such file or directory."},
            {"a missing shape",
             {"make", "--words", "@.txt", "--shape", "@-none.txt", "-o", "@-out.wsp"},
             "@-none.txt: No such file or directory."},
            {"a missing ipuz file",
             {"import", "@-none.ipuz", "-o", "@-out.wsp"},
             "@-none.ipuz: Error importing the ipuz file. No such file or directory."},
            {"an output in a missing folder",
             {"export", "@.wsp", "--text", "@-none/out.txt"},
             "@-none/out.txt: Error exporting to text file. No such file or directory."},
        };
        for (const ByteName& name : ByteNames) {
            for (const auto& [row, arguments, line] : failures)
                QTest::addRow("%s, %s", name.Row, row)
                    << name.Name << QString::fromUtf8(name.Shown) << arguments << QString::fromUtf8(line);
        }
    }

    // A failure line names the file with each byte that is not UTF-8 in
    // octal, as ls -b shows it, and a UTF-8 name as it is.
    void namesInAnyBytesInErrorLines()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        QFETCH(QByteArrayList, arguments);
        QFETCH(QString, line);
#ifdef Q_OS_WIN
        QSKIP("Windows names files in UTF-16: there is no byte that is not UTF-8");
#else
        QVERIFY(MakeInputsNamed(Cli, Inputs, {name}));
        const QByteArray before = ReadFileAt(QFile::encodeName(Cli.Path(ByteNameFolder)) + name + ".wsp");

        const CliRunner::Result result = Cli.RunWithBytes(Named(arguments, name));

        QCOMPARE(result.ExitCode, 1);
        QCOMPARE(QString::fromUtf8(result.Err), "lexigrove-cli: " + line.replace('@', ByteNameFolder + shown) + '\n');
        QCOMPARE(ReadFileAt(QFile::encodeName(Cli.Path(ByteNameFolder)) + name + ".wsp"), before);
#endif
    }
};

QTEST_GUILESS_MAIN(TestCliFiles)
#include "tst_cli_files.moc"
