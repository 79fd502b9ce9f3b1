#include "FileBytes.h"
#include "PopplerTools.h"
#include "ReproduciblePdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {

const QDateTime Epoch = QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc());

// A PDF of one empty page laid out as Qt writes one, dated Date, with a
// cross-reference table that is right.
QByteArray SmallPdf(const QByteArray& date)
{
    const QList<QByteArray> objects = {
        "<<\n/Producer (test)\n/CreationDate (" + date + ")\n>>",
        "<<\n/Type /Catalog\n/Pages 3 0 R\n>>",
        "<<\n/Type /Pages\n/Kids [4 0 R]\n/Count 1\n>>",
        "<<\n/Type /Page\n/Parent 3 0 R\n/MediaBox [0 0 200 200]\n>>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QByteArray table = "xref\n0 5\n0000000000 65535 f \n";
    for (qsizetype i = 0; i < objects.size(); ++i) {
        table += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype tableAt = pdf.size();
    return pdf + table + "trailer\n<<\n/Size 5\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" + QByteArray::number(tableAt)
           + "\n%%EOF\n";
}

// A page with some text, as Qt's PDF writer writes it now.
QByteArray QtPdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), QStringLiteral("LEXIGROVE"));
    painter.end();
    return buffer.data();
}

// Whether startxref names the table and every entry in use the object it numbers.
bool TableIsRight(const QByteArray& pdf)
{
    const QRegularExpressionMatch start = QRegularExpression(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"))
                                              .match(QString::fromLatin1(pdf.right(64)));
    if (!start.hasMatch())
        return false;
    qsizetype at = start.captured(1).toLongLong();
    if (!pdf.mid(at).startsWith("xref\n0 "))
        return false;
    at += 7;
    const qsizetype lineEnd = pdf.indexOf('\n', at);
    const int count = pdf.mid(at, lineEnd - at).toInt();
    at = lineEnd + 1;
    for (int i = 0; i < count; ++i, at += 20) {
        if (pdf[at + 17] == 'n' && !pdf.mid(pdf.mid(at, 10).toLongLong()).startsWith(QByteArray::number(i) + " 0 obj"))
            return false;
    }
    return count > 1;
}

} // namespace

class TestReproduciblePdf : public QObject
{
    Q_OBJECT

private slots:
    void setsTheDateAndKeepsTheTableRight_data()
    {
        QTest::addColumn<QByteArray>("pdf");
        QTest::newRow("Qt's writer") << QtPdf();
        QTest::newRow("a date in UTC") << SmallPdf("D:20261218180253Z");
        QTest::newRow("a longer date east of Greenwich") << SmallPdf("D:20261218190258+01'00'");
        QTest::newRow("a longer date west of it") << SmallPdf("D:20261218130258-05'00'");
    }

    // The date is set whatever its length was, and every offset follows it.
    void setsTheDateAndKeepsTheTableRight()
    {
        QFETCH(QByteArray, pdf);
        QVERIFY(TableIsRight(pdf));
        QVERIFY(ReproduciblePdf::SetCreationDate(pdf, Epoch));
        QVERIFY(pdf.contains("/CreationDate (D:19700101000000Z)"));
        QVERIFY(TableIsRight(pdf));
        // Set twice, the same bytes.
        QByteArray again = pdf;
        QVERIFY(ReproduciblePdf::SetCreationDate(again, Epoch));
        QCOMPARE(again, pdf);

        if (!PopplerTools::MissingReason().isEmpty())
            QSKIP(qPrintable(PopplerTools::MissingReason()));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("dated.pdf"));
        QVERIFY(WriteFile(file, pdf));
        const QString info = PopplerTools::Info(file);
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("CreationDate:\\s+1970-01-01T00:00:00Z"))),
                 qPrintable(info));
        QCOMPARE(PopplerTools::PageCount(file), 1);
    }

    // Files made at different times, with dates of different lengths, become the same.
    void makesFilesOfOtherDatesAlike()
    {
        QByteArray summer = SmallPdf("D:20260701120000+02'00'");
        QByteArray winter = SmallPdf("D:20261218180253Z");
        QVERIFY(ReproduciblePdf::SetCreationDate(summer, Epoch.addSecs(1234567890)));
        QVERIFY(ReproduciblePdf::SetCreationDate(winter, Epoch.addSecs(1234567890)));
        QCOMPARE(summer, winter);
        QVERIFY(summer.contains("(D:20090213233130Z)"));
    }

    void leavesOtherFilesAsTheyAre_data()
    {
        QTest::addColumn<QByteArray>("pdf");
        const QByteArray good = SmallPdf("D:20261218180253Z");
        QTest::newRow("no creation date") << QByteArray(good).replace("/CreationDate", "/ModDate");
        QTest::newRow("no startxref") << QByteArray(good).replace("startxref", "startref");
        QTest::newRow("startxref elsewhere") << QByteArray(good).replace("\n%%EOF", "0\n%%EOF");
        QTest::newRow("table cut short") << good.left(good.indexOf("xref\n0 5") + 30) + "\nstartxref\n"
                                                + QByteArray::number(good.indexOf("xref\n0 5")) + "\n%%EOF\n";
        QTest::newRow("not a PDF") << QByteArray("hello");
    }

    void leavesOtherFilesAsTheyAre()
    {
        QFETCH(QByteArray, pdf);
        const QByteArray before = pdf;
        QVERIFY(!ReproduciblePdf::SetCreationDate(pdf, Epoch));
        QCOMPARE(pdf, before);
    }
};

QTEST_MAIN(TestReproduciblePdf)
#include "tst_reproduciblepdf.moc"
