// The SVG export of hostile puzzles: every seed file of the reader's fuzzers
// and titles and letters made to break out of the text. Whatever the reader
// takes must give well-formed XML with no script and no event attribute, and
// the title as plain text.
#include "SvgGridExport.h"
#include "TWSGrid.h"
#include "engine/GridFixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// What a parser finds in an SVG file; Error is empty for well-formed XML.
struct SvgContent {
    QString Error;
    QString Title;
    QStringList Texts;   // the text of every <text> element
    QStringList Scripts; // elements and attributes that could run script
};

SvgContent Parse(const QByteArray& svg)
{
    SvgContent content;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (name.compare(u"script", Qt::CaseInsensitive) == 0
            || name.compare(u"foreignObject", Qt::CaseInsensitive) == 0)
            content.Scripts.append(name);
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            if (attribute.name().startsWith(u"on", Qt::CaseInsensitive) || attribute.name().endsWith(u"href"))
                content.Scripts.append(attribute.qualifiedName().toString());
        }
        if (name == u"title")
            content.Title = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (name == u"text")
            content.Texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    if (xml.hasError())
        content.Error = xml.errorString();
    return content;
}

// The grid in the window's look and in the worksheet's with its answer key.
QList<QByteArray> Drawings(TWSGrid& grid)
{
    grid.SetHighlight(HighlightMode::AllWords);
    grid.UpdateCellSize();
    return {SvgGridExport::Render(grid, grid.ExportStyle()),
            SvgGridExport::Render(grid, GridStyle::Worksheet(32, true))};
}

// Text as XML keeps it: without the control characters it cannot hold.
QString WithoutControls(QString text)
{
    text.removeIf([](QChar c) { return c < u'\x20' && c != u'\t' && c != u'\n' && c != u'\r'; });
    return text;
}

} // namespace

class TestSvgExport : public QObject
{
    Q_OBJECT

private slots:
    void everySeedTheReaderTakes_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* folder : {"corpus/fuzz_loadfromfile", "corpus/fuzz_roundtrip", "regressions"}) {
            const QDir dir(QStringLiteral(LEXIGROVE_FUZZ_DIR "/") + QLatin1String(folder));
            for (const QString& name : dir.entryList({QStringLiteral("*.wsp")}, QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(QLatin1String(folder) + QLatin1Char('/') + name)) << dir.filePath(name);
        }
    }

    void everySeedTheReaderTakes()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto grid = MakeGrid(20, 20);
        if (!grid->LoadFromBytes(file.readAll(), TWSGrid::PuzzleSignature))
            return; // refused: there is nothing to export
        for (const QByteArray& svg : Drawings(*grid)) {
            const SvgContent content = Parse(svg);
            QVERIFY2(content.Error.isEmpty(), qPrintable(content.Error));
            QCOMPARE(content.Scripts, QStringList());
            QCOMPARE(content.Title, WithoutControls(grid->Title));
        }
    }

    void hostileTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("script") << "<script>alert(document.domain)</script>";
        QTest::newRow("event attribute") << "\"/><svg onload=\"alert(1)\"><title>";
        QTest::newRow("link") << "<a href=\"file:///etc/passwd\">CLICK</a>";
        QTest::newRow("entities") << "&amp; &#0; &lt;&nbsp;";
        QTest::newRow("CDATA and comment ends") << "]]> --> <![CDATA[ <!--";
        QTest::newRow("NUL, escape and bell") << QStringLiteral("A\0B\x1B[2J\x07").append(QChar(0)) + "C";
        QTest::newRow("OSC-8 link") << "\x1B]8;;http://example.com\x1B\\LINK\x1B]8;;\x1B\\";
        QTest::newRow("tab, line feed, DEL, C1 and Latin-1") << "A\tB\nC\x7F\u0085\u00A0\u00E9";
        QTest::newRow("1000 characters") << QString(1000, u'<');
    }

    // The title comes out as the text it is, never as markup.
    void hostileTitle()
    {
        QFETCH(QString, title);
        const auto grid = MakeGrid(5, 5);
        for (int col = 0; col < 5; ++col) {
            for (int row = 0; row < 5; ++row)
                grid->Letters[col][row] = char('A' + col + row);
        }
        grid->Title = title;
        for (const QByteArray& svg : Drawings(*grid)) {
            const SvgContent content = Parse(svg);
            QVERIFY2(content.Error.isEmpty(), qPrintable(content.Error));
            QCOMPARE(content.Scripts, QStringList());
            QCOMPARE(content.Title, WithoutControls(title));
            QCOMPARE(content.Texts.size(), 25);
        }
    }

    // A file may hold any byte as a cell's letter: each is drawn as its text,
    // and one XML cannot hold as none.
    void hostileLetters()
    {
        const QByteArray letters("<&>\"'\x1B\x01\x7F\xA0");
        const auto grid = MakeGrid(int(letters.size()), 1);
        for (int col = 0; col < grid->GridWidth; ++col)
            grid->Letters[col][0] = letters[col];
        for (const QByteArray& svg : Drawings(*grid)) {
            const SvgContent content = Parse(svg);
            QVERIFY2(content.Error.isEmpty(), qPrintable(content.Error));
            QCOMPARE(content.Texts.join(QString()), WithoutControls(QString::fromLatin1(letters)));
        }
    }
};

QTEST_MAIN(TestSvgExport)
#include "tst_svgexport.moc"
