// The one writer and reader of outside files: what each kind of target gets
// under each caller's policy, the permissions a written file ends with, and the
// limit on what is read.
#include "FileBytes.h"
#include "SafeFile.h"
#include "SystemFaults.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace SystemFaults;
using SafeFile::FileKinds;

namespace {

enum class Target { Missing, Regular, LinkToRegular, DanglingLink, Folder, Fifo, NullDevice };

// Where a link in a shared folder leads a write.
enum class SharedLink { ToAFile, ToAFolderOnTheWay, ToNoFileYet, ToADevice };

// Who owns a shared folder or a link in it: the user that writes, or another.
enum class Owner { Writer, Other };

const QByteArray OldContent = "old content\r\n";
const QByteArray NewContent = "new content, longer than the old\r\n";

} // namespace

class TestSafeFile : public QObject
{
    Q_OBJECT

private:
    std::optional<QTemporaryDir> Folder;
    QString PathOf(const QString& name) const { return Folder->filePath(name); }

private slots:
    void init()
    {
        Folder.emplace();
        QVERIFY(Folder->isValid());
    }

    void writesEachKindOfTarget_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<FileKinds>("kinds");
        QTest::addColumn<QString>("reason"); // empty: written

        for (const auto& [name, kinds] :
             {std::pair{"window", FileKinds::RegularOnly}, std::pair{"command", FileKinds::Any}}) {
            const bool command = kinds == FileKinds::Any;
            QTest::addRow("%s, new file", name) << Target::Missing << kinds << QString();
            QTest::addRow("%s, old file", name) << Target::Regular << kinds << QString();
            QTest::addRow("%s, link to a file", name) << Target::LinkToRegular << kinds << QString();
            QTest::addRow("%s, link to no file yet", name) << Target::DanglingLink << kinds << QString();
            QTest::addRow("%s, folder", name) << Target::Folder << kinds << "Is a directory";
            QTest::addRow("%s, FIFO", name) << Target::Fifo << kinds << (command ? QString() : "Not a regular file");
            QTest::addRow("%s, null device node", name)
                << Target::NullDevice << kinds << (command ? QString() : "Not a regular file");
        }
    }

    void writesEachKindOfTarget()
    {
        QFETCH(Target, target);
        QFETCH(FileKinds, kinds);
        QFETCH(QString, reason);
        const QString path = PathOf("out.wsp");
        const QString linked = PathOf("linked.wsp");
#ifdef Q_OS_UNIX
        int fifoReader = -1;
#endif
        switch (target) {
        case Target::Missing:
            break;
        case Target::Regular:
            QVERIFY(WriteFile(path, OldContent));
            break;
        case Target::LinkToRegular:
        case Target::DanglingLink:
#ifdef Q_OS_WIN
            QSKIP("QFile::link makes a shortcut on Windows, which the file system does not follow");
#endif
            if (target == Target::LinkToRegular)
                QVERIFY(WriteFile(linked, OldContent));
            QVERIFY(QFile::link(linked, path));
            break;
        case Target::Folder:
            QVERIFY(QDir().mkpath(path));
            break;
        case Target::Fifo:
#ifdef Q_OS_UNIX
            QVERIFY(MakeFifo(path));
            // A reader is there before the writer comes, as a pipe's would be.
            fifoReader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(fifoReader >= 0);
#else
            QSKIP("Windows has no FIFOs in its folders");
#endif
            break;
        case Target::NullDevice:
#ifdef Q_OS_WIN
            QSKIP("Windows has no device nodes in its folders");
#endif
            if (!MakeNullDevice(path))
                LEXIGROVE_SKIP_OR_FAIL_UNDER_CI("making a device node is not permitted here");
            break;
        }
        const QStringList entriesBefore = Entries(Folder->path());

        const SafeFile::Result result = SafeFile::Write(path, NewContent, kinds);

        QCOMPARE(result.Ok, reason.isEmpty());
        QVERIFY2(result.Reason.contains(reason), qPrintable(result.Reason));
        const QStringList entriesAfter = Entries(Folder->path());
        switch (target) {
        case Target::Missing:
            QCOMPARE(ReadFile(path), NewContent);
            QCOMPARE(entriesAfter, QStringList{"out.wsp"});
            break;
        case Target::Regular:
            QCOMPARE(ReadFile(path), NewContent);
            QCOMPARE(entriesAfter, entriesBefore);
            break;
        case Target::LinkToRegular:
        case Target::DanglingLink:
            // The link stays a link, now to the new file.
            QVERIFY(QFileInfo(path).isSymLink());
            QCOMPARE(ReadFile(linked), NewContent);
            QCOMPARE(entriesAfter, (QStringList{"linked.wsp", "out.wsp"}));
            break;
        case Target::Folder:
            QVERIFY(QFileInfo(path).isDir());
            QCOMPARE(Entries(path), QStringList());
            QCOMPARE(entriesAfter, entriesBefore);
            break;
        case Target::Fifo:
#ifdef Q_OS_UNIX
        {
            QByteArray received(256, '\0');
            const ssize_t count = ::read(fifoReader, received.data(), received.size());
            ::close(fifoReader);
            received.resize(qMax<ssize_t>(count, 0));
            QCOMPARE(received, reason.isEmpty() ? NewContent : QByteArray());
        }
#endif
            QCOMPARE(KindOf(path), NodeKind::Fifo);
            QCOMPARE(entriesAfter, entriesBefore);
            break;
        case Target::NullDevice:
            QCOMPARE(KindOf(path), NodeKind::CharacterDevice);
            QCOMPARE(entriesAfter, entriesBefore);
            break;
        }
    }

    // A new file gets what any new file gets in that folder (the umask's say,
    // not a temporary file's 0600); a replaced file keeps its own.
    void permissionsOfNewAndReplacedFiles_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("oldMode"); // 0: no old file
        QTest::addColumn<int>("mode");
        QTest::newRow("new, umask 022") << 022 << 0 << 0644;
        QTest::newRow("new, umask 027") << 027 << 0 << 0640;
        QTest::newRow("replacing 0604, umask 022") << 022 << 0604 << 0604;
    }

    void permissionsOfNewAndReplacedFiles()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows files have no POSIX permission bits");
#else
        QFETCH(int, mask);
        QFETCH(int, oldMode);
        QFETCH(int, mode);
        const QByteArray path = QFile::encodeName(PathOf("out.wsp"));
        if (oldMode) {
            QVERIFY(WriteFile(path, OldContent));
            QCOMPARE(::chmod(path.constData(), static_cast<mode_t>(oldMode)), 0);
        }
        const mode_t saved = ::umask(static_cast<mode_t>(mask));
        const bool written = SafeFile::Write(path, NewContent, FileKinds::RegularOnly).Ok;
        ::umask(saved);
        QVERIFY(written);
        struct stat status {
        };
        QCOMPARE(::stat(path.constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 07777), mode);
#endif
    }

    // A name may be as long as the folder allows, whatever the temporary
    // file's name needs beyond it.
    void savesTheLongestNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("replacing");
        const QString ascii = QString(251, 'n') + ".wsp";            // 255 bytes
        const QString accented = QString(125, QChar(0xE9)) + ".wsp"; // 254 bytes in UTF-8
        const QString emoji = QString(125, 'n') + QString::fromUtf8("\U0001F600").repeated(31) + "!"; // 250 bytes
        QTest::newRow("230 bytes, new") << QString(226, 'n') + ".wsp" << false;
        QTest::newRow("231 bytes, new") << QString(227, 'n') + ".wsp" << false;
        QTest::newRow("255 bytes, new") << ascii << false;
        QTest::newRow("255 bytes, replaced") << ascii << true;
        QTest::newRow("254 bytes of two-byte characters, replaced") << accented << true;
        QTest::newRow("four-byte characters, replaced") << emoji << true;
    }

    void savesTheLongestNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, replacing);
        const QString path = PathOf(name);
        if (replacing)
            QVERIFY(WriteFile(path, OldContent));

        const SafeFile::Result result = SafeFile::Write(path, NewContent, FileKinds::RegularOnly);

        QVERIFY2(result.Ok, qPrintable(result.Reason));
        QCOMPARE(ReadFile(path), NewContent);
        QCOMPARE(Entries(Folder->path()), QStringList{name});
    }

    // In a sticky folder that anyone may write to, another user's link could
    // point at any file of the writer's: it is followed only when it belongs
    // to the writer or to the folder's owner, as Linux's protected_symlinks
    // has it, whether or not the system applies that rule itself.
    void followsALinkInASharedFolderOnlyWhenItIsSafe_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<Owner>("folderOwner");
        QTest::addColumn<Owner>("linkOwner");
        QTest::addColumn<SharedLink>("link");
        QTest::addColumn<bool>("followed");

        constexpr int Shared = 01777;
        QTest::newRow("another user's link") << Shared << Owner::Writer << Owner::Other << SharedLink::ToAFile << false;
        QTest::newRow("another user's link to no file yet")
            << Shared << Owner::Writer << Owner::Other << SharedLink::ToNoFileYet << false;
        QTest::newRow("another user's link to a folder on the way")
            << Shared << Owner::Writer << Owner::Other << SharedLink::ToAFolderOnTheWay << false;
        QTest::newRow("another user's link to a device")
            << Shared << Owner::Writer << Owner::Other << SharedLink::ToADevice << false;
        QTest::newRow("the writer's own link")
            << Shared << Owner::Writer << Owner::Writer << SharedLink::ToAFile << true;
        QTest::newRow("the folder owner's link")
            << Shared << Owner::Other << Owner::Other << SharedLink::ToAFile << true;
        QTest::newRow("another user's link, folder not sticky")
            << 0777 << Owner::Writer << Owner::Other << SharedLink::ToAFile << true;
        QTest::newRow("another user's link, sticky folder only its owner writes")
            << 01755 << Owner::Writer << Owner::Other << SharedLink::ToAFile << true;
    }

    void followsALinkInASharedFolderOnlyWhenItIsSafe()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows folders have no sticky bit");
#else
        QFETCH(int, folderMode);
        QFETCH(Owner, folderOwner);
        QFETCH(Owner, linkOwner);
        QFETCH(SharedLink, link);
        QFETCH(bool, followed);
        // Root can give a link to another user; nobody else can.
        const uid_t other = 65534;
        if ((folderOwner == Owner::Other || linkOwner == Owner::Other) && ::geteuid() != 0)
            LEXIGROVE_SKIP_OR_FAIL_UNDER_CI("giving a link to another user needs root");
        const auto uidOf = [&](Owner owner) { return owner == Owner::Other ? other : ::geteuid(); };

        const QString privateFolder = PathOf("private");
        QVERIFY(QDir().mkpath(privateFolder));
        QVERIFY(QFile::setPermissions(privateFolder,
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QString secret = PathOf("private/secret.wsp");
        QVERIFY(WriteFile(secret, OldContent));
        const QString sharedFolder = PathOf("shared");
        QVERIFY(QDir().mkpath(sharedFolder));
        const QByteArray shared = QFile::encodeName(sharedFolder);
        QCOMPARE(::chmod(shared.constData(), static_cast<mode_t>(folderMode)), 0);
        QCOMPARE(::chown(shared.constData(), uidOf(folderOwner), static_cast<gid_t>(-1)), 0);

        QString linkPath = PathOf("shared/report.wsp");
        QString written = linkPath;
        QString reached = secret; // where a followed link leads the write
        switch (link) {
        case SharedLink::ToAFile:
            QVERIFY(QFile::link(secret, linkPath));
            break;
        case SharedLink::ToNoFileYet:
            reached = PathOf("private/new.wsp");
            QVERIFY(QFile::link(reached, linkPath));
            break;
        case SharedLink::ToAFolderOnTheWay:
            linkPath = PathOf("shared/folder");
            written = linkPath + "/secret.wsp";
            QVERIFY(QFile::link(privateFolder, linkPath));
            break;
        case SharedLink::ToADevice:
            reached = "/dev/null";
            QVERIFY(QFile::link(reached, linkPath));
            break;
        }
        QCOMPARE(::lchown(QFile::encodeName(linkPath).constData(), uidOf(linkOwner), static_cast<gid_t>(-1)), 0);
        const QStringList privateBefore = Entries(privateFolder);

        const SafeFile::Result result = SafeFile::Write(written, NewContent, FileKinds::Any);

        QCOMPARE(result.Ok, followed);
        QVERIFY(QFileInfo(linkPath).isSymLink());
        QCOMPARE(ReadFile(secret), followed && reached == secret ? NewContent : OldContent);
        QCOMPARE(Entries(sharedFolder).size(), 1);
        if (followed) {
            if (link != SharedLink::ToADevice)
                QCOMPARE(ReadFile(reached), NewContent);
            return;
        }
        QCOMPARE(result.Reason, "Not following the symbolic link " + QFileInfo(sharedFolder).canonicalFilePath() + "/"
                                    + QFileInfo(linkPath).fileName()
                                    + ": it belongs to another user in a sticky world-writable folder");
        QCOMPARE(Entries(privateFolder), privateBefore);
#endif
    }

    void readsWithALimit_data()
    {
        QTest::addColumn<QString>("source"); // a file name, or "file" / "FIFO" / "folder" made here
        QTest::addColumn<FileKinds>("kinds");
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<QString>("reason"); // empty: read whole

        const qint64 limit = 1024 * 1024;
        QTest::newRow("file at the limit") << "file" << FileKinds::Any << limit << QString();
        QTest::newRow("file past the limit")
            << "file" << FileKinds::Any << limit + 1 << "Larger than 1 MiB, the most that is read from one input";
        QTest::newRow("endless device") << "/dev/zero" << FileKinds::Any << qint64(0)
                                        << "Larger than 1 MiB, the most that is read from one input";
        QTest::newRow("device for the window")
            << "/dev/zero" << FileKinds::RegularOnly << qint64(0) << "Not a regular file";
        QTest::newRow("FIFO for the window") << "FIFO" << FileKinds::RegularOnly << qint64(0) << "Not a regular file";
        QTest::newRow("folder") << "folder" << FileKinds::Any << qint64(0) << "Is a directory";
        QTest::newRow("missing file") << "missing" << FileKinds::Any << qint64(0) << "the system's reason";
    }

    void readsWithALimit()
    {
        QFETCH(QString, source);
        QFETCH(FileKinds, kinds);
        QFETCH(qint64, fileSize);
        QFETCH(QString, reason);
        QString path = source;
        if (source == "file") {
            path = PathOf("list.txt");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(fileSize));
        } else if (source == "FIFO") {
#ifdef Q_OS_WIN
            QSKIP("Windows has no FIFOs in its folders");
#endif
            path = PathOf("pipe.txt");
            QVERIFY(MakeFifo(path));
        } else if (source == "folder") {
            path = PathOf(source);
            QVERIFY(QDir().mkpath(path));
        } else if (source == "missing") {
            path = PathOf(source);
            QFile probe(path);
            QVERIFY(!probe.open(QIODevice::ReadOnly));
            reason = probe.errorString(); // "No such file or directory", or Windows' words for it
        } else if (!QFile::exists(path)) {
            QSKIP("this system has no /dev/zero");
        }

        const SafeFile::Result result = SafeFile::Read(path, kinds, 1024 * 1024);

        QCOMPARE(result.Ok, reason.isEmpty());
        QVERIFY2(result.Reason.contains(reason), qPrintable(result.Reason));
        QCOMPARE(qint64(result.Bytes.size()), reason.isEmpty() ? fileSize : 0);
    }

    // The system reads a name up to its first NUL, so a name holding one (a
    // puzzle's title proposed as an export's name, say) is refused, never
    // taken for the file that its first part names.
    void refusesANameHoldingNul()
    {
        QVERIFY(WriteFile(PathOf("a"), OldContent));
        const QString name = PathOf("a") + QChar::Null + QStringLiteral("b.wsp");
        const QString reason = QStringLiteral("A file name cannot hold a NUL character");

        const SafeFile::Result written = SafeFile::Write(name, NewContent, FileKinds::Any);
        const SafeFile::Result read = SafeFile::Read(name, FileKinds::Any, SafeFile::InputLimit);
        const SafeFile::Result made = SafeFile::MakeFolder(name);

        for (const SafeFile::Result& result : {written, read, made}) {
            QVERIFY(!result.Ok);
            QCOMPARE(result.Reason, reason);
            QVERIFY(result.Bytes.isEmpty());
        }
        QCOMPARE(ReadFile(PathOf("a")), OldContent);
        QCOMPARE(Entries(Folder->path()), QStringList{"a"});
    }
};

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
