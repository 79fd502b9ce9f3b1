#include "SafeFile.h"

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
        return std::rename(QFile::encodeName(From).constData(), QFile::encodeName(To).constData()) == 0;
#endif
    }

    // The longest name a folder holds: NAME_MAX on Linux, macOS and the BSDs,
    // in bytes; on Windows, in UTF-16 units. A name measured in UTF-8 bytes fits
    // both (no character takes fewer bytes than UTF-16 units), and also the
    // folders that Windows programs reach on a file system that counts bytes.
    constexpr qsizetype MaxNameLength = 255;

    qsizetype NameLength(const QString& Name)
    {
        return Name.toUtf8().size();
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
            kept -= kept >= 2 && name.at(kept - 1).isLowSurrogate() ? 2 : 1;
        return Target.chopped(name.size()) + name.first(kept) + suffix;
    }

    // Creates a new temporary file beside Target, open for writing; it gets the
    // permissions of any new file in that folder.
    bool CreateTemporary(QFile& File, const QString& Target)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString name = TemporaryName(Target);
            File.setFileName(name);
            if (File.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
                return true;
            const QFileInfo clash(name);
            if (!clash.exists() && !clash.isSymLink())
                return false; // the folder refuses, not a name taken by another save
        }
        return false;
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
    Result ReplaceThroughNamedFile(const QString& Target, QByteArrayView Content,
                                   std::optional<QFileDevice::Permissions> Keep)
    {
        QFile file;
        if (!CreateTemporary(file, Target))
            return Failure(file.errorString());
        auto removeTemporary = qScopeGuard([&] { file.remove(); });
        if (Keep && !file.setPermissions(*Keep))
            return Failure(file.errorString());
        if (Result written = WriteDurably(file, Content); !written.Ok)
            return written;
        if (Result closed = Close(file); !closed.Ok)
            return closed;
        if (!ReplaceFile(file.fileName(), Target))
            return Failure(SystemReason());
        removeTemporary.dismiss();
        return Success();
    }

#ifdef O_TMPFILE
    // The POSIX mode bits of Qt's owner, group and others' permissions, which
    // Qt keeps as one hexadecimal digit each.
    mode_t ModeOf(QFileDevice::Permissions Permissions)
    {
        const auto bits = static_cast<unsigned>(Permissions.toInt());
        return static_cast<mode_t>((bits >> 12 & 7) << 6 | (bits >> 4 & 7) << 3 | (bits & 7));
    }

    // Gives the open file Self (its /proc/self/fd entry) the name Target. A
    // new file is linked under that name at once. Replacing a file needs a
    // rename, and a rename needs a name: the file is linked under the marked
    // temporary name and renamed over the target at once.
    Result NameUnnamedFile(const QByteArray& Self, const QString& Target, bool Replacing)
    {
        const auto linkAs = [&Self](const QString& Name) {
            return ::linkat(AT_FDCWD, Self.constData(), AT_FDCWD, QFile::encodeName(Name).constData(),
                            AT_SYMLINK_FOLLOW)
                   == 0;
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
            QFile::remove(temporary);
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
                                                    std::optional<QFileDevice::Permissions> Keep)
    {
        if (::access("/proc/self/fd", X_OK) != 0)
            return std::nullopt;
        const int descriptor =
            ::open(QFile::encodeName(QFileInfo(Target).path()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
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
        if (Keep && ::fchmod(descriptor, ModeOf(*Keep)) != 0)
            return Failure(SystemReason());
        if (Result written = WriteDurably(file, Content); !written.Ok)
            return written;
        if (Result named = NameUnnamedFile("/proc/self/fd/" + QByteArray::number(descriptor), Target, Keep.has_value());
            !named.Ok)
            return named;
        return Close(file);
    }
#endif

    // Keep: the permissions of the file replaced; none for a new file.
    Result Replace(const QString& Target, QByteArrayView Content, std::optional<QFileDevice::Permissions> Keep)
    {
#ifdef O_TMPFILE
        if (std::optional<Result> replaced = ReplaceThroughUnnamedFile(Target, Content, Keep))
            return *replaced;
#endif
        return ReplaceThroughNamedFile(Target, Content, Keep);
    }

    Result WriteThrough(const QString& FileName, QByteArrayView Content)
    {
        QFile file(FileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered))
            return Failure(file.errorString());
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
    // QDir::mkpath says only whether it worked; the user needs to know why not.
    std::error_code error;
    std::filesystem::create_directories(QFileInfo(Path).filesystemAbsoluteFilePath(), error);
    return error ? Failure(QString::fromLocal8Bit(error.message())) : Success();
}

Result Write(const QString& FileName, QByteArrayView Content, FileKinds Kinds)
{
    const WriteTarget target = WriteTarget::Of(FileName);
    if (!target.Refusal.isEmpty())
        return Failure(target.Refusal);
    // The kind of what the name leads to, as opening it would find it: the
    // system's own links (/dev/stdout) lead to what no path names.
    const QFileInfo info(FileName);
    if (info.isDir())
        return Failure(IsAFolder);
    if (info.exists() && !info.isFile())
        return Kinds == FileKinds::Any ? WriteThrough(FileName, Content) : Failure(NotARegularFile);
    std::optional<QFileDevice::Permissions> keep;
    if (info.exists()) {
        // The owner's, group's and others' bits; the User flags say what this process may do.
        keep = info.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    }
    return Replace(target.Path, Content, keep);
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
    const QFileInfo info(FileName);
    if (info.isDir())
        return Failure(IsAFolder);
    // Opening a FIFO waits for a writer, which may never come.
    if (Kinds == FileKinds::RegularOnly && info.exists() && !info.isFile())
        return Failure(NotARegularFile);
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Failure(file.errorString());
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
