#include "SafeFile.h"

#include "WriteTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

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

    // Renames From over To in one step: To is either the old file or the new one.
    bool ReplaceFile(const QString& From, const QString& To)
    {
#ifdef Q_OS_WIN
        return ::MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(From).utf16()),
                             reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(To).utf16()),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               != 0;
#else
        return std::rename(QFile::encodeName(From).constData(), QFile::encodeName(To).constData()) == 0;
#endif
    }

    // Creates a new temporary file beside Target, open for writing; it gets the
    // permissions of any new file in that folder.
    bool CreateTemporary(QFile& File, const QString& Target)
    {
        static constexpr char Characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            QString name = Target + UnsavedMarker;
            for (int i = 0; i < 6; ++i)
                name += QLatin1Char(Characters[QRandomGenerator::global()->bounded(int(sizeof Characters) - 1)]);
            File.setFileName(name);
            if (File.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
                return true;
            const QFileInfo clash(name);
            if (!clash.exists() && !clash.isSymLink())
                return false; // the folder refuses, not a name taken by another save
        }
        return false;
    }

    Result Replace(const QString& Target, QByteArrayView Content, std::optional<QFileDevice::Permissions> Keep)
    {
        QFile file;
        if (!CreateTemporary(file, Target))
            return Failure(file.errorString());
        auto removeTemporary = qScopeGuard([&] { file.remove(); });
        if (Keep && !file.setPermissions(*Keep))
            return Failure(file.errorString());
        if (Result written = WriteAll(file, Content); !written.Ok)
            return written;
        if (!SyncToDisk(file))
            return Failure(SystemReason());
        if (Result closed = Close(file); !closed.Ok)
            return closed;
        if (!ReplaceFile(file.fileName(), Target))
            return Failure(SystemReason());
        removeTemporary.dismiss();
        return Success();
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
