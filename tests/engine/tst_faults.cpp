// The puzzle file reader on hostile input: the fuzzers' seed files (every edge
// of the format) and the inputs they once failed on. Each either leaves the
// puzzle as it was, or loads and then saves and loads back the same.
#include "TWSGrid.h"
#include "WordListFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Signature = QStringLiteral("Lexigrove");

// A 7 x 6 grid unlike anything the inputs hold, to see whether a refused load touched it.
std::unique_ptr<TWSGrid> DistinctGrid()
{
    auto grid = std::make_unique<TWSGrid>(nullptr, 7, 6, TWSGrid::GridEvent{}, TWSGrid::GridEvent{});
    grid->Title = QStringLiteral("UNTOUCHED");
    grid->CellMask[3][2] = 0;
    grid->Letters[1][1] = 'Q';
    grid->AllowedDirections = 0x5A;
    grid->DesignWords.Add(QStringLiteral("KEEP"));
    grid->PlacedWords.Add(QStringLiteral("Q"));
    grid->PlacedWordTable[0] = PlacedWord{1, 1, 1, 1, Direction::E, false};
    return grid;
}

void VerifySamePuzzle(const TWSGrid& Actual, const TWSGrid& Expected)
{
    QCOMPARE(Actual.Title, Expected.Title);
    QCOMPARE(Actual.GridWidth, Expected.GridWidth);
    QCOMPARE(Actual.GridHeight, Expected.GridHeight);
    for (int col = 0; col < Expected.GridWidth; ++col) {
        for (int row = 0; row < Expected.GridHeight; ++row) {
            QCOMPARE(Actual.CellMask[col][row], Expected.CellMask[col][row]);
            QCOMPARE(Actual.Letters[col][row], Expected.Letters[col][row]);
        }
    }
    QCOMPARE(Actual.AllowedDirections, Expected.AllowedDirections);
    QCOMPARE(Actual.PlacedWords.Items(), Expected.PlacedWords.Items());
    QCOMPARE(Actual.DesignWords.Items(), Expected.DesignWords.Items());
    for (int i = 0; i < Expected.PlacedWords.Count(); ++i) {
        const PlacedWord& a = Actual.PlacedWordTable[i];
        const PlacedWord& e = Expected.PlacedWordTable[i];
        QCOMPARE(a.StartCol, e.StartCol);
        QCOMPARE(a.StartRow, e.StartRow);
        QCOMPARE(a.EndCol, e.EndCol);
        QCOMPARE(a.EndRow, e.EndRow);
        QCOMPARE(a.Dir, e.Dir);
    }
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void keptInputLoadsCleanlyOrNotAtAll_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* folder : {"corpus/fuzz_loadfromfile", "regressions"}) {
            const QDir dir(QStringLiteral(LEXIGROVE_FUZZ_DIR "/") + QLatin1String(folder));
            for (const QString& name : dir.entryList({QStringLiteral("*.wsp")}, QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(QLatin1String(folder) + QLatin1Char('/') + name)) << dir.filePath(name);
        }
    }

    void keptInputLoadsCleanlyOrNotAtAll()
    {
        QFETCH(QString, path);
        auto loaded = DistinctGrid();
        if (!loaded->LoadFromFile(path, Signature)) {
            VerifySamePuzzle(*loaded, *DistinctGrid());
            return;
        }
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString saved = folder.filePath(QStringLiteral("saved.wsp"));
        QVERIFY(loaded->SaveToFile(saved, Signature));
        auto reloaded = DistinctGrid();
        QVERIFY(reloaded->LoadFromFile(saved, Signature));
        VerifySamePuzzle(*reloaded, *loaded);
    }

    void folderIsNoFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        auto grid = DistinctGrid();
        QVERIFY(!grid->LoadFromFile(folder.path(), Signature));
        VerifySamePuzzle(*grid, *DistinctGrid());
        QVERIFY(!WordListFile::ReadLines(folder.path()));
    }
};

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
