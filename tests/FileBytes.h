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
