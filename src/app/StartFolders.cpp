#include "StartFolders.h"

#include <QDir>
#include <QFileInfo>

StartFolders::StartFolders(const QString& ProgramFolder, const QString& Documents)
{
    const QString puzzles = QDir(ProgramFolder).filePath(QStringLiteral("Puzzles"));
    First = QFileInfo(puzzles).isDir() ? puzzles : Documents;
}

QString StartFolders::StartIn(Dialog Which) const
{
    const QString& last = Last[static_cast<std::size_t>(Which)];
    return last.isEmpty() ? First : last;
}

void StartFolders::Chosen(Dialog Which, const QString& FileName)
{
    Last[static_cast<std::size_t>(Which)] = QFileInfo(FileName).absolutePath();
}
