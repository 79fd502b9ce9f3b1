#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "GridFixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Signature = QStringLiteral("Lexigrove");

QList<QByteArray> ExampleLines()
{
    return {"Lexigrove",
            " 1.00000000000000E+0000",
            "ANIMALS",
            "5",
            "5",
            QByteArray(25, '1'),
            "CATQWERTYUIOPASDFGHJKLZXC",
            "11111111",
            "1",
            "CAT",
            "0",
            "0",
            "2",
            "0",
            "2",
            "1",
            "CAT",
            "0"};
}

QByteArray JoinLines(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The example file with lines replaced, each by its number (from 1).
QByteArray ExampleWith(std::initializer_list<std::pair<int, QByteArray>> replaced)
{
    QList<QByteArray> lines = ExampleLines();
    for (const auto& [number, line] : replaced)
        lines[number - 1] = line;
    return JoinLines(lines);
}

QByteArray ExampleWith(int number, const QByteArray& line)
{
    return ExampleWith({{number, line}});
}

// A grid whose every part differs from the example, to see that a refused file changes nothing.
std::unique_ptr<TWSGrid> DistinctGrid()
{
    auto grid = MakeGrid(7, 9);
    grid->Title = "KEEP";
    grid->CellMask[1][1] = 0;
    FillBlock<char>(grid->Letters, 'K');
    grid->AllowedDirections = 0x10;
    grid->PlacedWords.Add("OWL");
    grid->PlacedWordTable[0] = {{1, 2, 1, 4, Direction::S}, false, {}};
    grid->DesignWords.Add("OWL");
    grid->DesignWords.Add("BAT");
    return grid;
}

} // namespace

class TestPuzzleFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir Folder;
    QString PathOf(const QString& name) const { return Folder.filePath(name); }

    // Writes Bytes to a file and loads it into Grid.
    bool Load(TWSGrid& grid, const QByteArray& bytes)
    {
        const QString path = PathOf("load.wsp");
        return WriteFile(path, bytes) && grid.LoadFromFile(path, Signature);
    }

private slots:
    void init() { QVERIFY(Folder.isValid()); }
    void cleanup() { QCOMPARE(QGuiApplication::overrideCursor(), nullptr); }

    // The window shows its busy pointer from these reports.
    void fileWorkIsReportedBusy()
    {
        auto grid = ExampleGrid();
        QList<bool> reports;
        grid->OnBusy = [&](bool Busy) { reports << Busy; };
        const QString path = PathOf("busy.wsp");
        QVERIFY(grid->SaveToFile(path, Signature));
        QVERIFY(grid->LoadFromFile(path, Signature));
        QVERIFY(!grid->LoadFromFile(PathOf("missing.wsp"), Signature));
        QCOMPARE(reports, (QList<bool>{true, false, true, false, true, false}));
    }

    void writesTheExampleByteForByte()
    {
        const QString path = PathOf("animals.wsp");
        QVERIFY(ExampleGrid()->SaveToFile(path, Signature));
        QCOMPARE(ReadFile(path), JoinLines(ExampleLines()));
    }

    void neverPlacedPuzzleWritesNulLetters()
    {
        const QString path = PathOf("new.wsp");
        const auto grid = MakeGrid(5, 6);
        QVERIFY(grid->SaveToFile(path, Signature));
        QCOMPARE(ReadFile(path), JoinLines({"Lexigrove", " 1.00000000000000E+0000", "", "5", "6", QByteArray(30, '1'),
                                            QByteArray(30, '\0'), "11111111", "0", "0", "0"}));
        auto loaded = DistinctGrid();
        QVERIFY(loaded->LoadFromFile(path, Signature));
        VerifySameModel(*loaded, *grid);
    }

    void roundTripKeepsEverything()
    {
        auto grid = MakeGrid(12, 9);
        grid->Title = "A MIXED BAG!";
        grid->CellMask[0][0] = 0;
        grid->CellMask[11][8] = 0;
        grid->AllowedDirections = 0x5A;
        for (const char* word : {"ICE CREAM!", "R2D2", "MUD-PIE!", "OWL"})
            grid->DesignWords.Add(word);
        grid->Random.SetFixedSeed(3);
        QVERIFY(grid->PlaceWords());
        grid->DesignWords.Add("LATER");
        grid->PlayMode = 1;
        const QString path = PathOf("mixed.wsp");
        QVERIFY(grid->SaveToFile(path, Signature));

        auto loaded = DistinctGrid();
        loaded->PlacedWordTable[2].Found = true;
        QVERIFY(loaded->LoadFromFile(path, Signature));
        VerifySameModel(*loaded, *grid);
        QCOMPARE(loaded->PlayMode, std::uint8_t(0));
        QVERIFY(loaded->PlacedWordTable[2].Found);
        QCOMPARE(ReadFile(path).count("\r\n"), 11 + 6 * 4 + 5);
    }

    void acceptsOrRefuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("as written") << JoinLines(ExampleLines()) << true;
        QTest::newRow("saved in play mode") << ExampleWith(18, "1") << true;
        QTest::newRow("LF line ends inside a line") << ExampleWith(3, "ANI\nMALS") << true;
        QTest::newRow("signature in other case") << ExampleWith(1, "LEXIGROVE") << false;
        QTest::newRow("version 1") << ExampleWith(2, "1") << true;
        QTest::newRow("version 1.0") << ExampleWith(2, "1.0") << true;
        QTest::newRow("version single-precision 1") << ExampleWith(2, "1.00000001") << true;
        QTest::newRow("version 2") << ExampleWith(2, "2") << false;
        QTest::newRow("version abc") << ExampleWith(2, "abc") << false;
        QTest::newRow("width not a number") << ExampleWith(4, "five") << false;
        QTest::newRow("width 0") << ExampleWith(4, "0") << false;
        QTest::newRow("width 51") << ExampleWith(4, "51") << false;
        QTest::newRow("height 51") << ExampleWith(5, "51") << false;
        QTest::newRow("101 placed words") << ExampleWith(9, "101") << false;
        QTest::newRow("101 design words") << ExampleWith(16, "101") << false;
        QTest::newRow("record column not a number") << ExampleWith(11, "x") << false;
        QTest::newRow("record leaves the grid, end not the walk's") << ExampleWith(11, "3") << false;
        QTest::newRow("record end is not the walk's end") << ExampleWith(13, "3") << false;
        // As Save writes a puzzle narrowed after placement.
        QTest::newRow("record leaves the grid") << ExampleWith({{11, "3"}, {13, "5"}}) << true;
        QTest::newRow("record leaves the cell block") << ExampleWith({{11, "48"}, {13, "50"}}) << false;
        QTest::newRow("record starts left of the block") << ExampleWith({{11, "-1"}, {13, "1"}}) << false;
        // A walk from the ends of int's range would overflow before any bounds test.
        QTest::newRow("record starts at the largest row")
            << ExampleWith({{12, "2147483647"}, {14, "2147483647"}, {15, "4"}}) << false;
        QTest::newRow("record starts at the smallest column")
            << ExampleWith({{11, "-2147483648"}, {13, "-2147483648"}, {15, "6"}}) << false;
        QTest::newRow("record of a word without letters") << ExampleWith(10, "-!-") << true;
        // Titles and words are far shorter than the line limit of 1,000 characters.
        QTest::newRow("title of 1000 characters") << ExampleWith(3, QByteArray(1000, 'T')) << true;
        QTest::newRow("title of 1001 characters") << ExampleWith(3, QByteArray(1001, 'T')) << false;
        QTest::newRow("placed word of 1000 characters") << ExampleWith(10, QByteArray(997, ' ') + "CAT") << true;
        QTest::newRow("placed word of 1001 characters") << ExampleWith(10, QByteArray(998, ' ') + "CAT") << false;
        QTest::newRow("design word of 1000 characters") << ExampleWith(17, QByteArray(1000, 'W')) << true;
        QTest::newRow("design word of 1001 characters") << ExampleWith(17, QByteArray(1001, 'W')) << false;
        QTest::newRow("file ends after the directions") << JoinLines(ExampleLines().mid(0, 8)) << true;
        QTest::newRow("code 26 after the directions") << JoinLines(ExampleLines().mid(0, 8))
                                                             + "\x1A"
                                                               "garbage"
                                                      << true;
    }

    void acceptsOrRefuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        auto grid = DistinctGrid();
        QCOMPARE(Load(*grid, bytes), accepted);
        if (accepted)
            QCOMPARE(grid->GridWidth, 5);
        else
            VerifySameModel(*grid, *DistinctGrid());
    }

    // The mode line is the one after the design words, whatever follows it.
    void reportsTheSavedMode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("mode");
        QList<QByteArray> noModeLine = ExampleLines().mid(0, 17);
        noModeLine[15] = "2";
        noModeLine.append("1ST");
        QTest::newRow("design") << JoinLines(ExampleLines()) << 0;
        QTest::newRow("play") << ExampleWith(18, "1") << 1;
        QTest::newRow("play, an empty line at the end") << ExampleWith(18, "1") + "\r\n" << 1;
        QTest::newRow("no mode line, a design word 1ST last") << JoinLines(noModeLine) << 0;
    }

    void reportsTheSavedMode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, mode);
        auto grid = DistinctGrid();
        grid->PlayMode = 1;
        grid->LoadedPlayMode = std::uint8_t(1 - mode);
        QVERIFY(Load(*grid, bytes));
        QCOMPARE(int(grid->LoadedPlayMode), mode);
        QCOMPARE(grid->PlayMode, std::uint8_t(1));
    }

    void readsDirections_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("bits");
        QTest::newRow("N and NW") << QByteArray("10000001") << 0x81;
        QTest::newRow("other characters clear") << QByteArray("1x000001") << 0x81;
    }

    void readsDirections()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, bits);
        auto grid = DistinctGrid();
        QVERIFY(Load(*grid, ExampleWith(8, line)));
        QCOMPARE(int(grid->AllowedDirections), bits);
    }

    void directionOutOfRangeReadsAsNorth()
    {
        QList<QByteArray> lines = ExampleLines();
        lines.replace(10, "0"); // CAT from (0, 2) up to (0, 0)
        lines.replace(11, "2");
        lines.replace(12, "0");
        lines.replace(13, "0");
        lines.replace(14, "9");
        auto grid = DistinctGrid();
        QVERIFY(Load(*grid, JoinLines(lines)));
        QCOMPARE(grid->PlacedWordTable[0].Dir, Direction::N);
    }

    void earlyEndSetsMissingCellsAndLetters()
    {
        // The file ends two cells into the mask line.
        auto grid = DistinctGrid();
        QVERIFY(Load(*grid, JoinLines(ExampleLines().mid(0, 5)) + "00"));
        QCOMPARE(grid->GridWidth, 5);
        QCOMPARE(grid->CellMask[0][0], std::uint8_t(0));
        QCOMPARE(grid->CellMask[1][0], std::uint8_t(0));
        QCOMPARE(grid->CellMask[2][0], std::uint8_t(1));
        QCOMPARE(grid->Letters[4][4], char(26));
        QCOMPARE(int(grid->AllowedDirections), 0);
        QVERIFY(grid->PlacedWords.IsEmpty());
        QVERIFY(grid->DesignWords.IsEmpty());
    }

    void smallerPuzzleLeavesOuterCellsSetWithoutLetters()
    {
        auto grid = MakeGrid(20, 20);
        FillBlock<char>(grid->Letters, 'Q');
        grid->CellMask[10][10] = 0;
        grid->CellMask[49][49] = 0;
        QVERIFY(Load(*grid, JoinLines(ExampleLines())));
        QCOMPARE(grid->CellMask[10][10], std::uint8_t(1));
        QCOMPARE(grid->CellMask[49][49], std::uint8_t(1));
        QCOMPARE(grid->Letters[10][10], char(0));
        QCOMPARE(grid->Letters[0][0], 'C');
    }

    void recordsStayWithTheirWords()
    {
        // Listed out of order, and CAT twice: the first CAT record is kept.
        auto grid = DistinctGrid();
        QVERIFY(Load(*grid, "Lexigrove\r\n1\r\n\r\n5\r\n5\r\n" + QByteArray(25, '1')
                                + "\r\nDOGXXCATXXCATXXXXXXXXXXXX\r\n11111111\r\n"
                                  "3\r\n"
                                  "DOG\r\n0\r\n0\r\n2\r\n0\r\n2\r\n"
                                  "CAT\r\n0\r\n1\r\n2\r\n1\r\n2\r\n"
                                  "cat\r\n0\r\n2\r\n2\r\n2\r\n2\r\n"
                                  "0\r\n"
                                  "0\r\n"));
        QCOMPARE(grid->PlacedWords.Items(), QStringList({"CAT", "DOG"}));
        QCOMPARE(grid->PlacedWordTable[0].StartRow, 1);
        QCOMPARE(grid->PlacedWordTable[1].StartRow, 0);
    }

    void narrowedPuzzleOpensAgain()
    {
        // Made smaller after placement, words lie beyond the saved grid.
        auto grid = MakeGrid(20, 20);
        for (const char* word : {"ELEPHANT", "GIRAFFE", "HIPPOPOTAMUS", "CROCODILE", "KANGAROO", "ZEBRA"})
            grid->DesignWords.Add(word);
        grid->Random.SetFixedSeed(11);
        QVERIFY(grid->PlaceWords());
        grid->GridWidth = 12;
        grid->GridHeight = 15;
        const auto outside = [](const TWSGrid& g) {
            int count = 0;
            for (int i = 0; i < g.PlacedWords.Count(); ++i)
                count += g.PlacedWordInGrid(i) ? 0 : 1;
            return count;
        };
        QVERIFY(outside(*grid) > 0);
        const QString path = PathOf("narrowed.wsp");
        QVERIFY(grid->SaveToFile(path, Signature));

        auto loaded = DistinctGrid();
        QVERIFY(loaded->LoadFromFile(path, Signature));
        VerifySameModel(*loaded, *grid);
        QCOMPARE(outside(*loaded), outside(*grid));

        // Widened again, every word is inside and highlighted where it was placed.
        loaded->GridWidth = 20;
        loaded->GridHeight = 20;
        QCOMPARE(outside(*loaded), 0);
        loaded->SetHighlight(HighlightMode::AllWords);
        grid->SetHighlight(HighlightMode::AllWords);
        QVERIFY(loaded->HighlightLayer == grid->HighlightLayer);
    }

    void letterlessRecordDroppedDesignWordKept()
    {
        auto grid = DistinctGrid();
        QVERIFY(Load(*grid, "Lexigrove\r\n1\r\n\r\n5\r\n5\r\n" + QByteArray(25, '1')
                                + "\r\nCATXXXXXXXXXXXXXXXXXXXXXX\r\n11111111\r\n"
                                  "2\r\n"
                                  "- -\r\n4\r\n4\r\n3\r\n4\r\n2\r\n"
                                  "CAT\r\n0\r\n0\r\n2\r\n0\r\n2\r\n"
                                  "2\r\n- -\r\nCAT\r\n"
                                  "0\r\n"));
        QCOMPARE(grid->PlacedWords.Items(), QStringList({"CAT"}));
        QCOMPARE(grid->PlacedWordTable[0].EndCol, 2);
        QCOMPARE(grid->DesignWords.Count(), 2);
        QVERIFY(grid->DesignWords.IndexOf("- -") >= 0);
    }

    void hugeFilesEndQuickly_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("only NUL bytes") << QByteArray();
        QTest::newRow("NUL bytes where the width belongs") << JoinLines(ExampleLines().mid(0, 3));
    }

    void hugeFilesEndQuickly()
    {
        QFETCH(QByteArray, head);
        auto grid = DistinctGrid();
        QVERIFY(!Load(*grid, head + QByteArray(100 * 1024 * 1024, '\0')));
        VerifySameModel(*grid, *DistinctGrid());
    }

    void readsUpToTheInputLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("loaded");
        const qint64 limit = 64 * 1024 * 1024; // the command's limit, which the window shares
        QTest::newRow("at the limit") << limit << true;
        QTest::newRow("one byte past it") << limit + 1 << false;
    }

    // The window's Open reads no more than lexigrove-cli would.
    void readsUpToTheInputLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, loaded);
        // The example, then code 26 and a sparse tail that takes no disk.
        const QString path = PathOf("padded.wsp");
        QVERIFY(WriteFile(path, JoinLines(ExampleLines()) + "\x1A"));
        QVERIFY(QFile::resize(path, size));
        auto grid = DistinctGrid();

        QCOMPARE(grid->LoadFromFile(path, Signature), loaded);
        QCOMPARE(grid->Title, loaded ? "ANIMALS" : "KEEP");
    }

    void missingFileRefused()
    {
        auto grid = DistinctGrid();
        QVERIFY(!grid->LoadFromFile(PathOf("missing.wsp"), Signature));
        VerifySameModel(*grid, *DistinctGrid());
    }

    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("onto a folder") << "folder";
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("disk full") << "disk full";
    }

    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, how);
        const QString folder = PathOf(how);
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/puzzle.wsp";
        const QByteArray old = JoinLines(ExampleLines());
        if (how == "folder")
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(WriteFile(path, old));

        auto grid = MakeGrid(50, 50); // a file of some 5 kB
        bool saved = true;
        if (how == "read-only") {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            if (QFile probe(folder + "/probe"); probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("permissions do not bind this user");
            }
            saved = grid->SaveToFile(path, Signature);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else if (how == "disk full") {
            if (!FileSizeLimit::Available)
                QSKIP(FileSizeLimit::SkipReason);
            const FileSizeLimit limit(1024);
            saved = grid->SaveToFile(path, Signature);
        } else {
            saved = grid->SaveToFile(path, Signature);
        }
        QVERIFY(!saved);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"puzzle.wsp"});
        if (how != "folder")
            QCOMPARE(ReadFile(path), old);
    }

    void saveReplacesAnExistingFile()
    {
        const QString path = PathOf("replace.wsp");
        QVERIFY(WriteFile(path, QByteArray(10000, 'x')));
        QVERIFY(ExampleGrid()->SaveToFile(path, Signature));
        QCOMPARE(ReadFile(path), JoinLines(ExampleLines()));
    }
};

QTEST_MAIN(TestPuzzleFile)
#include "tst_puzzlefile.moc"
