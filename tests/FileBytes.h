#pragma once

// The bytes of the files a test gives the program and gets back from it.
#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of a file, or "<unreadable>" when it cannot be read, so that a
// missing file never passes for an empty one.
inline QByteArray ReadFile(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Whether Path now holds exactly Contents.
inline bool WriteFile(const QString& Path, const QByteArray& Contents)
{
    QFile file(Path);
    return file.open(QIODevice::WriteOnly) && file.write(Contents) == Contents.size();
}

#ifdef Q_OS_UNIX
#include <QByteArrayList>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <dirent.h>
#include <ftw.h>

// Files named by their bytes, which need not be UTF-8: Qt would name another
// file, with U+FFFD for each byte that is not.

// The bytes of the file at Path, or "<unreadable>".
inline QByteArray ReadFileAt(const QByteArray& Path)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(Path.constData(), "rb"), &std::fclose);
    if (!file)
        return QByteArray("<unreadable>");
    QByteArray bytes;
    char buffer[4096];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get()))
        bytes.append(buffer, qsizetype(count));
    return bytes;
}

// Whether the file at Path now holds exactly Contents.
inline bool WriteFileAt(const QByteArray& Path, const QByteArray& Contents)
{
    FILE* file = std::fopen(Path.constData(), "wb");
    if (!file)
        return false;
    const bool written =
        std::fwrite(Contents.constData(), 1, std::size_t(Contents.size()), file) == std::size_t(Contents.size());
    return std::fclose(file) == 0 && written;
}

// The names in Folder, sorted, without "." and "..".
inline QByteArrayList EntriesAt(const QByteArray& Folder)
{
    QByteArrayList names;
    if (DIR* folder = ::opendir(Folder.constData())) {
        while (const dirent* entry = ::readdir(folder)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(folder);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Removes Path and everything in it; QTemporaryDir cannot remove what Qt cannot name.
inline bool RemoveTreeAt(const QByteArray& Path)
{
    const auto remove = [](const char* Name, const struct stat*, int, FTW*) { return std::remove(Name); };
    return ::nftw(Path.constData(), remove, 16, FTW_DEPTH | FTW_PHYS) == 0;
}
#endif
