// lexigrove-cli export --json, --csv and --html: the puzzle for other tools and as a web page.
#include "CliRunner.h"
#include "SystemFaults.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

const QByteArray FarmWords = "cat\r\ndog\r\nhorse\r\nsheep\r\ngoat\r\npig\r\ncow\r\n";
// 12 x 10 cells; the first two rows are clear.
const QByteArray Shape = QByteArray("............\n").repeated(2) + QByteArray("############\n").repeated(8);

// A puzzle file as the program writes it, 50 x 5 cells of A, all set, with
// Title and Words, each word from the left of its own row going east.
QByteArray PuzzleFile(const QByteArray& title, const QList<QByteArray>& words)
{
    QByteArray file = "Lexigrove\r\n 1.00000000000000E+0000\r\n" + title + "\r\n50\r\n5\r\n" + QByteArray(250, '1')
                      + "\r\n" + QByteArray(250, 'A') + "\r\n11111111\r\n" + QByteArray::number(words.size()) + "\r\n";
    for (qsizetype row = 0; row < words.size(); ++row) {
        const qsizetype cells = QByteArray(words[row]).replace(' ', "").replace('!', "").replace('-', "").size();
        file += words[row] + "\r\n0\r\n" + QByteArray::number(row) + "\r\n" + QByteArray::number(cells - 1) + "\r\n"
                + QByteArray::number(row) + "\r\n2\r\n";
    }
    return file + "0\r\n0\r\n";
}

// Markup and script in a title and in words (in the list's order), which no page may run.
const QByteArray HostileTitle = "</title><script>window.pwned=1</script>";
const QList<QByteArray> HostileWords = {
    "\"><a href=javascript:window.pwned=1>x</a>",
    "</script><script>window.pwned=1</script>",
    "<img src=x onerror=window.pwned=1>",
};

// The text of the page's last element that opens with Open and closes with Close.
QString Inline(const QString& page, const QString& open, const QString& close)
{
    const qsizetype start = page.lastIndexOf(open) + open.size();
    return page.mid(start, page.indexOf(close, start) - start);
}

QStringList PlacedWordsOf(const QJsonObject& info)
{
    QStringList words;
    for (const QJsonValue record : info["placed"].toArray())
        words.append(record["word"].toString());
    return words;
}

QString HashSource(const QString& text)
{
    return QStringLiteral("'sha256-%1'")
        .arg(QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toBase64()));
}

} // namespace

class TestCliFormats : public QObject
{
    Q_OBJECT

private:
    CliRunner Cli;

    QByteArray Export(const QString& puzzle, const QString& format) const
    {
        QByteArray out;
        return Cli.Succeed({"export", puzzle, "--" + format, "-"}, &out) ? out : QByteArray();
    }

    // Makes name.wsp from Words on a Width x Height grid (or the farm's shape).
    QString Make(const QString& name, const QByteArray& words, int width, int height) const
    {
        const QString puzzle = Cli.Path(name + ".wsp");
        Cli.Write(name + ".txt", words);
        QStringList arguments = {"make", "--words", Cli.Path(name + ".txt"), "--title", name, "--seed", "3",
                                 "-o",   puzzle};
        if (width == 0)
            arguments << "--shape" << Cli.Path("shape.txt");
        else
            arguments << "--width" << QString::number(width) << "--height" << QString::number(height) << "--strategy"
                      << "dense";
        return Cli.Succeed(arguments) ? puzzle : QString();
    }

    // Count distinct eight-letter words: two letters that number them, six made up.
    static QByteArray ManyWords(int count)
    {
        QByteArray words;
        for (int i = 0; i < count; ++i) {
            QByteArray word;
            word += char('A' + i / 26);
            word += char('A' + i % 26);
            for (int n = i; word.size() < 8; n = n * 7 + 5)
                word += char('A' + n % 26);
            words += word + "\r\n";
        }
        return words;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Cli.IsValid());
        Cli.Write("shape.txt", Shape);
        QVERIFY(!Make("farm", FarmWords, 0, 0).isEmpty());
        QVERIFY(!Make("square", FarmWords, 20, 20).isEmpty());
        QVERIFY(!Make("large", ManyWords(100), 50, 50).isEmpty());
        Cli.Write("hostile.wsp", PuzzleFile(HostileTitle, HostileWords));
    }

    void json_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a shape with clear rows") << "farm";
        QTest::newRow("20 x 20") << "square";
        QTest::newRow("50 x 50, 100 words") << "large";
        QTest::newRow("markup in its texts") << "hostile";
    }

    // The whole puzzle, as info reads it, in the documented schema.
    void json()
    {
        QFETCH(QString, name);
        const QString puzzle = Cli.Path(name + ".wsp");
        const QByteArray json = Export(puzzle, "json");
        QJsonParseError error;
        const QJsonObject exported = QJsonDocument::fromJson(json, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QJsonObject info;
        QVERIFY(Cli.Info(puzzle, info));

        QCOMPARE(exported["format"].toString(), QStringLiteral("lexigrove-puzzle"));
        QCOMPARE(exported["language"].toString(), QStringLiteral("en"));
        QCOMPARE(exported["title"], info["title"]);
        QCOMPARE(exported["width"], info["width"]);
        QCOMPARE(exported["height"], info["height"]);
        const int width = info["width"].toInt();
        for (int row = 0; row < info["height"].toInt(); ++row) {
            const QString mask = info["mask"][row].toString();
            const QString letters = info["letters"][row].toString();
            for (int col = 0; col < width; ++col) {
                const bool set = mask[col] == u'1';
                QCOMPARE(exported["mask"][row][col].toInt(), set ? 1 : 0);
                QCOMPARE(exported["letters"][row][col].toString(), set ? QString(letters[col]) : QString());
            }
        }
        const QJsonArray placed = info["placed"].toArray();
        QCOMPARE(exported["words"].toArray().size(), placed.size());
        for (qsizetype i = 0; i < placed.size(); ++i) {
            const QJsonObject word = exported["words"][i].toObject();
            QCOMPARE(word, (QJsonObject{{"word", placed[i]["word"]},
                                        {"start", placed[i]["start"]},
                                        {"end", placed[i]["end"]},
                                        {"direction", placed[i]["direction"]}}));
        }

#ifdef Q_OS_WIN
        QSKIP("The schema is checked with Debian's python3-jsonschema, which Windows has not.");
#endif
        // Debian's own Python, which python3-jsonschema installs into.
        const QString python = QStringLiteral(LEXIGROVE_PYTHON);
        QProcess probe;
        probe.start(python, {"-c", "import jsonschema"});
        if (!probe.waitForFinished() || probe.exitCode() != 0)
            LEXIGROVE_SKIP_OR_FAIL_UNDER_CI("python3-jsonschema is not installed (tools/install-deps.sh installs it)");
        QProcess validate;
        validate.start(python, {"-c",
                                "import json, sys, jsonschema\n"
                                "schema = json.load(open(sys.argv[1]))\n"
                                "jsonschema.Draft202012Validator.check_schema(schema)\n"
                                "jsonschema.validate(json.load(sys.stdin), schema,"
                                " cls=jsonschema.Draft202012Validator)\n",
                                QStringLiteral(LEXIGROVE_SCHEMA)});
        QVERIFY(validate.waitForStarted());
        validate.write(json);
        validate.closeWriteChannel();
        QVERIFY(validate.waitForFinished());
        QVERIFY2(validate.exitCode() == 0, validate.readAllStandardError().constData());
    }

    // One line a row, a field a cell, the clear cells empty.
    void csv()
    {
        const QString puzzle = Cli.Path("farm.wsp");
        QJsonObject info;
        QVERIFY(Cli.Info(puzzle, info));
        const QList<QByteArray> lines = Export(puzzle, "csv").split('\n');
        QCOMPARE(lines.size(), info["height"].toInt() + 1);
        QVERIFY(lines.last().isEmpty());
        for (int row = 0; row < info["height"].toInt(); ++row) {
            QVERIFY(lines[row].endsWith('\r'));
            const QList<QByteArray> cells = lines[row].chopped(1).split(',');
            QCOMPARE(cells.size(), info["width"].toInt());
            const QString mask = info["mask"][row].toString();
            const QString letters = info["letters"][row].toString();
            for (qsizetype col = 0; col < cells.size(); ++col)
                QCOMPARE(QString::fromLatin1(cells[col]), mask[col] == u'1' ? QString(letters[col]) : QString());
        }
        // The shape's first two rows are clear.
        QCOMPARE(lines[0], QByteArray(11, ',') + '\r');
    }

    void webPage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        QTest::newRow("20 x 20") << "square" << 100'000;
        QTest::newRow("50 x 50, 100 words") << "large" << 300'000;
    }

    // One file that lets only its own script and style run, with the answers out
    // of plain sight, the same for the same puzzle.
    void webPage()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        const QString puzzle = Cli.Path(name + ".wsp");
        const QByteArray bytes = Export(puzzle, "html");
        QVERIFY2(bytes.size() < limit, QByteArray::number(bytes.size()).constData());
        QCOMPARE(Export(puzzle, "html"), bytes);
        const QString page = QString::fromUtf8(bytes);

        static const QRegularExpression policyTag(
            QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"([^\"]*)\">"));
        const QString policy = policyTag.match(page).captured(1);
        QCOMPARE(policy, QStringLiteral("default-src 'none'; script-src %1; style-src %2; base-uri 'none'; "
                                        "form-action 'none'")
                             .arg(HashSource(Inline(page, "<script>", "</script>")),
                                  HashSource(Inline(page, "<style>", "</style>"))));
        // Nothing is loaded from anywhere: no address but the SVG namespace's.
        static const QRegularExpression address(QStringLiteral("\\b[a-z]+://[^\\s\"']*"));
        QStringList addresses;
        for (const QRegularExpressionMatch& match : address.globalMatch(page))
            addresses.append(match.captured());
        QCOMPARE(addresses, QStringList{"http://www.w3.org/2000/svg"});
        QVERIFY(!page.contains("url("));
        QVERIFY(!page.contains("@import"));

        QJsonObject info;
        QVERIFY(Cli.Info(puzzle, info));
        QVERIFY(!page.contains("is located somewhere"));
        const QJsonArray start = info["placed"][0]["start"].toArray();
        QVERIFY(!page.contains(QStringLiteral("[%1,%2,").arg(start[0].toInt()).arg(start[1].toInt())));
    }

    // The texts of a crafted puzzle reach the page as text only.
    void webPageEscapesThePuzzlesTexts()
    {
        const QString page = QString::fromUtf8(Export(Cli.Path("hostile.wsp"), "html"));
        QCOMPARE(page.count("<script"), 2);
        QCOMPARE(page.count("</script>"), 2);
        QVERIFY(!page.contains("<img"));
        QVERIFY(!page.contains("<a "));
        QVERIFY(page.contains("<title>&lt;/title&gt;&lt;script&gt;window.pwned=1&lt;/script&gt;</title>"));
        // The data holds the words with every '<' escaped.
        const QString data = Inline(page, "<script type=\"application/json\" id=\"puzzle\">", "</script>");
        QVERIFY(!data.contains('<'));
        QVERIFY(data.contains("\\u003cimg src=x onerror=window.pwned=1\\u003e"));
    }

    void ipuzRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a shape with clear rows") << "farm";
        QTest::newRow("50 x 50, 100 words") << "large";
    }

    // Export then import gives the puzzle back: title, grid, words and places.
    void ipuzRoundTrip()
    {
        QFETCH(QString, name);
        const QString puzzle = Cli.Path(name + ".wsp");
        const QString ipuz = Cli.Path(name + ".ipuz");
        const QString back = Cli.Path(name + "-back.wsp");
        QVERIFY(Cli.Succeed({"export", puzzle, "--ipuz", ipuz}));
        const QJsonObject file = QJsonDocument::fromJson(CliRunner::Read(ipuz)).object();
        QCOMPARE(file["kind"].toArray(), QJsonArray{"http://ipuz.org/wordsearch#1"});
        QVERIFY(Cli.Succeed({"import", ipuz, "-o", back}));
        QJsonObject before;
        QJsonObject after;
        QVERIFY(Cli.Info(puzzle, before));
        QVERIFY(Cli.Info(back, after));
        for (const char* field : {"title", "width", "height", "mask", "letters", "placed"})
            QCOMPARE(after[field], before[field]);
        QCOMPARE(after["design"].toVariant().toStringList(), PlacedWordsOf(before));
    }

    void ipuzImport_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message"); // the one line on standard error, or empty for success

        const QByteArray head = "{\"version\":\"http://ipuz.org/v2\",\"kind\":[\"http://ipuz.org/wordsearch#1\"],";
        const QByteArray grid =
            "\"dimensions\":{\"width\":5,\"height\":5},\"puzzle\":[[\"c\",\"a\",\"t\",\"x\",\"x\"],[\"x\",\"x\",\"x\",\"x\",\"x\"],"
            "[\"x\",\"x\",\"x\",\"x\",\"x\"],[\"x\",\"x\",\"x\",\"x\",\"x\"],[null,\"x\",\"x\",\"x\",\"d\"]]";
        const QByteArray cat = "\"CAT\":{\"cells\":[[1,1],[2,1],[3,1]]}";
        QTest::newRow("from 1, as ipuz counts") << head + grid + ",\"solution\":{" + cat + "}}" << QString();
        QTest::newRow("from 0, as some tools count")
            << head + grid + ",\"solution\":{\"cat\":{\"cells\":[[0,0],[1,0],[2,0]]}}}" << QString();
        QTest::newRow("a title in HTML") << head + grid + ",\"title\":\"Pets &amp; <b>co</b>\",\"solution\":{" + cat
                                                + "}}"
                                         << "the title \"PETS & CO\" is kept as \"PETS CO\".";
        QTest::newRow("a long title cut where a space falls")
            << head + grid + ",\"title\":\"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE FG\",\"solution\":{" + cat + "}}"
            << "the title \"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE FG\" is kept as \"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE\".";
        QTest::newRow("no JSON") << QByteArray("<html>") << "the file is not JSON";
        QTest::newRow("cut short") << head + grid << "the file is not JSON";
        QTest::newRow("no version") << QByteArray("{\"kind\":[\"http://ipuz.org/wordsearch#1\"]}")
                                    << "the file is not an ipuz puzzle";
        QTest::newRow("a crossword") << QByteArray(
            "{\"version\":\"http://ipuz.org/v2\",\"kind\":[\"http://ipuz.org/crossword#1\"]}")
                                     << "the puzzle is not a word search (its kind is 'http://ipuz.org/crossword#1').";
        QTest::newRow("too small") << head + "\"dimensions\":{\"width\":3,\"height\":3}}"
                                   << "the grid is 3 x 3 cells; a puzzle has 5 to 50 each way.";
        QTest::newRow("a short row")
            << QByteArray(grid).replace("[\"x\",\"x\",\"x\",\"x\",\"x\"],", "[\"x\"],").prepend(head) + "}"
            << "row 2 of the puzzle has 1 cells for a grid 5 cells wide.";
        QTest::newRow("a cell of two letters")
            << QByteArray(grid).replace("\"d\"", "\"ch\"").prepend(head) + ",\"solution\":{" + cat + "}}"
            << "the cell in row 5, column 5 holds no letter or digit.";
        QTest::newRow("words without cells") << head + grid + ",\"solution\":[\"CAT\"]}"
                                             << "the solution gives no cells for its words.";
        QTest::newRow("a word of other letters")
            << head + grid + ",\"solution\":{\"DOG\":{\"cells\":[[1,1],[2,1],[3,1]]}}}"
            << "the cells of the word 'DOG' do not spell it in the grid.";
        QTest::newRow("cells that bend") << head + grid + ",\"solution\":{\"CAT\":{\"cells\":[[1,1],[2,1],[3,2]]}}}"
                                         << "the cells of the word 'CAT' are not a straight line.";
        QTest::newRow("outside the grid") << head + grid + ",\"solution\":{\"XX\":{\"cells\":[[5,5],[6,6]]}}}"
                                          << "the cells of the word 'XX' do not spell it in the grid.";
        QTest::newRow("a word the window refuses")
            << head + grid + ",\"solution\":{\"C:T\":{\"cells\":[[1,1],[2,1],[3,1]]}}}"
            << "the word 'C:T':";
    }

    // A word search of another tool becomes a puzzle file; a damaged or unsupported
    // file is refused with one line naming what is wrong, and nothing is written.
    void ipuzImport()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        const QString out = Cli.Path("imported.wsp");
        QFile::remove(out);
        const CliRunner::Result result = Cli.Run({"import", Cli.Write("in.ipuz", file), "-o", out});
        const QStringList lines = QString::fromUtf8(result.Err).split('\n', Qt::SkipEmptyParts);
        const bool warning = message.startsWith("the title");
        if (message.isEmpty() || warning) {
            QCOMPARE(result.ExitCode, 0);
            QCOMPARE(lines,
                     warning ? QStringList{"lexigrove-cli: " + Cli.Path("in.ipuz") + ": " + message} : QStringList());
            QJsonObject info;
            QVERIFY(Cli.Info(out, info));
            QCOMPARE(info["placed"][0]["word"].toString(), "CAT");
            QCOMPARE(info["placed"][0]["start"].toArray(), (QJsonArray{0, 0}));
            QCOMPARE(info["placed"][0]["end"].toArray(), (QJsonArray{2, 0}));
            QCOMPARE(info["mask"][4].toString(), "01111");
            return;
        }
        QCOMPARE(result.ExitCode, 1);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith("lexigrove-cli: " + Cli.Path("in.ipuz") + ": " + message), qPrintable(lines[0]));
        QVERIFY(!QFile::exists(out));
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");

        const QString puzzle = Cli.Path("farm.wsp");
        const QString nowhere = Cli.Path("no/such/folder/out");
        QTest::newRow("web page with the solution")
            << QStringList{"export", puzzle, "--html", "-", "--solution"} << 2 << "--solution does not go with --html.";
        QTest::newRow("JSON with a look") << QStringList{"export", puzzle, "--json", "-", "--style", "print"} << 2
                                          << "--style and --cell-size do not go with --json.";
        QTest::newRow("JSON nowhere") << QStringList{"export", puzzle, "--json", nowhere} << 1
                                      << "Error exporting to JSON file.";
        QTest::newRow("CSV nowhere") << QStringList{"export", puzzle, "--csv", nowhere} << 1
                                     << "Error exporting to CSV file.";
        QTest::newRow("web page nowhere")
            << QStringList{"export", puzzle, "--html", nowhere} << 1 << "Error exporting to web page.";
    }

    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const CliRunner::Result result = Cli.Run(arguments);
        QCOMPARE(result.ExitCode, exitCode);
        QVERIFY(result.Out.isEmpty());
        const QStringList lines = QString::fromUtf8(result.Err).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(message), qPrintable(lines[0]));
    }
};

QTEST_GUILESS_MAIN(TestCliFormats)
#include "tst_cli_formats.moc"
