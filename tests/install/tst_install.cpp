// Installs the build folder into a temporary prefix with cmake --install and
// checks the layout, then starts the installed programs from other folders:
// lexigrove --check-data reports where the program finds its sounds, help
// and house ads, and starting at all shows that it finds its ad library. The
// desktop entry and the MIME type of puzzle files are checked with the
// freedesktop tools; on an X server of its own (tst_install_x11), the desktop
// opens a puzzle file in the installed program.
#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int ExitCode = -1;
    QString Output;
};

// Without a display and without any library path of the build.
QProcessEnvironment Offscreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// Runs Program with Arguments in Folder and waits for it.
Run RunIn(const QString& Folder, const QString& Program, const QStringList& Arguments,
          const QProcessEnvironment& Environment = Offscreen())
{
    QProcess process;
    process.setProcessEnvironment(Environment);
    process.setWorkingDirectory(Folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(Program, Arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

QStringList FileNames(const QString& Folder)
{
    return QDir(Folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutHasEveryPart_data();
    void layoutHasEveryPart();
    void dataFoldersCopied_data();
    void dataFoldersCopied();
    void installedProgramFindsItsData_data();
    void installedProgramFindsItsData();
    void adLibraryLoadedFromPrefix();
    void installedCliStarts();
    void usageOfTheProgram_data();
    void usageOfTheProgram();
    void desktopEntryOpensPuzzleFiles();
    void puzzleFilesHaveTheirMimeType();
    void desktopOpensAPuzzleInTheProgram();

private:
    QString Installed(const QString& Path) const { return QDir(Prefix.path()).filePath(Path); }

    QTemporaryDir Prefix;
    QTemporaryDir Elsewhere; // a current directory without any of the program's data
};

void TestInstall::initTestCase()
{
#ifdef Q_OS_WIN
    // The Windows folder is checked installed from its installer and zip (packaging/windows/installer-test).
    QSKIP("installs with cmake and inspects with ldd, programs of the Linux side");
#endif
    QVERIFY(Prefix.isValid() && Elsewhere.isValid());
    const Run install = RunIn(
        Elsewhere.path(), QStringLiteral(LEXIGROVE_CMAKE_COMMAND),
        {QStringLiteral("--install"), QStringLiteral(LEXIGROVE_BUILD_DIR), QStringLiteral("--prefix"), Prefix.path()});
    QVERIFY2(install.ExitCode == 0, qPrintable(install.Output));
}

void TestInstall::layoutHasEveryPart_data()
{
    QTest::addColumn<QString>("path");

    for (const char* path :
         {"bin/lexigrove", "bin/lexigrove-cli", "lib/libadspace.so.1", "share/lexigrove/Lexigrove.html",
          "share/applications/lexigrove.desktop", "share/icons/hicolor/scalable/apps/lexigrove.svg"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestInstall::layoutHasEveryPart()
{
    QFETCH(QString, path);
    QVERIFY2(QFileInfo::exists(Installed(path)), qPrintable(path));
}

void TestInstall::dataFoldersCopied_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("installed");

    QTest::newRow("sounds") << QStringLiteral("resources/sounds") << QStringLiteral("share/lexigrove/Sounds");
    QTest::newRow("house ads") << QStringLiteral("resources/ads") << QStringLiteral("share/lexigrove/Ads");
}

void TestInstall::dataFoldersCopied()
{
    QFETCH(QString, source);
    QFETCH(QString, installed);
    const QStringList expected = FileNames(QDir(QStringLiteral(LEXIGROVE_SOURCE_DIR)).filePath(source));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(FileNames(Installed(installed)), expected);
}

void TestInstall::installedProgramFindsItsData_data()
{
    QTest::addColumn<bool>("planted");

    QTest::newRow("from a folder without data") << false;
    QTest::newRow("from a folder with data planted in it") << true;
}

// Only the program's own folders count: sounds, help and ads in the folder
// the program merely runs in could have been put there by anyone.
void TestInstall::installedProgramFindsItsData()
{
    QFETCH(bool, planted);
    QTemporaryDir current;
    QVERIFY(current.isValid());
    if (planted) {
        QVERIFY(QDir(current.path()).mkdir(QStringLiteral("Sounds")));
        QVERIFY(QDir(current.path()).mkdir(QStringLiteral("Ads")));
        QVERIFY(WriteFile(current.filePath(QStringLiteral("Lexigrove.html")), "<p>planted</p>"));
    }

    const Run check =
        RunIn(current.path(), Installed(QStringLiteral("bin/lexigrove")), {QStringLiteral("--check-data")});
    QVERIFY2(check.ExitCode == 0, qPrintable(check.Output));
    const QString data = QDir::cleanPath(Installed(QStringLiteral("share/lexigrove")));
    QCOMPARE(check.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("Sounds: ") + data + QStringLiteral("/Sounds"),
                          QStringLiteral("Help: ") + data + QStringLiteral("/Lexigrove.html"),
                          QStringLiteral("Ads: ") + data + QStringLiteral("/Ads")}));
}

void TestInstall::adLibraryLoadedFromPrefix()
{
    const Run ldd = RunIn(Elsewhere.path(), QStringLiteral("ldd"), {Installed(QStringLiteral("bin/lexigrove"))});
    QCOMPARE(ldd.ExitCode, 0);
    QVERIFY2(ldd.Output.contains(QStringLiteral("libadspace.so.1 => ")
                                 + Installed(QStringLiteral("bin/../lib/libadspace.so.1")))
                 || ldd.Output.contains(QStringLiteral("libadspace.so.1 => ")
                                        + Installed(QStringLiteral("lib/libadspace.so.1"))),
             qPrintable(ldd.Output));
}

void TestInstall::installedCliStarts()
{
    const Run version =
        RunIn(Elsewhere.path(), Installed(QStringLiteral("bin/lexigrove-cli")), {QStringLiteral("--version")});
    QCOMPARE(version.ExitCode, 0);
    QVERIFY(version.Output.contains(QStringLiteral("lexigrove-cli 1.0")));
}

void TestInstall::usageOfTheProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "[FILE.wsp]";
    QTest::newRow("two files") << QStringList{"a.wsp", "b.wsp"} << 2 << "lexigrove: One puzzle at a time, not 2.";
    QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << "lexigrove: Unknown option 'colour'.";
    // Qt takes its own options before "--" only: after it they are file names.
    QTest::newRow("a Qt option before --") << QStringList{"-reverse", "--help"} << 0 << "[FILE.wsp]";
    QTest::newRow("a Qt option after --")
        << QStringList{"--", "-platform", "nosuch"} << 2 << "lexigrove: One puzzle at a time, not 2.";
}

// A usage error ends the program before it opens its window.
void TestInstall::usageOfTheProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    const Run run = RunIn(Elsewhere.path(), Installed(QStringLiteral("bin/lexigrove")), arguments);
    QCOMPARE(run.ExitCode, exitCode);
    QVERIFY2(run.Output.contains(output), qPrintable(run.Output));
}

void TestInstall::desktopEntryOpensPuzzleFiles()
{
#ifdef Q_OS_WIN
    QSKIP("Desktop entries belong to freedesktop desktops; the Windows installer registers .wsp files itself.");
#endif
    const QString entry = Installed(QStringLiteral("share/applications/lexigrove.desktop"));
    const Run validate = RunIn(Elsewhere.path(), QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY2(validate.ExitCode == 0 && validate.Output.isEmpty(), qPrintable(validate.Output));
    const QStringList lines = QString::fromUtf8(ReadFile(entry)).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("Exec=lexigrove %f")));
    QVERIFY(lines.contains(QStringLiteral("MimeType=application/x-lexigrove-puzzle;")));
}

void TestInstall::puzzleFilesHaveTheirMimeType()
{
#ifdef Q_OS_WIN
    QSKIP("The shared MIME database belongs to freedesktop desktops.");
#endif
    // The database as the package's trigger builds it on a user's machine.
    const QString mime = Installed(QStringLiteral("share/mime"));
    const Run update = RunIn(Elsewhere.path(), QStringLiteral("update-mime-database"), {mime});
    QVERIFY2(update.ExitCode == 0 && !update.Output.contains(QStringLiteral("rror")), qPrintable(update.Output));
    QVERIFY(QString::fromUtf8(ReadFile(mime + QStringLiteral("/globs2")))
                .split(QLatin1Char('\n'))
                .contains(QStringLiteral("50:application/x-lexigrove-puzzle:*.wsp")));
    QVERIFY(QString::fromUtf8(ReadFile(mime + QStringLiteral("/magic"))).contains(QStringLiteral("Lexigrove\r\n")));
    QVERIFY(QFileInfo::exists(mime + QStringLiteral("/application/x-lexigrove-puzzle.xml")));
}

// Opening a .wsp file from the desktop starts the installed program on it:
// the MIME type leads to the desktop entry, which passes the file.
void TestInstall::desktopOpensAPuzzleInTheProgram()
{
    if (qgetenv("QT_QPA_PLATFORM") != "xcb")
        QSKIP("Needs an X server of its own with a window manager: tst_install_x11 runs it.");
#ifndef Q_OS_WIN
    for (const char* tool : {"update-mime-database", "update-desktop-database"}) {
        const QString folder = Installed(QLatin1String(tool) == QLatin1String("update-mime-database")
                                             ? QStringLiteral("share/mime")
                                             : QStringLiteral("share/applications"));
        QCOMPARE(RunIn(Elsewhere.path(), QLatin1String(tool), {folder}).ExitCode, 0);
    }
    QTemporaryDir home; // no settings of the user's desktop choose another program
    QVERIFY(home.isValid());
    const QString puzzle = home.filePath(QStringLiteral("animals.wsp"));
    QVERIFY(QFile::copy(QStringLiteral(LEXIGROVE_SOURCE_DIR "/tests/app/data/animals.wsp"), puzzle));

    const QProcessEnvironment display = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment environment = display;
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), Installed(QStringLiteral("share")));
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
        environment.insert(QLatin1String(variable), home.path());
    environment.insert(QStringLiteral("PATH"),
                       Installed(QStringLiteral("bin")) + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    // The program outlives gio: its output goes to a file, not to a pipe that closes.
    QProcess open;
    open.setProcessEnvironment(environment);
    open.setWorkingDirectory(home.path());
    open.setProcessChannelMode(QProcess::MergedChannels);
    const QString log = home.filePath(QStringLiteral("output.txt"));
    open.setStandardOutputFile(log);
    open.start(QStringLiteral("gio"), {QStringLiteral("open"), puzzle});
    QVERIFY(open.waitForFinished(-1));
    QVERIFY2(open.exitCode() == 0, ReadFile(log).constData());

    // The window of the opened puzzle, and the program behind it.
    const auto xdotool = [&](const QStringList& Arguments) {
        const Run run = RunIn(home.path(), QStringLiteral("xdotool"), Arguments, display);
        return run.ExitCode == 0 ? run.Output.trimmed() : QString();
    };
    const QString caption = QStringLiteral("^Lexigrove Free 1\\.0 - DESIGN Mode - animals\\.wsp$");
    QString window;
    QTRY_VERIFY2_WITH_TIMEOUT(
        !(window = xdotool({QStringLiteral("search"), QStringLiteral("--name"), caption})).isEmpty(),
        ReadFile(log).constData(), 30000);
    const QString pid = xdotool({QStringLiteral("getwindowpid"), window});
    const QString program = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath();
    QCOMPARE(RunIn(home.path(), QStringLiteral("kill"), {pid}).ExitCode, 0);
    QCOMPARE(program, QFileInfo(Installed(QStringLiteral("bin/lexigrove"))).canonicalFilePath());
#endif
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
