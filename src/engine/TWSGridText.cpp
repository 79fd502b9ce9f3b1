#include "TWSGrid.h"

#include "BusyReport.h"
#include "Graphemes.h"
#include "SafeFile.h"

#include <QByteArray>
#include <QStringList>

namespace {

void AppendLine(QByteArray& text, const QByteArray& line)
{
    text += line;
    text += "\r\n";
}

} // namespace

// The whole file is written to a temporary file and renamed over the target
// only when complete, so a failed export never leaves a half file in place of
// an old one.
bool TWSGrid::ExportToText(const QString& FileName) const
{
    const BusyReport busy(OnBusy);
    return SafeFile::Write(FileName, TextExportBytes(), SafeFile::FileKinds::RegularOnly).Ok;
}

// The title with its underline, the letter grid with an empty line between
// rows, and the placed words.
QByteArray TWSGrid::TextExportBytes() const
{
    QByteArray text;
    if (!Title.isEmpty()) {
        AppendLine(text, Title.toUtf8());
        AppendLine(text, QByteArray(Graphemes::Count(Title), '-'));
        AppendLine(text, {});
    }
    for (int row = 0; row < GridHeight; ++row) {
        QByteArray line;
        for (int col = 0; col < GridWidth; ++col) {
            if (col > 0)
                line += ' ';
            // A cell without a letter holds 0; a space keeps the file plain text.
            const char code = Letters[col][row];
            if (static_cast<unsigned char>(code) < CellAlphabet::FirstExtraCode)
                line += code != 0 ? code : ' ';
            else if (const QString letter = Alphabet.Letter(code); !letter.isEmpty())
                line += letter.toUtf8();
            else
                line += ' ';
        }
        AppendLine(text, line);
        if (row < GridHeight - 1)
            AppendLine(text, {});
    }
    AppendLine(text, {});
    for (const QString& word : PlacedWords.Items())
        AppendLine(text, word.toUtf8());
    return text;
}

QByteArray TWSGrid::CsvExportBytes() const
{
    // Letters and digits need no quoting; the lines end as the text export's do.
    QByteArray text;
    for (int row = 0; row < GridHeight; ++row) {
        QStringList cells;
        for (int col = 0; col < GridWidth; ++col)
            cells.append(ShownLetter(col, row));
        AppendLine(text, cells.join(QLatin1Char(',')).toUtf8());
    }
    return text;
}
