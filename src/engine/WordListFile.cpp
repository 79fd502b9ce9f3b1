#include "WordListFile.h"

#include "SafeFile.h"
#include "TextReader.h"

namespace WordListFile {

std::optional<QStringList> ReadLines(const QString& FileName)
{
    const SafeFile::Result file = SafeFile::Read(FileName, SafeFile::FileKinds::RegularOnly, SafeFile::Unlimited);
    if (!file.Ok)
        return std::nullopt;
    return SplitLines(file.Bytes);
}

QStringList SplitLines(const QByteArray& Data)
{
    QStringList lines;
    TextReader reader(Data);
    while (!reader.AtEnd())
        lines.append(QString::fromLatin1(reader.ReadLine()));
    return lines;
}

} // namespace WordListFile
