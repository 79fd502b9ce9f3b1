#include "CliRunner.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

namespace {

const QByteArray Animals = "cat\r\nDog\r\ndog\r\n\r\nhorse\r\nGNU-LIKE!\r\nTAB\t\r\nsheep\r\ngoat\r\npig";
const QStringList AnimalWords = {"CAT", "DOG", "GNU-LIKE!", "GOAT", "HORSE", "PIG", "SHEEP"};

// The letters the JSON's letter rows show from start to end of a placed word.
QString Spelled(const QJsonObject& puzzle, const QJsonObject& placed)
{
    static const QMap<QString, QPoint> steps = {{"N", {0, -1}}, {"NE", {1, -1}}, {"E", {1, 0}},  {"SE", {1, 1}},
                                                {"S", {0, 1}},  {"SW", {-1, 1}}, {"W", {-1, 0}}, {"NW", {-1, -1}}};
    const QJsonArray letters = puzzle["letters"].toArray();
    const QPoint step = steps.value(placed["direction"].toString());
    QPoint cell(placed["start"].toArray()[0].toInt(), placed["start"].toArray()[1].toInt());
    const QPoint end(placed["end"].toArray()[0].toInt(), placed["end"].toArray()[1].toInt());
    QString text;
    for (int guard = 0; guard < 50; ++guard) {
        text += letters[cell.y()].toString()[cell.x()];
        if (cell == end)
            return text;
        cell += step;
    }
    return text + "...";
}

// A 5 x 5 puzzle file with CAT placed in row 0 going E; cell (3, 1) is clear
// and holds no letter, and cell (4, 4) holds a byte that is not a letter.
QByteArray CatPuzzle(const QByteArray& signature = "Lexigrove", const QByteArray& mode = "0")
{
    const QByteArray letters("CATQWERT\0UIOPASDFGHJKLZXc", 25);
    return signature + "\r\n 1.00000000000000E+0000\r\nANIMALS\r\n5\r\n5\r\n" + "1111111101111111111111111" + "\r\n"
           + letters + "\r\n00100001\r\n1\r\nCAT\r\n0\r\n0\r\n2\r\n0\r\n2\r\n2\r\nCAT\r\nDOG\r\n" + mode + "\r\n";
}

QString Stripped(QString word)
{
    return word.remove(' ').remove('!').remove('-');
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private:
    CliRunner Cli;

    // Every placed word of the puzzle is spelled by the letters along its record.
    static void VerifyPlacedWords(const QJsonObject& puzzle)
    {
        for (const QJsonValue placed : puzzle["placed"].toArray()) {
            const QJsonObject record = placed.toObject();
            QCOMPARE(Spelled(puzzle, record), Stripped(record["word"].toString()));
        }
    }

private slots:
    void init()
    {
        QVERIFY(Cli.IsValid());
        Cli.Write("animals.txt", Animals);
    }

    void makeThenInfo()
    {
        const QString puzzle = Cli.Path("farm.wsp");
        QVERIFY(Cli.Succeed({"make", "--words", Cli.Path("animals.txt"), "--width", "12", "--height", "10", "--title",
                             "farm-yard animals!", "--seed", "7", "-o", puzzle}));
        QJsonObject info;
        QVERIFY(Cli.Info(puzzle, info));
        QCOMPARE(info["title"].toString(), QString("FARM-YARD ANIMALS!"));
        QCOMPARE(info["width"].toInt(), 12);
        QCOMPARE(info["height"].toInt(), 10);
        QCOMPARE(info["mask"].toArray().toVariantList(), QVariantList(10, QString(12, '1')));
        const QJsonArray letters = info["letters"].toArray();
        QCOMPARE(letters.size(), 10);
        for (const QJsonValue row : letters)
            QVERIFY(QRegularExpression("^[A-Z]{12}$").match(row.toString()).hasMatch());
        QCOMPARE(info["allowed"].toInt(), 255);
        QCOMPARE(info["design"].toVariant().toStringList(), AnimalWords);
        const QJsonArray placed = info["placed"].toArray();
        QStringList placedWords;
        for (const QJsonValue record : placed)
            placedWords.append(record["word"].toString());
        QCOMPARE(placedWords, AnimalWords);
        VerifyPlacedWords(info);
        QCOMPARE(info["mode"].toInt(), 0);

        QByteArray summary;
        QVERIFY(Cli.Succeed({"info", puzzle}, &summary));
        QVERIFY(summary.contains("FARM-YARD ANIMALS!"));
        QVERIFY(summary.contains("12 x 10"));
        QVERIFY(summary.contains(letters[0].toString().split("").join(' ').trimmed().toLatin1()));
    }

    void infoOfAKnownFile_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::newRow("design") << QByteArray("0");
        QTest::newRow("play") << QByteArray("1");
    }

    void infoOfAKnownFile()
    {
        QFETCH(QByteArray, mode);
        const QString puzzle = Cli.Write("cat.wsp", CatPuzzle("Lexigrove", mode));
        QJsonObject info;
        QVERIFY(Cli.Info(puzzle, info));
        const QJsonObject expected = QJsonDocument::fromJson(R"({
            "title": "ANIMALS", "width": 5, "height": 5,
            "mask": ["11111", "11101", "11111", "11111", "11111"],
            "letters": ["CATQW", "ERT.U", "IOPAS", "DFGHJ", "KLZX?"],
            "allowed": 132,
            "placed": [{"word": "CAT", "start": [0, 0], "end": [2, 0], "direction": "E"}],
            "design": ["CAT", "DOG"]})")
                                         .object();
        for (auto field = expected.begin(); field != expected.end(); ++field)
            QCOMPARE(info[field.key()], field.value());
        QCOMPARE(info["mode"].toInt(), mode.toInt());

        QByteArray summary;
        QVERIFY(Cli.Succeed({"info", puzzle}, &summary));
        for (const char* line : {"Title:      ANIMALS\n", "Size:       5 x 5 (24 set cells)\n", "Directions: E NW\n",
                                 "  CAT  E   (0, 0) to (2, 0)\n", "Design words (2): CAT, DOG\n", "  C A T Q W\n",
                                 "  E R T   U\n", "  K L Z X ?\n"})
            QVERIFY2(summary.contains(line), summary.constData());
        QVERIFY(summary.contains(mode == "1" ? "Mode:       play\n" : "Mode:       design\n"));
    }

    // The saved mode is the line after the design words, whatever follows it,
    // and placing the words again keeps it.
    void savedModeIsTheLineAfterTheDesignWords_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("mode");
        QTest::newRow("play") << CatPuzzle("Lexigrove", "1") << 1;
        QTest::newRow("play, an empty line at the end") << CatPuzzle("Lexigrove", "1") + "\r\n" << 1;
        QTest::newRow("no mode line, a design word 1ST last")
            << CatPuzzle().replace("2\r\nCAT\r\nDOG\r\n0\r\n", "3\r\nCAT\r\nDOG\r\n1ST\r\n") << 0;
    }

    void savedModeIsTheLineAfterTheDesignWords()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, mode);
        const QString puzzle = Cli.Write("mode.wsp", file);
        QJsonObject info;
        QVERIFY(Cli.Info(puzzle, info));
        QCOMPARE(info["mode"].toInt(), mode);
        QByteArray summary;
        QVERIFY(Cli.Succeed({"info", puzzle}, &summary));
        QVERIFY(summary.contains(mode == 1 ? "Mode:       play\n" : "Mode:       design\n"));

        QVERIFY(Cli.Succeed({"place", puzzle, "--seed", "1", "-o", Cli.Path("placed.wsp")}));
        QVERIFY(Cli.Read(Cli.Path("placed.wsp")).endsWith(mode == 1 ? "\r\n1\r\n" : "\r\n0\r\n"));
    }

    void seedReproducesThePuzzle_data()
    {
        QTest::addColumn<QString>("strategy");
        QTest::newRow("random") << "random";
        QTest::newRow("dense") << "dense";
        QTest::newRow("Dense, in capitals") << "Dense";
    }

    void seedReproducesThePuzzle()
    {
        QFETCH(QString, strategy);
        const QStringList make = {"make", "--words", Cli.Path("animals.txt"), "--strategy", strategy, "--seed"};
        QVERIFY(Cli.Succeed(make + QStringList{"42", "-o", Cli.Path("a.wsp")}));
        QVERIFY(Cli.Succeed(make + QStringList{"42", "-o", Cli.Path("b.wsp")}));
        QVERIFY(Cli.Succeed(make + QStringList{"43", "-o", Cli.Path("c.wsp")}));
        QCOMPARE(Cli.Read(Cli.Path("a.wsp")), Cli.Read(Cli.Path("b.wsp")));
        QVERIFY(Cli.Read(Cli.Path("a.wsp")) != Cli.Read(Cli.Path("c.wsp")));
    }

    void directions_data()
    {
        QTest::addColumn<QString>("directions");
        QTest::addColumn<int>("allowed");
        QTest::addColumn<QStringList>("used");
        QTest::newRow("E") << "E" << 4 << QStringList{"E"};
        QTest::newRow("s,nw lower case") << "s,nw" << (16 | 128) << QStringList{"S", "NW"};
        QTest::newRow("all") << "all" << 255 << QStringList{"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    }

    void directions()
    {
        QFETCH(QString, directions);
        QFETCH(int, allowed);
        QFETCH(QStringList, used);
        const QString puzzle = Cli.Path("directions.wsp");
        QVERIFY(Cli.Succeed(
            {"make", "--words", Cli.Path("animals.txt"), "--directions", directions, "--seed", "3", "-o", puzzle}));
        QJsonObject info;
        QVERIFY(Cli.Info(puzzle, info));
        QCOMPARE(info["allowed"].toInt(), allowed);
        for (const QJsonValue record : info["placed"].toArray()) {
            const QString direction = record["direction"].toString();
            QVERIFY2(used.contains(direction), qPrintable(direction));
            if (direction == "E")
                QCOMPARE(record["start"].toArray()[1], record["end"].toArray()[1]);
        }
        VerifyPlacedWords(info);
    }

    void shapes_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("text") << "text";
        QTest::newRow("PNG") << "PNG";
    }

    // The shape sets the grid's size and mask; words lie only on set cells,
    // and clear cells hold no letter.
    void shapes()
    {
        QFETCH(QString, format);
        const QStringList rows = {"00111100", "01111110", "11111111", "11111111", "11111111", "01111110", "00111100"};
        QString shape;
        if (format == "text") {
            shape = Cli.Write("shape.txt", rows.join('\n').replace('1', '#').replace('0', '.').toLatin1() + '\n');
        } else {
            QImage image(8, 7, QImage::Format_RGB32);
            for (int y = 0; y < 7; ++y) {
                for (int x = 0; x < 8; ++x)
                    image.setPixelColor(x, y, rows[y][x] == '1' ? Qt::green : Qt::black);
            }
            shape = Cli.Path("shape.png");
            QVERIFY(image.save(shape, "PNG"));
        }
        Cli.Write("pets.txt", "CAT\r\nDOG\r\nEMU\r\n");
        const QString puzzle = Cli.Path("shaped.wsp");
        QVERIFY(Cli.Succeed(
            {"make", "--words", Cli.Path("pets.txt"), "--shape", shape, "--width", "8", "--seed", "5", "-o", puzzle}));
        QJsonObject info;
        QVERIFY(Cli.Info(puzzle, info));
        QCOMPARE(info["width"].toInt(), 8);
        QCOMPARE(info["height"].toInt(), 7);
        QCOMPARE(info["mask"].toArray().toVariantList(), QVariant(rows).toList());
        const QJsonArray letters = info["letters"].toArray();
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 8; ++x)
                QCOMPARE(letters[y].toString()[x] == '.', rows[y][x] == '0');
        }
        QCOMPARE(info["placed"].toArray().size(), 3);
        VerifyPlacedWords(info);
    }

    // Words in alphabetical order at random positions: A and B almost never
    // land where the five-letter rows leave room. Long words first, crossings
    // preferred: A and B cross CACCB.
    void denseFitsWhatRandomCannot()
    {
        Cli.Write("tight.txt", "A\r\nB\r\nCACCB\r\nDDDDD\r\nEEEEE\r\nFFFFF\r\nGGGGG\r\n");
        const QStringList make = {"make",     "--words", Cli.Path("tight.txt"), "--width",   "5",
                                  "--height", "5",       "--directions",        "E",         "--seed",
                                  "1",        "-o",      Cli.Path("tight.wsp"), "--strategy"};
        const CliRunner::Result random = Cli.Run(make + QStringList{"random"});
        QCOMPARE(random.ExitCode, 1);
        QVERIFY(!QFile::exists(Cli.Path("tight.wsp")));
        QVERIFY(Cli.Succeed(make + QStringList{"dense"}));
        QJsonObject info;
        QVERIFY(Cli.Info(Cli.Path("tight.wsp"), info));
        QCOMPARE(info["placed"].toArray().size(), 7);
        VerifyPlacedWords(info);
    }

    // Two-letter words in a small grid turn up again in the filler unless
    // placement keeps the puzzle fair; info --check tells a fair puzzle from
    // an unfair one.
    void uniquePlacementAndCheck()
    {
        Cli.Write("short.txt", "AT\r\nTO\r\nIT\r\nIN\r\nAN\r\n");
        const QString puzzle = Cli.Path("fair.wsp");
        for (int seed = 0; seed < 20; ++seed) {
            QVERIFY(Cli.Succeed({"make", "--words", Cli.Path("short.txt"), "--width", "6", "--height", "6", "--unique",
                                 "--seed", QString::number(seed), "-o", puzzle}));
            QByteArray readings;
            QVERIFY(Cli.Succeed({"info", puzzle, "--check"}, &readings));
            QCOMPARE(readings, QByteArray("AN\t1\nAT\t1\nIN\t1\nIT\t1\nTO\t1\n"));
        }

        // CAT lies in row 0 and can be read again in row 2.
        QByteArray twice = CatPuzzle("Lexigrove", "0");
        twice.replace("IOPAS", "CATAS");
        const CliRunner::Result unfair = Cli.Run({"info", Cli.Write("twice.wsp", twice), "--check"});
        QCOMPARE(unfair.ExitCode, 1);
        QCOMPARE(unfair.Out, QByteArray("CAT\t2\n"));
        QVERIFY(unfair.Err.contains("Some words can be read in more than one place."));

        // Narrowed to two columns after placement, CAT lies outside the grid.
        QByteArray narrowed = CatPuzzle("Lexigrove", "0");
        narrowed.replace("ANIMALS\r\n5\r\n", "ANIMALS\r\n2\r\n");
        const CliRunner::Result outside = Cli.Run({"info", Cli.Write("narrowed.wsp", narrowed), "--check"});
        QCOMPARE(outside.ExitCode, 1);
        QCOMPARE(outside.Out, QByteArray("CAT\toutside the grid\n"));
        QVERIFY2(outside.Err.endsWith(": Some words lie outside the grid.\n"), outside.Err.constData());
    }

    // A palindrome read backwards over its own cells is no second place: fair
    // placement takes it with either strategy, and info --check counts it once.
    void palindromesReadOnce_data()
    {
        QTest::addColumn<QString>("strategy");
        QTest::newRow("random") << "random";
        QTest::newRow("dense") << "dense";
    }

    void palindromesReadOnce()
    {
        QFETCH(QString, strategy);
        const QString words = Cli.Write("mirror.txt", "REFER\r\nNOON\r\nKAYAK\r\nI\r\nLEVEL\r\n");
        const QString puzzle = Cli.Path("mirror.wsp");
        for (int seed = 0; seed < 5; ++seed) {
            QVERIFY(Cli.Succeed({"make", "--words", words, "--width", "8", "--height", "8", "--unique", "--strategy",
                                 strategy, "--seed", QString::number(seed), "-o", puzzle}));
            QByteArray readings;
            QVERIFY(Cli.Succeed({"info", puzzle, "--check"}, &readings));
            QCOMPARE(readings, QByteArray("I\t1\nKAYAK\t1\nLEVEL\t1\nNOON\t1\nREFER\t1\n"));
        }
    }

    void placeAgain()
    {
        const QString puzzle = Cli.Path("again.wsp");
        QVERIFY(Cli.Succeed({"make", "--words", Cli.Path("animals.txt"), "--title", "again", "--directions", "E,S",
                             "--seed", "1", "-o", puzzle}));
        const QByteArray before = Cli.Read(puzzle);

        // With -o the source stays as it was.
        QVERIFY(Cli.Succeed({"place", puzzle, "--seed", "2", "--strategy", "dense", "-o", Cli.Path("copy.wsp")}));
        QCOMPARE(Cli.Read(puzzle), before);
        QJsonObject copy;
        QVERIFY(Cli.Info(Cli.Path("copy.wsp"), copy));
        QCOMPARE(copy["title"].toString(), QString("AGAIN"));
        QCOMPARE(copy["allowed"].toInt(), 4 | 16);
        QCOMPARE(copy["design"].toVariant().toStringList(), AnimalWords);
        VerifyPlacedWords(copy);

        // Without -o the file itself is placed again.
        QVERIFY(Cli.Succeed({"place", puzzle, "--seed", "2"}));
        const QByteArray after = Cli.Read(puzzle);
        QVERIFY(after != before);
        QJsonObject placed;
        QVERIFY(Cli.Info(puzzle, placed));
        QCOMPARE(placed["design"].toVariant().toStringList(), AnimalWords);
        QCOMPARE(placed["placed"].toArray().size(), AnimalWords.size());
        VerifyPlacedWords(placed);
    }

    void overview()
    {
        QByteArray overview;
        QVERIFY(Cli.Succeed({"--help"}, &overview));
        for (const char* command : {"info", "make", "place", "export", "print", "sheet", "help"})
            QVERIFY2(overview.contains(QByteArray("\n  ") + command + ' '), command);
        QByteArray help;
        QVERIFY(Cli.Succeed({"help"}, &help));
        QCOMPARE(help, overview);
    }

    void commandHelp_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("info") << "info" << QStringList{"--json", "--check"};
        QTest::newRow("make") << "make" << QStringList{"--words", "--width", "--height",   "--title",  "--directions",
                                                       "--shape", "--seed",  "--strategy", "--unique", "--output"};
        QTest::newRow("place") << "place" << QStringList{"--seed", "--strategy", "--unique", "--output"};
        QTest::newRow("export") << "export" << QStringList{"--bmp",      "--png",   "--svg",      "--text",
                                                           "--solution", "--style", "--cell-size"};
        QTest::newRow("print") << "print"
                               << QStringList{"--pdf",     "--page",  "--landscape", "--layout",     "--solution",
                                              "--no-name", "--title", "--footer",    "--large-print"};
        QTest::newRow("sheet") << "sheet" << QStringList{"--words",     "--count",    "--pdf",    "--page",
                                                         "--landscape", "--per-page", "--keys",   "--no-name",
                                                         "--wsp-dir",   "--title",    "--footer", "--large-print"};
    }

    // COMMAND --help and help COMMAND show the same: the command's usage, its
    // options without Qt's own, and two or three examples that work.
    void commandHelp()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, options);
        QByteArray help;
        QVERIFY(Cli.Succeed({command, "--help"}, &help));
        QByteArray viaHelp;
        QVERIFY(Cli.Succeed({"help", command}, &viaHelp));
        QCOMPARE(viaHelp, help);
        QVERIFY2(help.startsWith("Usage: lexigrove-cli " + command.toLatin1() + " [options]"), help.constData());
        for (const QString& option : options)
            QVERIFY2(help.contains(option.toLatin1()), qPrintable(option));
        QVERIFY(!help.contains("--help-all"));
        QVERIFY(!help.contains("Qt"));

        const qsizetype examplesAt = help.indexOf("\nExamples:\n");
        QVERIFY(examplesAt > 0);
        QList<QByteArray> examples = help.mid(examplesAt + 11).split('\n');
        QCOMPARE(examples.takeLast(), QByteArray());
        QVERIFY2(examples.size() >= 2 && examples.size() <= 3, help.constData());

        // The examples' files: a word list, a second one, a shape and a placed puzzle.
        Cli.Write("fruit.txt", "apple\r\npear\r\nplum\r\nfig\r\n");
        QImage heart(12, 12, QImage::Format_RGB32);
        heart.fill(Qt::white);
        QVERIFY(heart.save(Cli.Path("heart.png")));
        QVERIFY(Cli.Succeed({"make", "--words", "animals.txt", "--unique", "--seed", "1", "-o", "animals.wsp"}));
        for (const QByteArray& example : examples) {
            QVERIFY2(example.startsWith("  lexigrove-cli " + command.toLatin1() + ' '), example.constData());
            QVERIFY(Cli.Succeed(QString::fromLatin1(example).split(' ', Qt::SkipEmptyParts).mid(1)));
        }
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");

        const QString words = "--words=" + Cli.Path("clean.txt"); // no line that would be named
        const QString out = "-o" + Cli.Path("out.wsp");
        QTest::newRow("no command") << QStringList{} << 2 << "Missing command.";
        QTest::newRow("unknown command") << QStringList{"solve"} << 2 << "Unknown command 'solve'.";
        QTest::newRow("unknown option") << QStringList{"make", words, out, "--colour", "red"} << 2
                                        << "Unknown option 'colour'.";
        // Qt's own options are no exception: the application never sees them.
        QTest::newRow("Qt's -reverse") << QStringList{"make", words, out, "--reverse"} << 2
                                       << "Unknown option 'reverse'.";
        QTest::newRow("Qt's -style") << QStringList{"make", words, out, "--style", "fusion"} << 2
                                     << "Unknown option 'style'.";
        QTest::newRow("missing value") << QStringList{"make", out, words, "--width"} << 2
                                       << "Missing value after '--width'.";
        QTest::newRow("missing --words") << QStringList{"make", out} << 2 << "Missing option '--words'.";
        QTest::newRow("missing -o") << QStringList{"make", words} << 2 << "Missing option '-o'.";
        QTest::newRow("info without file") << QStringList{"info", "--json"} << 2 << "Missing argument FILE.wsp.";
        QTest::newRow("info --json --check") << QStringList{"info", Cli.Path("cat.wsp"), "--json", "--check"} << 2
                                             << "Choose only one of --json and --check.";
        QTest::newRow("two files") << QStringList{"info", Cli.Path("a.wsp"), Cli.Path("b.wsp")} << 2
                                   << "Unexpected argument";
        QTest::newRow("bad seed") << QStringList{"make", words, out, "--seed", "-1"} << 2
                                  << "The seed must be a number";
        // Whole numbers are digits alone: no sign, no spaces.
        QTest::newRow("seed with a sign") << QStringList{"make", words, out, "--seed", "+1"} << 2
                                          << "The seed must be a number from 0 to 4294967295, not '+1'.";
        QTest::newRow("bad strategy") << QStringList{"make", words, out, "--strategy", "clever"} << 2
                                      << "Unknown strategy 'clever'";
        QTest::newRow("bad direction") << QStringList{"make", words, out, "--directions", "E,UP"} << 2
                                       << "Unknown direction 'UP'";
        QTest::newRow("unknown language")
            << QStringList{"make", words, out, "--language", "xx"} << 2 << "--language: 'xx' is none of en, es,";
        QTest::newRow("fold accents into Spanish")
            << QStringList{"make", words, out, "--language", "es", "--fold-accents"} << 2
            << "--fold-accents reads the words as English (en), not as --language es.";
        QTest::newRow("title the language cannot hold") << QStringList{"make", words, out, "--title", "Кот"} << 2
                                                        << "--title: The string contains an invalid "
                                                           "character - 'К'.";

        QTest::newRow("missing puzzle") << QStringList{"info", Cli.Path("missing.wsp")} << 1
                                        << "Error opening word search puzzle.";
        QTest::newRow("wrong signature") << QStringList{"info", Cli.Path("wrong.wsp")} << 1
                                         << "Error opening word search puzzle.";
        QTest::newRow("place missing puzzle")
            << QStringList{"place", Cli.Path("missing.wsp"), out} << 1 << "Error opening word search puzzle.";
        // The system's own words: "No such file or directory" here, Windows' "File not found." there.
        QFile missing(Cli.Path("missing.txt"));
        missing.open(QIODevice::ReadOnly);
        const QString notFound =
            missing.errorString().endsWith('.') ? missing.errorString() : missing.errorString() + '.';
        QTest::newRow("missing words") << QStringList{"make", "--words", Cli.Path("missing.txt"), out} << 1
                                       << "missing.txt: Error importing from file. " + notFound;
        QTest::newRow("unplaceable") << QStringList{"make", "--words", Cli.Path("long.txt"), "--width", "5", "--height",
                                                    "5",    out}
                                     << 1 << "Unable to place word(s) in puzzle.";
        QTest::newRow("no directions") << QStringList{"make", words, "--directions", "", out} << 1
                                       << "Unable to place word(s) in puzzle.";
        QTest::newRow("width 51") << QStringList{"make", words, "--width", "51", out} << 2
                                  << "--width '51': Grid width must be between 5 and 50.";
        QTest::newRow("height 4") << QStringList{"make", words, "--height", "4", out} << 2
                                  << "--height '4': Grid height must be between 5 and 50.";
        QTest::newRow("width abc") << QStringList{"make", words, "--width", "abc", out} << 2
                                   << "--width 'abc': Grid width must be between 5 and 50.";
        QTest::newRow("sheet width 60") << QStringList{"sheet", words, "--count", "1", "--width", "60", "--pdf", out}
                                        << 2 << "--width '60': Grid width must be between 5 and 50.";
        QTest::newRow("title comma") << QStringList{"make", words, "--title", "a, b", out} << 2
                                     << "--title: The string contains an invalid character - ','.";
        QTest::newRow("title too long") << QStringList{"make", words, "--title", QString(33, 'T'), out} << 2
                                        << "String must be between 1 and 32 characters in length.";
        QTest::newRow("count 0") << QStringList{"sheet", words, "--count", "0", "--pdf", out} << 2
                                 << "The count must be a whole number from 1 to 1000, not '0'.";
        QTest::newRow("count 1001") << QStringList{"sheet", words, "--count", "1001", "--pdf", out} << 2
                                    << "The count must be a whole number from 1 to 1000, not '1001'.";
        QTest::newRow("bad page") << QStringList{"print", Cli.Path("cat.wsp"), "--page", "A3", "--pdf", out} << 2
                                  << "Unknown page size 'A3' (use A4 or Letter).";
        // Wrong usage is found before any input is read: exit 2 and no note on a word list.
        const QString pdf = Cli.Path("out.wsp");
        QTest::newRow("print without --pdf, missing puzzle")
            << QStringList{"print", Cli.Path("missing.wsp")} << 2 << "Missing option '--pdf'.";
        QTest::newRow("sheet per page 3, missing shape")
            << QStringList{"sheet",      words, "--count", "2", "--shape", Cli.Path("missing.txt"),
                           "--per-page", "3",   "--pdf",   pdf}
            << 2 << "The puzzles a page must be 1, 2 or 4, not '3'.";
        QTest::newRow("sheet page A5, list with a note")
            << QStringList{"sheet", "--words", Cli.Path("noted.txt"), "--count", "2", "--page", "A5", "--pdf", pdf} << 2
            << "Unknown page size 'A5' (use A4 or Letter).";
        QTest::newRow("help of an unknown command") << QStringList{"help", "solve"} << 2 << "Unknown command 'solve'.";
        QTest::newRow("Qt's --help-all") << QStringList{"make", "--help-all"} << 2 << "Unknown option 'help-all'.";
        QTest::newRow("ragged shape") << QStringList{"make", words, "--shape", Cli.Path("ragged.txt"), out} << 1
                                      << "row 2 has 4 cells but row 1 has 5";
        QTest::newRow("shape size") << QStringList{"make", words, "--shape", Cli.Path("small.txt"), out} << 1
                                    << "the shape is 5 x 3 cells";
        QTest::newRow("shape and width") << QStringList{"make",    words, "--shape", Cli.Path("square.txt"),
                                                        "--width", "6",   out}
                                         << 1 << "the shape is 5 x 5 cells, but --width is 6.";
        QTest::newRow("missing shape") << QStringList{"make", words, "--shape", Cli.Path("missing.txt"), out} << 1
                                       << "missing.txt";
        QTest::newRow("unwritable output") << QStringList{"make", words, "-o", Cli.Path("no/such/folder/out.wsp")} << 1
                                           << "Error saving word search puzzle.";
    }

    // Every failure is one line on standard error, and no output file is left behind.
    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        Cli.Write("clean.txt", "cat\r\ndog\r\nhorse\r\n");
        Cli.Write("noted.txt", "cat\ncaf\xc3\xa9\n"); // "CAFÉ placed as CAFE"
        Cli.Write("long.txt", "ELEPHANT\r\n");
        Cli.Write("ragged.txt", "11111\n1111\n11111\n11111\n11111\n");
        Cli.Write("small.txt", "11111\n11111\n11111\n");
        Cli.Write("square.txt", "11111\n11111\n11111\n11111\n11111\n");
        Cli.Write("wrong.wsp", CatPuzzle("lexigrove"));
        Cli.Write("cat.wsp", CatPuzzle());

        const CliRunner::Result result = Cli.Run(arguments);
        QCOMPARE(result.ExitCode, exitCode);
        const QString err = QString::fromUtf8(result.Err);
        QVERIFY2(err.startsWith("lexigrove-cli: ") && err.contains(message), qPrintable(err));
        QCOMPARE(err.count('\n'), 1);
        QVERIFY(result.Out.isEmpty());
        QVERIFY(!QFile::exists(Cli.Path("out.wsp")));
    }

    void placementAdvice_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("advice");
        const QStringList grid5 = {"--width", "5", "--height", "5"};
        const QStringList shape = {"--shape", "holed.txt"};
        const QString denseMayFit = "--strategy dense may fit where random does not. ";
        QTest::newRow("random") << grid5 << denseMayFit + "The list fits at 8 x 8 with --strategy dense.";
        QTest::newRow("dense") << grid5 + QStringList{"--strategy", "dense"}
                               << "The list fits at 8 x 8 with --strategy dense.";
        QTest::newRow("east only, fair") << grid5 + QStringList{"--directions", "E", "--unique"}
                                         << denseMayFit + "The list fits at 8 x 8 with --strategy dense.";
        QTest::newRow("shape, random") << shape << denseMayFit + "The shape has too few cells for the list.";
        QTest::newRow("shape, dense") << shape + QStringList{"--strategy", "dense"}
                                      << "The shape has too few cells for the list.";
        QTest::newRow("no direction") << QStringList{"--directions", ""}
                                      << "No direction is allowed: name some with --directions.";
    }

    // A list that does not fit says what would place it, on the one failure line.
    void placementAdvice()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, advice);
        Cli.Write("elephant.txt", "ELEPHANT\r\n");
        Cli.Write("holed.txt", "1111111\n1111111\n1110111\n1111111\n1111111\n");
        const CliRunner::Result result =
            Cli.Run(QStringList{"make", "--words", "elephant.txt", "--seed", "1", "-o", "out.wsp"} + arguments);
        QCOMPARE(result.ExitCode, 1);
        QCOMPARE(QString::fromUtf8(result.Err), "lexigrove-cli: Unable to place word(s) in puzzle. " + advice + '\n');
        QVERIFY(!QFile::exists(Cli.Path("out.wsp")));
    }

    // Without --seed the advice names the seed it found the size with: that
    // size then places the list, and the size below does not.
    void placementAdviceHolds()
    {
        Cli.Write("twelve.txt", "ANCHOR\r\nBALCONY\r\nCARPET\r\nDOLPHIN\r\nEMERALD\r\nFALCON\r\nGARDENER\r\n"
                                "HARBOUR\r\nISLAND\r\nJUNGLE\r\nKETTLE\r\nLANTERN\r\n");
        const CliRunner::Result result =
            Cli.Run({"make", "--words", "twelve.txt", "--width", "7", "--height", "7", "-o", "out.wsp"});
        QCOMPARE(result.ExitCode, 1);
        const QRegularExpressionMatch advice =
            QRegularExpression("The list fits at (\\d+) x \\1 with --strategy dense --seed (\\d+)\\.\n$")
                .match(result.Err);
        QVERIFY2(advice.hasMatch(), result.Err.constData());
        const int size = advice.captured(1).toInt();
        const auto make = [&](int side) {
            return Cli.Run({"make", "--words", "twelve.txt", "--strategy", "dense", "--seed", advice.captured(2),
                            "--width", QString::number(side), "--height", QString::number(side), "-o", "out.wsp"});
        };
        QCOMPARE(make(size).ExitCode, 0);
        QCOMPARE(make(size - 1).ExitCode, 1);
    }

    // Qt's complaints about the runtime folder never reach standard error.
    void noRuntimeFolderWarnings_data()
    {
        QTest::addColumn<QString>("runtimeFolder");
        QTest::newRow("unset") << QString();
        QTest::newRow("shared") << QDir::tempPath();
        QTest::newRow("missing") << Cli.Path("no-such-folder");
    }

    void noRuntimeFolderWarnings()
    {
        QFETCH(QString, runtimeFolder);
        CliRunner::Streams streams;
        streams.Environment = QProcessEnvironment::systemEnvironment();
        streams.Environment->remove("XDG_RUNTIME_DIR");
        if (!runtimeFolder.isEmpty())
            streams.Environment->insert("XDG_RUNTIME_DIR", runtimeFolder);
        const CliRunner::Result result = Cli.Run(
            {"make", "--words", Cli.Write("pets.txt", "cat\ndog\n"), "--seed", "1", "-o", "quiet.wsp"}, streams);
        QCOMPARE(result.ExitCode, 0);
        QCOMPARE(result.Err, QByteArray());
    }

    void wordListNotes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("strict");
        const QStringList make = {"make", "--words", "people.txt", "-o", "people.out"};
        const QStringList sheet = {"sheet", "--words", "people.txt", "--count", "3", "--pdf", "people.out"};
        QTest::newRow("make") << make << false;
        QTest::newRow("make --strict") << make + QStringList{"--strict"} << true;
        QTest::newRow("make --words -") << QStringList{"make", "--words", "-", "-o", "people.out"} << false;
        QTest::newRow("sheet: each list's notes once") << sheet << false;
        QTest::newRow("sheet --strict") << sheet + QStringList{"--strict"} << true;
    }

    // A list as people have it (LF line ends, accents, an apostrophe, a
    // repeat) is made into a puzzle, and standard error names every line that
    // was skipped or changed; with --strict those lines fail the command.
    void wordListNotes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, strict);
        const QByteArray list = "Zo\xC3\xAB\ncaf\xC3\xA9\n\nDON'T\nzoe\nMILLER\n";
        Cli.Write("people.txt", list);
        QFile::remove(Cli.Path("people.out"));
        CliRunner::Streams streams;
        streams.Input = list;
        const CliRunner::Result result = Cli.Run(arguments, streams);
        const QByteArray name = arguments.at(2) == "-" ? "standard input" : "people.txt";
        QByteArray notes = "lexigrove-cli: NAME:1: Zo\xC3\xAB placed as ZOE\n"
                           "lexigrove-cli: NAME:2: caf\xC3\xA9 placed as CAFE\n"
                           "lexigrove-cli: NAME:4: skipped \"DON'T\": \"'\" is not allowed (words hold only A-Z, "
                           "0-9, spaces, '-' and '!').\n"
                           "lexigrove-cli: NAME:5: skipped \"zoe\": already in the list.\n";
        notes.replace("NAME", name);
        if (strict) {
            QCOMPARE(result.ExitCode, 1);
            QCOMPARE(result.Err, notes + "lexigrove-cli: " + name
                                     + ": 4 lines were skipped or changed, and --strict allows none.\n");
            QVERIFY(!QFile::exists(Cli.Path("people.out")));
            return;
        }
        QCOMPARE(result.ExitCode, 0);
        QVERIFY2(result.Err.startsWith(notes), result.Err.constData());
        QCOMPARE(result.Err.count("placed as ZOE"), 1);
        if (arguments.first() == "make") {
            QCOMPARE(result.Err, notes);
            QJsonObject info;
            QVERIFY(Cli.Info(Cli.Path("people.out"), info));
            QCOMPARE(info["design"].toVariant().toStringList(), (QStringList{"CAFE", "MILLER", "ZOE"}));
        }
    }

    void languages_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("design");
        QTest::addColumn<QString>("letter"); // one the grid holds beyond A-Z
        const QByteArray spanish = "ni\xC3\xB1o\na\xC3\xB1o\ncanci\xC3\xB3n\n";
        QTest::newRow("Spanish, chosen") << spanish << QStringList{} << "es" << QStringList{"AÑO", "CANCION", "NIÑO"}
                                         << "Ñ";
        QTest::newRow("Spanish, named") << spanish << QStringList{"--language", "ES"} << "es"
                                        << QStringList{"AÑO", "CANCION", "NIÑO"} << "Ñ";
        QTest::newRow("Spanish, folded") << spanish << QStringList{"--fold-accents"} << "en"
                                         << QStringList{"ANO", "CANCION", "NINO"} << QString();
        QTest::newRow("Russian") << QByteArray("\xD0\xBF\xD0\xB5\xD1\x87\xD1\x91\xD0\xBD\xD0\xBA\xD0\xB0\n")
                                 << QStringList{"--language", "auto"} << "ru" << QStringList{"ПЕЧЕНКА"} << "П";
        QTest::newRow("Greek") << QByteArray("\xCE\x86\xCE\x93\xCE\x93\xCE\x95\xCE\x9B\xCE\x9F\xCE\xA3\n")
                               << QStringList{} << "el" << QStringList{"ΑΓΓΕΛΟΣ"} << "Γ";
    }

    // The list's letters choose its language unless --language or
    // --fold-accents says otherwise; the puzzle holds its letters and says
    // its language, and a puzzle of A-Z keeps version 1.
    void languages()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, options);
        QFETCH(QString, language);
        QFETCH(QStringList, design);
        QFETCH(QString, letter);
        Cli.Write("list.txt", list);
        QVERIFY(Cli.Succeed(QStringList{"make", "--words", Cli.Path("list.txt"), "--width", "8", "--height", "8",
                                        "--seed", "2", "-o", Cli.Path("list.wsp")}
                            + options));
        QJsonObject info;
        QVERIFY(Cli.Info(Cli.Path("list.wsp"), info));
        QCOMPARE(info["language"].toString(), language);
        QCOMPARE(info["design"].toVariant().toStringList(), design);
        const QString letters = info["letters"].toVariant().toStringList().join(QString());
        QCOMPARE(letters.size(), 64);
        if (!letter.isEmpty())
            QVERIFY(letters.contains(letter));
        const QByteArray version = CliRunner::Read(Cli.Path("list.wsp")).split('\n').at(1);
        QCOMPARE(version, language == "en" ? " 1.00000000000000E+0000\r" : " 2.00000000000000E+0000\r");
    }

    // A word with a letter of another script than the list's is a typo that
    // looks right: it is skipped with a note, and --strict fails on it.
    void mixedScripts()
    {
        Cli.Write("mixed.txt", "pizza\npast\xD0\xB0\n");
        const QStringList make = {"make", "--words", Cli.Path("mixed.txt"), "-o", Cli.Path("mixed.wsp")};
        const CliRunner::Result result = Cli.Run(make);
        QCOMPARE(result.ExitCode, 0);
        QCOMPARE(QString::fromUtf8(result.Err),
                 QString("lexigrove-cli: %1:2: skipped \"pastа\": its 'а' is Cyrillic, and the list is Latin.\n")
                     .arg(Cli.Path("mixed.txt")));
        QCOMPARE(Cli.Run(make + QStringList{"--strict"}).ExitCode, 1);
    }

    // --directions forward goes the way the words' language reads.
    void forwardDirections_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("allowed");
        QTest::newRow("left to right") << QByteArray("cat\ndog\n") << (4 | 8 | 16);           // E, SE, S
        QTest::newRow("right to left") << QByteArray("\xD7\x93\xD7\x92\n") << (16 | 32 | 64); // S, SW, W
    }

    void forwardDirections()
    {
        QFETCH(QByteArray, list);
        QFETCH(int, allowed);
        Cli.Write("forward.txt", list);
        QVERIFY(Cli.Succeed(
            {"make", "--words", Cli.Path("forward.txt"), "--directions", "forward", "-o", Cli.Path("forward.wsp")}));
        QJsonObject info;
        QVERIFY(Cli.Info(Cli.Path("forward.wsp"), info));
        QCOMPARE(info["allowed"].toInt(), allowed);
    }

    // place keeps a puzzle's language, and refuses one its words cannot be written in.
    void placeInAnotherLanguage()
    {
        Cli.Write("es.txt", "ni\xC3\xB1o\n");
        QVERIFY(Cli.Succeed(
            {"make", "--words", Cli.Path("es.txt"), "--width", "6", "--height", "6", "-o", Cli.Path("es.wsp")}));
        QVERIFY(Cli.Succeed({"place", Cli.Path("es.wsp"), "--seed", "3"}));
        QJsonObject info;
        QVERIFY(Cli.Info(Cli.Path("es.wsp"), info));
        QCOMPARE(info["language"].toString(), QString("es"));
        const CliRunner::Result english = Cli.Run({"place", Cli.Path("es.wsp"), "--language", "en"});
        QCOMPARE(english.ExitCode, 1);
        QVERIFY2(english.Err.contains("invalid character - '\xC3\x91'"), english.Err.constData());
    }

    void manyNotesEndWithACount_data()
    {
        QTest::addColumn<bool>("strict");
        QTest::newRow("make") << false;
        QTest::newRow("make --strict") << true;
    }

    // A list of many bad lines names the first hundred, then counts the rest on one line.
    void manyNotesEndWithACount()
    {
        QFETCH(bool, strict);
        QByteArray list = "cat\n";
        for (int i = 0; i < 250; ++i)
            list += "x'" + QByteArray::number(i) + "\n";
        Cli.Write("many.txt", list);
        QStringList arguments{"make", "--words", "many.txt", "-o", "many.wsp"};
        if (strict)
            arguments.append("--strict");
        const CliRunner::Result result = Cli.Run(arguments);
        QCOMPARE(result.ExitCode, strict ? 1 : 0);
        const QList<QByteArray> lines = result.Err.split('\n');
        QCOMPARE(lines.size(), strict ? 103 : 102); // the last line's end leaves one empty
        QVERIFY2(lines[0].startsWith("lexigrove-cli: many.txt:2: skipped \"x'0\""), lines[0].constData());
        QVERIFY2(lines[99].startsWith("lexigrove-cli: many.txt:101: skipped \"x'99\""), lines[99].constData());
        QCOMPARE(lines[100], "lexigrove-cli: many.txt: 150 more lines were skipped or changed.");
        if (strict)
            QCOMPARE(lines[101],
                     "lexigrove-cli: many.txt: 250 lines were skipped or changed, and --strict allows none.");
    }

    void terminalGetsNoControlCharacters_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("errorStream");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("info") << QStringList{"info", "hostile.wsp"} << false
                              << QByteArray("Title:      \\033]0;PWNED\\a\\033[2J\\302\\235\n");
        QTest::newRow("info: the words") << QStringList{"info", "hostile.wsp"} << false
                                         << QByteArray("Design words (2): CAT, DOG\\033]8;;http://x/\\033\\\n");
        QTest::newRow("info --check") << QStringList{"info", "hostile.wsp", "--check"} << false
                                      << QByteArray("\\033[2J\t0\n");
        QTest::newRow("a skip note names its list")
            << QStringList{"make", "--words", "list\x1b[31m.txt", "-o", "list.wsp"} << true
            << QByteArray("lexigrove-cli: list\\033[31m.txt:2: skipped \"\\342\\200\\256x'\"");
    }

    // Titles, words and file names reach the terminal with their control
    // characters escaped, as ls shows them.
    void terminalGetsNoControlCharacters()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, errorStream);
        QFETCH(QByteArray, shown);
        Cli.Write("hostile.wsp",
                  "Lexigrove\r\n1\r\n\x1b]0;PWNED\x07\x1b[2J\x9d\r\n5\r\n5\r\n1111111111111111111111111\r\n"
                  "ABCDEFGHIJKLMNOPQRSTUVWXY\r\n11111111\r\n1\r\n\x1b[2J\r\n0\r\n0\r\n3\r\n0\r\n2\r\n"
                  "2\r\nCAT\r\nDOG\x1b]8;;http://x/\x1b\\\r\n0\r\n");
        if (arguments.contains("list\x1b[31m.txt")) {
#ifdef Q_OS_WIN
            QSKIP("Windows file names hold no control characters");
#endif
            Cli.Write("list\x1b[31m.txt", "cat\n\xe2\x80\xaex'\n");
        }
        const CliRunner::Result result = Cli.Run(arguments);
        const QByteArray& stream = errorStream ? result.Err : result.Out;
        QVERIFY2(stream.contains(shown), stream.constData());
        for (const char c : stream) {
            const auto byte = static_cast<unsigned char>(c);
            QVERIFY2(byte == '\n' || byte == '\t' || (byte >= 0x20 && byte != 0x7f), stream.constData());
        }
        QVERIFY(!stream.contains("\xc2\x9d")); // a terminal in UTF-8 may take C1 codes as controls too
    }

    void overlongTextRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("designWord");
        const QStringList info = {"info", "long.wsp", "--json"};
        QTest::newRow("title of 1001 characters") << info << QByteArray(1001, 'T') << QByteArray("CAT");
        QTest::newRow("design word of 1001 characters") << info << QByteArray("ANIMALS") << QByteArray(1001, 'W');
        QTest::newRow("worksheet of a 60 MB title")
            << QStringList{"print", "long.wsp", "--layout", "worksheet", "--pdf", "long.pdf"}
            << QByteArray(60'000'000, 'T') << QByteArray("CAT");
    }

    // A title or word far beyond any the program writes is no puzzle of ours:
    // refused at once, before any view spends time and memory on it.
    void overlongTextRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, designWord);
        QByteArray puzzle = CatPuzzle();
        puzzle.replace("ANIMALS", title);
        puzzle.replace("\r\nDOG\r\n", "\r\n" + designWord + "\r\n");
        Cli.Write("long.wsp", puzzle);
        const CliRunner::Result result = Cli.Run(arguments);
        QCOMPARE(result.ExitCode, 1);
        QCOMPARE(result.Err, QByteArray("lexigrove-cli: long.wsp: Error opening word search puzzle.\n"));
        QVERIFY(result.Out.isEmpty());
    }

    // A list that gives no word: its lines are named, then the one failure line.
    void listWithoutWords()
    {
        Cli.Write("blank.txt", "\r\n  -!\r\ndon't\r\n");
        QFile::remove(Cli.Path("out.wsp"));
        const CliRunner::Result result = Cli.Run({"make", "--words", "blank.txt", "-o", "out.wsp"});
        QCOMPARE(result.ExitCode, 1);
        QCOMPARE(QString::fromUtf8(result.Err),
                 "lexigrove-cli: blank.txt:2: skipped \"  -!\": no letter or digit.\n"
                 "lexigrove-cli: blank.txt:3: skipped \"don't\": \"'\" is not allowed (words hold only A-Z, 0-9, "
                 "spaces, '-' and '!').\n"
                 "lexigrove-cli: blank.txt: the list holds no word that can be placed.\n");
        QVERIFY(!QFile::exists(Cli.Path("out.wsp")));
    }

    void failedPlaceKeepsTheFile_data()
    {
        QTest::addColumn<QByteArray>("designWord");
        QTest::addColumn<QString>("message");
        QTest::newRow("too long for the grid")
            << QByteArray("HORSES")
            << "Unable to place word(s) in puzzle. --strategy dense may fit where random does not. The list fits at "
               "6 x 6 with --strategy dense.";
        QTest::newRow("no letters") << QByteArray("- -") << "Unable to place '- -' in puzzle: the word has no letters.";
    }

    // A failed placement leaves the puzzle file as it was, and says why on its one line.
    void failedPlaceKeepsTheFile()
    {
        QFETCH(QByteArray, designWord);
        QFETCH(QString, message);
        Cli.Write("five.txt", "HORSE\r\n");
        const QString puzzle = Cli.Path("five.wsp");
        QVERIFY(Cli.Succeed({"make", "--words", Cli.Path("five.txt"), "--width", "5", "--height", "5", "--directions",
                             "E", "--seed", "1", "-o", puzzle}));
        QByteArray content = Cli.Read(puzzle);
        QVERIFY(content.endsWith("\r\nHORSE\r\n0\r\n"));
        content.replace(content.size() - 10, 5, designWord);
        Cli.Write("five.wsp", content);
        const QByteArray before = Cli.Read(puzzle);
        const CliRunner::Result result = Cli.Run({"place", puzzle, "--seed", "1"});
        QCOMPARE(result.ExitCode, 1);
        QCOMPARE(QString::fromUtf8(result.Err), "lexigrove-cli: " + message + '\n');
        QCOMPARE(Cli.Read(puzzle), before);
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
