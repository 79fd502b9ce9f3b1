#include "SafeFile.h"

#include "SystemFileName.h"
#include "WriteTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SafeFile {

namespace {

    const QString IsAFolder = QStringLiteral("Is a directory");
    const QString NotARegularFile = QStringLiteral("Not a regular file");
    const QString NulInName = QStringLiteral("A file name cannot hold a NUL character");

    Result Failure(QString reason)
    {
        return {false, std::move(reason), {}};
    }

    Result Success(QByteArray bytes = {})
    {
        return {true, {}, std::move(bytes)};
    }

    // The system's reason for the last failed call (errno, or Windows' last error).
    QString SystemReason()
    {
        return qt_error_string();
    }

    // The system reads a name up to its first NUL: a name holding one would
    // name another file.
    bool Nameable(const QString& FileName)
    {
        return !FileName.contains(QChar::Null);
    }

#ifdef Q_OS_WIN
    // The owner's, group's and others' permissions.
    using Permissions = QFileDevice::Permissions;
#else
    using Permissions = mode_t;

    // The bytes the system names FileName by, which need not be UTF-8.
    QByteArray Native(const QString& FileName)
    {
        return SystemFileName::Encode(FileName);
    }
#endif

    // What a name leads to, links followed, as opening it would find it: the
    // system's own links (/dev/stdout) lead to what no path names.
    struct Node {
        bool Exists = false;
        bool IsFolder = false;
        bool IsRegular = false;
        Permissions Mode{};
    };

    Node NodeAt(const QString& FileName)
    {
#ifdef Q_OS_WIN
        const QFileInfo info(FileName);
        // The User flags say what this process may do, not what the file allows.
        return {info.exists(), info.isDir(), info.isFile(),
                info.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser)};
#else
        struct stat status {
        };
        if (::stat(Native(FileName).constData(), &status) != 0)
            return {};
        return {true, S_ISDIR(status.st_mode), S_ISREG(status.st_mode), static_cast<mode_t>(status.st_mode & 0777)};
#endif
    }

    // Whether anything has the name, a link to nothing included.
    bool NameTaken(const QString& FileName)
    {
#ifdef Q_OS_WIN
        const QFileInfo info(FileName);
        return info.exists() || info.isSymLink();
#else
        struct stat status {
        };
        return ::lstat(Native(FileName).constData(), &status) == 0;
#endif
    }

    enum class Access : std::uint8_t {
        Read,
        Create,    // a new file, never one that is there
        Overwrite, // a file that is there, emptied first
    };

    Result Open(QFile& File, const QString& FileName, Access How)
    {
        const QIODevice::OpenMode mode = How == Access::Read ? QIODevice::ReadOnly : QIODevice::WriteOnly;
#ifdef Q_OS_WIN
        File.setFileName(FileName);
        const QIODevice::OpenMode existence = How == Access::Create      ? QIODevice::NewOnly
                                              : How == Access::Overwrite ? QIODevice::ExistingOnly
                                                                         : QIODevice::NotOpen;
        return File.open(mode | existence | QIODevice::Unbuffered) ? Success() : Failure(File.errorString());
#else
        const int flags = How == Access::Read     ? O_RDONLY
                          : How == Access::Create ? O_WRONLY | O_CREAT | O_EXCL
                                                  : O_WRONLY | O_TRUNC;
        const int descriptor = ::open(Native(FileName).constData(), flags | O_CLOEXEC, 0666);
        if (descriptor < 0)
            return Failure(SystemReason());
        if (!File.open(descriptor, mode | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(descriptor);
            return Failure(File.errorString());
        }
        return Success();
#endif
    }

    bool RemoveFile(const QString& FileName)
    {
#ifdef Q_OS_WIN
        return QFile::remove(FileName);
#else
        return ::unlink(Native(FileName).constData()) == 0;
#endif
    }

    Result SetPermissions(QFile& File, Permissions Mode)
    {
#ifdef Q_OS_WIN
        return File.setPermissions(Mode) ? Success() : Failure(File.errorString());
#else
        return ::fchmod(File.handle(), Mode) == 0 ? Success() : Failure(SystemReason());
#endif
    }

    Result WriteAll(QFile& file, QByteArrayView content)
    {
        qsizetype written = 0;
        while (written < content.size()) {
            // A short count is followed by another write, which then fails with the reason.
            const qint64 count = file.write(content.data() + written, content.size() - written);
            if (count <= 0)
                return Failure(file.errorString());
            written += count;
        }
        return Success();
    }

    Result Close(QFile& file)
    {
        file.close();
        return file.error() == QFileDevice::NoError ? Success() : Failure(file.errorString());
    }

    bool SyncToDisk(QFile& file)
    {
#if defined(Q_OS_WIN)
        return ::_commit(file.handle()) == 0;
#elif defined(Q_OS_LINUX)
        return ::fdatasync(file.handle()) == 0;
#else
        return ::fsync(file.handle()) == 0;
#endif
    }

#ifdef Q_OS_WIN
    // The long form of a path, "\\?\C:\..." or "\\?\UNC\server\...", which
    // Windows takes past MAX_PATH (260 characters), as QFile does: a long name
    // in a deep folder passes that.
    QString LongPath(const QString& Path)
    {
        const QString native = QDir::toNativeSeparators(QFileInfo(Path).absoluteFilePath());
        return native.startsWith(QLatin1String("\\\\")) ? QLatin1String("\\\\?\\UNC\\") + native.mid(2)
                                                        : QLatin1String("\\\\?\\") + native;
    }
#endif

    // Renames From over To in one step: To is either the old file or the new one.
    bool ReplaceFile(const QString& From, const QString& To)
    {
#ifdef Q_OS_WIN
        return ::MoveFileExW(reinterpret_cast<const wchar_t*>(LongPath(From).utf16()),
                             reinterpret_cast<const wchar_t*>(LongPath(To).utf16()),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               != 0;
#else
        return std::rename(Native(From).constData(), Native(To).constData()) == 0;
#endif
    }

    // The longest name a folder holds: NAME_MAX on Linux, macOS and the BSDs,
    // in bytes; on Windows, in UTF-16 units. A name measured in UTF-8 bytes fits
    // both (no character takes fewer bytes than UTF-16 units), and also the
    // folders that Windows programs reach on a file system that counts bytes.
    constexpr qsizetype MaxNameLength = 255;

    qsizetype NameLength(const QString& Name)
    {
        return SystemFileName::Encode(Name).size();
    }

    // A name for a new file beside Target until it replaces it,
    // "NAME.lexigrove-unsaved-XXXXXX", with NAME cut short where the whole
    // would be longer than a folder allows, so that any name can be saved.
    QString TemporaryName(const QString& Target)
    {
        static constexpr char Characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        QString suffix = UnsavedMarker;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(Characters[QRandomGenerator::global()->bounded(int(sizeof Characters) - 1)]);
        const QString name = QFileInfo(Target).fileName();
        qsizetype kept = name.size();
        while (kept > 0 && NameLength(name.first(kept) + suffix) > MaxNameLength)
            kept -= kept >= 2 && name.at(kept - 2).isHighSurrogate() && name.at(kept - 1).isLowSurrogate() ? 2 : 1;
        return Target.chopped(name.size()) + name.first(kept) + suffix;
    }

    // Creates a new temporary file beside Target, open for writing, and names
    // it in Name; it gets the permissions of any new file in that folder.
    Result CreateTemporary(QFile& File, QString& Name, const QString& Target)
    {
        Result created;
        for (int attempt = 0; attempt < 100; ++attempt) {
            Name = TemporaryName(Target);
            created = Open(File, Name, Access::Create);
            if (created.Ok || !NameTaken(Name))
                break; // made, or the folder refuses: not a name taken by another save
        }
        return created;
    }

    // The bytes of Content in File, made durable on disk.
    Result WriteDurably(QFile& File, QByteArrayView Content)
    {
        if (Result written = WriteAll(File, Content); !written.Ok)
            return written;
        return SyncToDisk(File) ? Success() : Failure(SystemReason());
    }

    // The temporary file gets a name from the start, and a kill before the
    // rename leaves it behind.
    Result ReplaceThroughNamedFile(const QString& Target, QByteArrayView Content, std::optional<Permissions> Keep)
    {
        QFile file;
        QString name;
        if (Result created = CreateTemporary(file, name, Target); !created.Ok)
            return created;
        auto removeTemporary = qScopeGuard([&] {
            file.close();
            RemoveFile(name);
        });
        if (Keep) {
            if (Result kept = SetPermissions(file, *Keep); !kept.Ok)
                return kept;
        }
        if (Result written = WriteDurably(file, Content); !written.Ok)
            return written;
        if (Result closed = Close(file); !closed.Ok)
            return closed;
        if (!ReplaceFile(name, Target))
            return Failure(SystemReason());
        removeTemporary.dismiss();
        return Success();
    }

#ifdef O_TMPFILE
    // Gives the open file Self (its /proc/self/fd entry) the name Target. A
    // new file is linked under that name at once. Replacing a file needs a
    // rename, and a rename needs a name: the file is linked under the marked
    // temporary name and renamed over the target at once.
    Result NameUnnamedFile(const QByteArray& Self, const QString& Target, bool Replacing)
    {
        const auto linkAs = [&Self](const QString& Name) {
            return ::linkat(AT_FDCWD, Self.constData(), AT_FDCWD, Native(Name).constData(), AT_SYMLINK_FOLLOW) == 0;
        };
        if (!Replacing) {
            if (linkAs(Target))
                return Success();
            if (errno != EEXIST)
                return Failure(SystemReason());
            // A file came while this one was written: it is replaced as an old one is.
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString temporary = TemporaryName(Target);
            if (!linkAs(temporary)) {
                if (errno == EEXIST)
                    continue; // a name another save has
                return Failure(SystemReason());
            }
            if (ReplaceFile(temporary, Target))
                return Success();
            Result failed = Failure(SystemReason());
            RemoveFile(temporary);
            return failed;
        }
        return Failure(SystemReason());
    }

    // Linux makes the new file without a name (O_TMPFILE) and names it only
    // once it is whole and on disk, so a kill before then leaves nothing
    // behind; only a kill between naming it and the rename over an old file
    // leaves a temporary file. nullopt where the system cannot: the folder's
    // file system makes no unnamed files, or /proc, through which an open file
    // is linked, is missing.
    std::optional<Result> ReplaceThroughUnnamedFile(const QString& Target, QByteArrayView Content,
                                                    std::optional<Permissions> Keep)
    {
        if (::access("/proc/self/fd", X_OK) != 0)
            return std::nullopt;
        const int descriptor =
            ::open(Native(QFileInfo(Target).path()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
                return std::nullopt;
            return Failure(SystemReason());
        }
        QFile file;
        if (!file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(descriptor);
            return Failure(file.errorString());
        }
        if (Keep) {
            if (Result kept = SetPermissions(file, *Keep); !kept.Ok)
                return kept;
        }
        if (Result written = WriteDurably(file, Content); !written.Ok)
            return written;
        if (Result named = NameUnnamedFile("/proc/self/fd/" + QByteArray::number(descriptor), Target, Keep.has_value());
            !named.Ok)
            return named;
        return Close(file);
    }
#endif

    // Keep: the permissions of the file replaced; none for a new file.
    Result Replace(const QString& Target, QByteArrayView Content, std::optional<Permissions> Keep)
    {
#ifdef O_TMPFILE
        if (std::optional<Result> replaced = ReplaceThroughUnnamedFile(Target, Content, Keep))
            return *replaced;
#endif
        return ReplaceThroughNamedFile(Target, Content, Keep);
    }

    Result WriteThrough(const QString& FileName, QByteArrayView Content)
    {
        QFile file;
        if (Result opened = Open(file, FileName, Access::Overwrite); !opened.Ok)
            return opened;
        if (Result written = WriteAll(file, Content); !written.Ok)
            return written;
        return Close(file);
    }

    // Why an input longer than Limit bytes is refused.
    Result TooLarge(qint64 Limit)
    {
        constexpr qint64 MiB = 1024 * 1024;
        return Failure(Limit >= MiB && Limit % MiB == 0
                           ? QStringLiteral("Larger than %1 MiB, the most that is read from one input").arg(Limit / MiB)
                           : QStringLiteral("Larger than %1 bytes, the most that is read from one input").arg(Limit));
    }

    Result ReadAll(QFile& File, qint64 Limit)
    {
        if (!File.isSequential()) {
            if (File.size() > Limit)
                return TooLarge(Limit);
            QByteArray bytes = File.readAll();
            return File.error() == QFileDevice::NoError ? Success(std::move(bytes)) : Failure(File.errorString());
        }
        // A pipe or device: its size is known only at its end, if it has one.
        constexpr qsizetype Chunk = 64 * 1024;
        QByteArray bytes;
        for (;;) {
            const qsizetype start = bytes.size();
            bytes.resize(start + Chunk);
            const qint64 count = File.read(bytes.data() + start, Chunk);
            bytes.resize(start + qMax<qint64>(count, 0));
            if (File.error() != QFileDevice::NoError)
                return Failure(File.errorString());
            if (count <= 0)
                return Success(std::move(bytes));
            if (bytes.size() > Limit)
                return TooLarge(Limit);
        }
    }

} // namespace

Result MakeFolder(const QString& Path)
{
    if (!Nameable(Path))
        return Failure(NulInName);
    // QDir::mkpath says only whether it worked; the user needs to know why not.
    std::error_code error;
    std::filesystem::create_directories(SystemFileName::ToPath(SystemFileName::Absolute(Path)), error);
    return error ? Failure(QString::fromLocal8Bit(error.message())) : Success();
}

Result Write(const QString& FileName, QByteArrayView Content, FileKinds Kinds)
{
    if (!Nameable(FileName))
        return Failure(NulInName);
    const WriteTarget target = WriteTarget::Of(FileName);
    if (!target.Refusal.isEmpty())
        return Failure(target.Refusal);
    const Node node = NodeAt(FileName);
    if (node.IsFolder)
        return Failure(IsAFolder);
    if (node.Exists && !node.IsRegular)
        return Kinds == FileKinds::Any ? WriteThrough(FileName, Content) : Failure(NotARegularFile);
    return Replace(target.Path, Content, node.Exists ? std::optional(node.Mode) : std::nullopt);
}

Result WriteStandardOutput(QByteArrayView Content)
{
    // Whatever went through the C library's buffer goes first.
    std::fflush(stdout);
    QFile out;
    if (!out.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return Failure(out.errorString());
    return WriteAll(out, Content);
}

Result Read(const QString& FileName, FileKinds Kinds, qint64 Limit)
{
    if (!Nameable(FileName))
        return Failure(NulInName);
    const Node node = NodeAt(FileName);
    if (node.IsFolder)
        return Failure(IsAFolder);
    // Opening a FIFO waits for a writer, which may never come.
    if (Kinds == FileKinds::RegularOnly && node.Exists && !node.IsRegular)
        return Failure(NotARegularFile);
    QFile file;
    if (Result opened = Open(file, FileName, Access::Read); !opened.Ok)
        return opened;
    return ReadAll(file, Limit);
}

Result ReadStandardInput(qint64 Limit)
{
    QFile in;
    if (!in.open(fileno(stdin), QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return Failure(in.errorString());
    return ReadAll(in, Limit);
}

} // namespace SafeFile
