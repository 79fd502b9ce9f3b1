#include "WordListFile.h"

#include "TextReader.h"

#include <QFile>

namespace WordListFile {

std::optional<QStringList> ReadLines(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;

    QStringList lines;
    TextReader reader(data);
    while (!reader.AtEnd())
        lines.append(QString::fromLatin1(reader.ReadLine()));
    return lines;
}

} // namespace WordListFile
