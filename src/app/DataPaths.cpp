#include "DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

DataPaths::DataPaths() : SearchFolders{QCoreApplication::applicationDirPath()}
{
#ifndef Q_OS_WIN
    SearchFolders << QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/lexigrove"));
#endif
}

DataPaths::DataPaths(QStringList SearchFolders) : SearchFolders(std::move(SearchFolders))
{
}

QString DataPaths::Find(const QString& RelativePath) const
{
    for (const QString& folder : SearchFolders) {
        const QString path = QDir(folder).absoluteFilePath(RelativePath);
        if (QFileInfo::exists(path))
            return QDir::cleanPath(path);
    }
    return {};
}
