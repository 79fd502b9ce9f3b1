#include "WordListFile.h"

#include "SafeFile.h"
#include "TextReader.h"

namespace WordListFile {

bool ReadLines(const QString& FileName, const std::function<bool(const QString& Line)>& Take)
{
    const SafeFile::Result file = SafeFile::Read(FileName, SafeFile::FileKinds::RegularOnly, SafeFile::InputLimit);
    if (!file.Ok)
        return false;
    bool wanted = true;
    ForEachLine(file.Bytes, [&](QByteArrayView line) {
        if (wanted)
            wanted = Take(QString::fromLatin1(line));
    });
    return true;
}

void ForEachLine(QByteArrayView Data, const std::function<void(QByteArrayView Line)>& Take)
{
    const qsizetype end = Data.indexOf(TextReader::EndOfFile);
    const QByteArrayView text = Data.first(end < 0 ? Data.size() : end);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype stop = start;
        while (stop < text.size() && text[stop] != '\r' && text[stop] != '\n')
            ++stop;
        Take(text.sliced(start, stop - start));
        if (stop < text.size() && text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n')
            ++stop; // CR LF is one line end
        start = stop + 1;
    }
}

QByteArrayList SplitLines(const QByteArray& Data)
{
    QByteArrayList lines;
    ForEachLine(Data, [&lines](QByteArrayView line) { lines.append(line.toByteArray()); });
    return lines;
}

} // namespace WordListFile
