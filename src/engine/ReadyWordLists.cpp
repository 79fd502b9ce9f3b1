#include "ReadyWordLists.h"

#include "WordListFile.h"
#include "WordRules.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace ReadyWordLists {

namespace {

    // Built in by the engine's CMakeLists as :/wordlists/LANGUAGE/NAME.txt.
    const QString Root = QStringLiteral(":/wordlists");

    std::optional<QByteArray> ReadResource(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

    int CountWords(const QByteArray& bytes)
    {
        int count = 0;
        WordListFile::ForEachLine(bytes, [&count](QByteArrayView line) {
            if (!line.trimmed().isEmpty())
                ++count;
        });
        return count;
    }

    QList<QFileInfo> ListFiles()
    {
        QList<QFileInfo> files;
        QDirIterator it(Root, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QFileInfo(it.next()));
        std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
            return std::pair(a.dir().dirName(), a.completeBaseName())
                   < std::pair(b.dir().dirName(), b.completeBaseName());
        });
        return files;
    }

} // namespace

QList<Entry> All()
{
    QList<Entry> entries;
    for (const QFileInfo& file : ListFiles())
        entries.append({file.completeBaseName(), file.dir().dirName(),
                        CountWords(ReadResource(file.absoluteFilePath()).value_or(QByteArray()))});
    return entries;
}

std::optional<QByteArray> Bytes(const QString& Name)
{
    for (const QFileInfo& file : ListFiles()) {
        if (file.completeBaseName() == Name)
            return ReadResource(file.absoluteFilePath());
    }
    return std::nullopt;
}

QString TitleOf(const QString& Name)
{
    return WordRules::ToCapitals(QString(Name).replace(QLatin1Char('-'), QLatin1Char(' ')));
}

} // namespace ReadyWordLists
