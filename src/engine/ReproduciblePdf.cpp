#include "ReproduciblePdf.h"

#include <QTimeZone>

#include <cctype>

namespace ReproduciblePdf {

namespace {

    // The number after the last "startxref": where the cross-reference table begins.
    qsizetype TableOffset(const QByteArray& pdf, qsizetype& numberAt, qsizetype& numberLength)
    {
        const QByteArray keyword = "startxref";
        const qsizetype at = pdf.lastIndexOf(keyword);
        if (at < 0)
            return -1;
        numberAt = at + keyword.size();
        while (numberAt < pdf.size() && (pdf[numberAt] == '\n' || pdf[numberAt] == '\r' || pdf[numberAt] == ' '))
            ++numberAt;
        numberLength = 0;
        while (numberAt + numberLength < pdf.size()
               && std::isdigit(static_cast<unsigned char>(pdf[numberAt + numberLength])))
            ++numberLength;
        bool ok = false;
        const qsizetype offset = pdf.mid(numberAt, numberLength).toLongLong(&ok);
        return ok ? offset : -1;
    }

    // Reads one line of the table from At, moving At past its end of line.
    QByteArray TableLine(const QByteArray& pdf, qsizetype& at)
    {
        const qsizetype end = pdf.indexOf('\n', at);
        if (end < 0)
            return {};
        QByteArray line = pdf.mid(at, end - at);
        at = end + 1;
        return line.trimmed();
    }

} // namespace

bool SetCreationDate(QByteArray& Pdf, const QDateTime& When)
{
    const QByteArray key = "/CreationDate (";
    const qsizetype dateAt = Pdf.indexOf(key);
    if (dateAt < 0)
        return false;
    const qsizetype valueAt = dateAt + key.size();
    const qsizetype valueEnd = Pdf.indexOf(')', valueAt);
    if (valueEnd < 0)
        return false;
    const QByteArray date =
        "D:" + When.toTimeZone(QTimeZone::utc()).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + 'Z';
    const qsizetype shift = date.size() - (valueEnd - valueAt);

    qsizetype numberAt = 0;
    qsizetype numberLength = 0;
    const qsizetype table = TableOffset(Pdf, numberAt, numberLength);
    if (table <= valueEnd || !Pdf.mid(table).startsWith("xref"))
        return false;
    QByteArray stamped = Pdf;
    // Every subsection of the table: a line "first count", then count entries
    // of 20 bytes that begin with a ten-digit offset.
    qsizetype at = table;
    TableLine(stamped, at);
    for (;;) {
        const QList<QByteArray> header = TableLine(stamped, at).split(' ');
        if (header.size() != 2)
            break;
        bool ok = false;
        const int count = header[1].toInt(&ok);
        if (!ok || at + qsizetype(count) * 20 > stamped.size())
            return false;
        for (int i = 0; i < count; ++i, at += 20) {
            if (stamped[at + 17] != 'n')
                continue;
            const qsizetype offset = stamped.mid(at, 10).toLongLong(&ok);
            if (!ok)
                return false;
            if (offset > dateAt)
                stamped.replace(at, 10, QByteArray::number(offset + shift).rightJustified(10, '0'));
        }
    }
    stamped.replace(numberAt, numberLength, QByteArray::number(table + shift));
    stamped.replace(valueAt, valueEnd - valueAt, date);
    Pdf = stamped;
    return true;
}

} // namespace ReproduciblePdf
