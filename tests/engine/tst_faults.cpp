// The puzzle file reader on hostile input: the fuzzers' seed files (every edge
// of the format) and the inputs they once failed on. Each either leaves the
// puzzle as it was, or loads and then saves and loads back the same.
#include "GridFixture.h"
#include "WordListFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Signature = QStringLiteral("Lexigrove");

// A 7 x 6 grid unlike anything the inputs hold, to see whether a refused load touched it.
std::unique_ptr<TWSGrid> DistinctGrid()
{
    auto grid = MakeGrid(7, 6);
    grid->Title = QStringLiteral("UNTOUCHED");
    grid->CellMask[3][2] = 0;
    grid->Letters[1][1] = 'Q';
    grid->AllowedDirections = 0x5A;
    grid->DesignWords.Add(QStringLiteral("KEEP"));
    grid->PlacedWords.Add(QStringLiteral("Q"));
    grid->PlacedWordTable[0] = PlacedWord{{1, 1, 1, 1, Direction::E}, false, {}};
    return grid;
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
            VerifySameModel(*loaded, *DistinctGrid());
            return;
        }
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString saved = folder.filePath(QStringLiteral("saved.wsp"));
        QVERIFY(loaded->SaveToFile(saved, Signature));
        auto reloaded = DistinctGrid();
        QVERIFY(reloaded->LoadFromFile(saved, Signature));
        VerifySameModel(*reloaded, *loaded);
    }

    void folderIsNoFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        auto grid = DistinctGrid();
        QVERIFY(!grid->LoadFromFile(folder.path(), Signature));
        VerifySameModel(*grid, *DistinctGrid());
        QVERIFY(!WordListFile::ReadLines(folder.path(), [](const QString&) { return true; }));
    }
};

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
