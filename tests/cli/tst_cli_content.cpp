#include "CliRunner.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

QStringList Lines(const QByteArray& text)
{
    return QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
}

} // namespace

// The ready word lists, the built-in shapes and the difficulty levels, through the built tool.
class TestCliContent : public QObject
{
    Q_OBJECT

private:
    CliRunner Cli;

    QJsonObject Make(const QStringList& options)
    {
        const QString puzzle = Cli.Path("made.wsp");
        QJsonObject info;
        if (!Cli.Succeed(QStringList{"make", "--seed", "5", "-o", puzzle} + options) || !Cli.Info(puzzle, info))
            return {};
        return info;
    }

private slots:
    void initTestCase() { QVERIFY(Cli.IsValid()); }

    void listsNamesEveryReadyList()
    {
        QByteArray out;
        QVERIFY(Cli.Succeed({"lists"}, &out));
        const QStringList lines = Lines(out);
        QVERIFY(lines.size() >= 40);
        const QRegularExpression line("^([a-z-]+) +([a-z]{2})  (\\d+)$");
        for (const QString& text : lines) {
            const QRegularExpressionMatch match = line.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            // Each list as make takes it, with its count of words.
            if (text.startsWith("animals ") || text.startsWith("us-states ")) {
                const QJsonObject info = Make({"--words", "@" + match.captured(1), "--width", "30", "--height", "30"});
                QCOMPARE(info["design"].toArray().size(), match.captured(3).toInt());
            }
        }
    }

    void pickDrawsWordsBySeed()
    {
        const QStringList pick{"--words", "@animals", "--words", "@birds", "--pick", "12",       "--count",
                               "2",       "--seed",   "9",       "--keys", "none",   "--wsp-dir"};
        QVERIFY(Cli.Succeed(QStringList{"sheet", "--pdf", Cli.Path("a.pdf")} + pick + QStringList{Cli.Path("a")}));
        QVERIFY(Cli.Succeed(QStringList{"sheet", "--pdf", Cli.Path("b.pdf")} + pick + QStringList{Cli.Path("b")}));
        QCOMPARE(Cli.Read(Cli.Path("a/puzzle-001.wsp")), Cli.Read(Cli.Path("b/puzzle-001.wsp")));
        QJsonObject first;
        QJsonObject second;
        QVERIFY(Cli.Info(Cli.Path("a/puzzle-001.wsp"), first));
        QVERIFY(Cli.Info(Cli.Path("a/puzzle-002.wsp"), second));
        QCOMPARE(first["design"].toArray().size(), 12);
        QVERIFY(first["design"] != second["design"]);
    }

    void badListsAndPicks_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("no such list") << QStringList{"--words", "@no-such"} << 2
                                      << QByteArray("There is no ready word list 'no-such'");
        QTest::newRow("pick more than the list") << QStringList{"--words", "@animals", "--pick", "99"} << 1
                                                 << QByteArray("--pick 99: the word lists hold only");
        QTest::newRow("pick zero") << QStringList{"--words", "@animals", "--pick", "0"} << 2
                                   << QByteArray("--pick takes a number of words from 1 to 100, not '0'.");
        QTest::newRow("level 5") << QStringList{"--words", "@animals", "--level", "5"} << 2
                                 << QByteArray("The level must be 1, 2, 3 or 4, not '5'.");
    }

    void badListsAndPicks()
    {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);
        const CliRunner::Result result = Cli.Run(QStringList{"make", "-o", Cli.Path("bad.wsp")} + options);
        QCOMPARE(result.ExitCode, exitCode);
        QVERIFY2(result.Err.contains(message), result.Err.constData());
        QCOMPARE(result.Err.count('\n'), 1);
        QVERIFY(!QFile::exists(Cli.Path("bad.wsp")));
    }

    void shapes()
    {
        QByteArray out;
        QVERIFY(Cli.Succeed({"shapes"}, &out));
        const QStringList names = Lines(out);
        QVERIFY(names.size() >= 16);
        QVERIFY(names.contains("heart"));
        const QJsonObject heart =
            Make({"--words", "@fruit", "--pick", "8", "--shape", "heart", "--width", "25", "--height", "21"});
        const QJsonArray mask = heart["mask"].toArray();
        QCOMPARE(mask.size(), 21);
        QCOMPARE(mask[0].toString().size(), 25);
        // The heart's notch at the top, its point at the bottom, its body in the middle.
        QCOMPARE(mask[1].toString().mid(11, 3), QString("000"));
        QCOMPARE(mask[20].toString().mid(11, 3), QString("010"));
        QCOMPARE(mask[6].toString(), QString(25, '1'));

        // A file of that name wins over the built-in shape.
        Cli.Write("heart", "11111\n11011\n11111\n11111\n11111\n");
        const QJsonObject file = Make({"--words", Cli.Write("figs.txt", "fig\n"), "--shape", "heart"});
        QCOMPARE(file["mask"].toArray().size(), 5);
        QCOMPARE(file["mask"].toArray()[1].toString(), QString("11011"));
    }

    void levels_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("allowed");
        QTest::newRow("1") << QStringList{"--level", "1"} << 0x14;
        QTest::newRow("2") << QStringList{"--level", "2"} << 0x1E;
        QTest::newRow("3") << QStringList{"--level", "3"} << 0xFF;
        QTest::newRow("4") << QStringList{"--level", "4"} << 0xFF;
        QTest::newRow("1, --directions overrides") << QStringList{"--level", "1", "--directions", "N,W"} << 0x41;
    }

    void levels()
    {
        QFETCH(QStringList, options);
        QFETCH(int, allowed);
        const QJsonObject info =
            Make(QStringList{"--words", "@fruit", "--pick", "12", "--width", "15", "--height", "15"} + options);
        QCOMPARE(info["allowed"].toInt(), allowed);
        for (const QJsonValue placed : info["placed"].toArray()) {
            const int direction =
                QStringList{"N", "NE", "E", "SE", "S", "SW", "W", "NW"}.indexOf(placed["direction"].toString());
            QVERIFY(allowed & (1 << direction));
        }
        // Level 4 is a fair puzzle.
        if (options.at(1) == "4")
            QVERIFY(Cli.Succeed({"info", "--check", Cli.Path("made.wsp")}));
    }

    // Without a size, the smallest square where the message fits; the check
    // reads the message back, and place keeps it or takes a new one.
    void messageOnTheSmallestSquare()
    {
        const QJsonObject info =
            Make({"--words", "@animals", "--pick", "20", "--message", "Well done, you found them"});
        QCOMPARE(info["width"].toInt(), info["height"].toInt());
        QVERIFY(info["width"].toInt() <= 13);
        QCOMPARE(info["message"].toString(), QString("Well done, you found them"));
        QByteArray check;
        QVERIFY(Cli.Succeed({"info", "--check", Cli.Path("made.wsp")}, &check));
        QVERIFY(check.contains("Hidden message\tspelled\n"));

        // A smaller square does not take the message.
        const int side = info["width"].toInt() - 1;
        const CliRunner::Result smaller = Cli.Run(
            {"make", "--words", "@animals", "--pick", "20", "--seed", "5", "--message", "Well done, you found them",
             "--width", QString::number(side), "--height", QString::number(side), "-o", Cli.Path("smaller.wsp")});
        QCOMPARE(smaller.ExitCode, 1);

        QVERIFY(Cli.Succeed({"place", Cli.Path("made.wsp"), "--seed", "8", "-o", Cli.Path("again.wsp")}));
        QVERIFY(Cli.Succeed({"info", "--check", Cli.Path("again.wsp")}, &check));
        QVERIFY(check.contains("Hidden message\tspelled\n"));

        // Another message of as many letters is not spelled.
        QByteArray file = Cli.Read(Cli.Path("again.wsp"));
        file.replace("Message: Well done, you found them", "Message: Well done, you found then");
        const CliRunner::Result broken = Cli.Run({"info", "--check", Cli.Write("broken.wsp", file)});
        QCOMPARE(broken.ExitCode, 1);
        QVERIFY(broken.Out.contains("Hidden message\tnot spelled\n"));
        QVERIFY(broken.Err.contains("The leftover letters do not spell the hidden message."));
    }

    void messageThatCannotFit()
    {
        const CliRunner::Result result =
            Cli.Run({"make", "--words", "@animals", "--pick", "5", "--message", "Hi", "--width", "20", "--height", "20",
                     "--seed", "1", "-o", Cli.Path("unfit.wsp")});
        QCOMPARE(result.ExitCode, 1);
        QVERIFY2(
            result.Err.startsWith("lexigrove-cli: The hidden message has 2 letters, but the words leave at least "),
            result.Err.constData());
        QVERIFY(result.Err.endsWith("cells free: use more or longer words, a smaller grid or a longer message.\n"));
        QCOMPARE(result.Err.count('\n'), 1);
        QVERIFY(!QFile::exists(Cli.Path("unfit.wsp")));
    }

    // Secret words lie in the grid but not in the list, and are kept apart in the file's summary.
    void secretWords()
    {
        const QJsonObject info =
            Make({"--words", "@pets", "--pick", "8", "--secret", "owl", "--secret-words",
                  Cli.Write("secret.txt", "Polar bear\nowl\n"), "--width", "15", "--height", "15"});
        QCOMPARE(info["secret"].toVariant().toStringList(), (QStringList{"OWL", "POLAR BEAR"}));
        const QJsonArray secrets = info["secretWords"].toArray();
        QCOMPARE(secrets.size(), 2);
        for (const QJsonValue placed : info["placed"].toArray())
            QVERIFY(placed["word"].toString() != "OWL" && placed["word"].toString() != "POLAR BEAR");
        QByteArray summary;
        QVERIFY(Cli.Succeed({"info", Cli.Path("made.wsp")}, &summary));
        QVERIFY(summary.contains("Secret words (2): OWL, POLAR BEAR\n"));

        const CliRunner::Result listed = Cli.Run(
            {"make", "--words", Cli.Write("pets.txt", "cat\nowl\n"), "--secret", "owl", "-o", Cli.Path("x.wsp")});
        QCOMPARE(listed.ExitCode, 1);
        QVERIFY(listed.Err.contains("The secret word OWL is a listed word too."));
    }
};

QTEST_GUILESS_MAIN(TestCliContent)
#include "tst_cli_content.moc"
