#pragma once

// What tests of the program's files need from the system: a small tmpfs to
// fill or make read-only, FIFOs and device nodes. Mounting and making device
// nodes needs root. Where a test cannot have them it skips with the reason,
// except under CI (CI set in the environment), which runs as root: there a
// skip would hide a test that must run, so it fails. On Windows, which has none
// of them, the tests skip with the reason.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

// Skips the test with Reason, or fails it under CI.
#define LEXIGROVE_SKIP_OR_FAIL_UNDER_CI(Reason)                                                                        \
    do {                                                                                                               \
        if (qEnvironmentVariableIsSet("CI"))                                                                           \
            QFAIL(QByteArray(Reason + QByteArrayLiteral(", and CI must run this test")).constData());                  \
        QSKIP(Reason);                                                                                                 \
    } while (false)

namespace SystemFaults {

inline bool Run(const QString& Program, const QStringList& Arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(Program, Arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A FIFO at Path; false where the system has none.
inline bool MakeFifo(const QString& Path)
{
#ifdef Q_OS_UNIX
    return ::mkfifo(QFile::encodeName(Path).constData(), 0600) == 0;
#else
    Q_UNUSED(Path);
    return false;
#endif
}

// A character device node at Path that is the system's null device (as
// /dev/null is); false without the right to make one.
inline bool MakeNullDevice(const QString& Path)
{
#ifdef Q_OS_UNIX
    return ::mknod(QFile::encodeName(Path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
#else
    Q_UNUSED(Path);
    return false;
#endif
}

// Whether Path is a character device, a FIFO or neither.
enum class NodeKind { Other, CharacterDevice, Fifo };
inline NodeKind KindOf(const QString& Path)
{
#ifdef Q_OS_UNIX
    struct stat status {
    };
    if (::lstat(QFile::encodeName(Path).constData(), &status) != 0)
        return NodeKind::Other;
    if (S_ISCHR(status.st_mode))
        return NodeKind::CharacterDevice;
    if (S_ISFIFO(status.st_mode))
        return NodeKind::Fifo;
#else
    Q_UNUSED(Path);
#endif
    return NodeKind::Other;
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

// Every entry of a folder, hidden ones too, by name.
inline QStringList Entries(const QString& Folder)
{
    return QDir(Folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace SystemFaults
