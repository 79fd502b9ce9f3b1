// Installs the build folder into a temporary prefix with cmake --install and
// checks the layout, then starts the installed programs from other folders:
// lexigrove --check-data reports where the program finds its sounds, help
// and house ads, and starting at all shows that it finds its ad library.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int ExitCode = -1;
    QString Output;
};

// Runs Program with Arguments in Folder, without a display and without any
// library path of the build, and waits for it.
Run RunIn(const QString& Folder, const QString& Program, const QStringList& Arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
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

private:
    QString Installed(const QString& Path) const { return QDir(Prefix.path()).filePath(Path); }

    QTemporaryDir Prefix;
    QTemporaryDir Elsewhere; // a current directory without any of the program's data
};

void TestInstall::initTestCase()
{
    QVERIFY(Prefix.isValid() && Elsewhere.isValid());
    const Run install = RunIn(Elsewhere.path(), QStringLiteral(LEXIGROVE_CMAKE_COMMAND),
                              {QStringLiteral("--install"), QStringLiteral(LEXIGROVE_BUILD_DIR), QStringLiteral("--prefix"),
                               Prefix.path()});
    QVERIFY2(install.ExitCode == 0, qPrintable(install.Output));
}

void TestInstall::layoutHasEveryPart_data()
{
    QTest::addColumn<QString>("path");

    for (const char* path : {"bin/lexigrove", "bin/lexigrove-cli", "lib/libadspace.so.1", "share/lexigrove/Lexigrove.html",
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
    QTest::addColumn<bool>("soundsHere");

    QTest::newRow("from a folder without data") << false;
    QTest::newRow("Sounds/ of the current folder first") << true;
}

void TestInstall::installedProgramFindsItsData()
{
    QFETCH(bool, soundsHere);
    QTemporaryDir current;
    QVERIFY(current.isValid());
    if (soundsHere)
        QVERIFY(QDir(current.path()).mkdir(QStringLiteral("Sounds")));

    const Run check = RunIn(current.path(), Installed(QStringLiteral("bin/lexigrove")), {QStringLiteral("--check-data")});
    QVERIFY2(check.ExitCode == 0, qPrintable(check.Output));
    const QString data = QDir::cleanPath(Installed(QStringLiteral("share/lexigrove")));
    const QString sounds = soundsHere ? QDir(current.path()).filePath(QStringLiteral("Sounds")) : data + QStringLiteral("/Sounds");
    QCOMPARE(check.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("Sounds: ") + sounds, QStringLiteral("Help: ") + data + QStringLiteral("/Lexigrove.html"),
                          QStringLiteral("Ads: ") + data + QStringLiteral("/Ads")}));
}

void TestInstall::adLibraryLoadedFromPrefix()
{
    const Run ldd = RunIn(Elsewhere.path(), QStringLiteral("ldd"), {Installed(QStringLiteral("bin/lexigrove"))});
    QCOMPARE(ldd.ExitCode, 0);
    QVERIFY2(ldd.Output.contains(QStringLiteral("libadspace.so.1 => ") + Installed(QStringLiteral("bin/../lib/libadspace.so.1")))
                 || ldd.Output.contains(QStringLiteral("libadspace.so.1 => ") + Installed(QStringLiteral("lib/libadspace.so.1"))),
             qPrintable(ldd.Output));
}

void TestInstall::installedCliStarts()
{
    const Run version = RunIn(Elsewhere.path(), Installed(QStringLiteral("bin/lexigrove-cli")), {QStringLiteral("--version")});
    QCOMPARE(version.ExitCode, 0);
    QVERIFY(version.Output.contains(QStringLiteral("lexigrove-cli 1.0")));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
