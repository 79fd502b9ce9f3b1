#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// PDF files read back as a reader sees them, through poppler-utils: the text
// with its boxes (pdftotext -bbox), the pages as images (pdftoppm) and the
// document's facts (pdfinfo).
namespace PopplerTools {

// Why the tests that read PDFs back cannot run here; empty when they can.
inline QString MissingReason()
{
#ifdef Q_OS_WIN
    return QStringLiteral(
        "poppler-utils, which read the PDFs back, are Linux tools: the Windows build's tests run without "
        "them");
#else
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return QStringLiteral("poppler-utils are not installed (%1 is missing)").arg(QLatin1String(tool));
    }
    return {};
#endif
}

// What a tool prints on standard output; empty when it fails.
inline QByteArray Run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(tool), arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// One word as pdftotext finds it: its page (from 0) and its box in points from the page's top left.
struct Word {
    int Page = 0;
    QString Text;
    QRectF Box;
};

inline QList<Word> Words(const QString& pdf)
{
    const QString html =
        QString::fromUtf8(Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    static const QRegularExpression item(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> words;
    int page = -1;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        // pdftotext writes &amp; and its kin for the characters of HTML; &amp;
        // goes last, so that "&amp;lt;" stays the text "&lt;".
        QString text = match.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.append({page, text, QRectF(topLeft, bottomRight)});
    }
    return words;
}

// How a page is rendered: in colour, in shades of grey, or in black and white
// alone, as a photocopier or fax makes it (greys become patterns of dots).
enum class Ink { Colour, Grey, BlackAndWhite };

// Page Page (from 1) at Dpi dots per inch.
inline QImage PageImage(const QString& pdf, int page, int dpi, Ink ink = Ink::Colour)
{
    const QString p = QString::number(page);
    QStringList arguments = {
        QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), p, QStringLiteral("-l"), p};
    if (ink == Ink::Grey)
        arguments << QStringLiteral("-gray");
    else if (ink == Ink::BlackAndWhite)
        arguments << QStringLiteral("-mono");
    return QImage::fromData(Run(QStringLiteral("pdftoppm"), arguments << pdf));
}

// The text of page Page (from 1), in reading order.
inline QString PageText(const QString& pdf, int page)
{
    const QString p = QString::number(page);
    return QString::fromUtf8(
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), p, QStringLiteral("-l"), p, pdf, QStringLiteral("-")}));
}

// What pdfinfo says of the document, its dates in ISO 8601 as the file holds
// them (not in the local time zone); empty when it cannot read it.
inline QString Info(const QString& pdf)
{
    return QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {QStringLiteral("-isodates"), pdf}));
}

inline int PageCount(const QString& pdf)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Info(pdf));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace PopplerTools
