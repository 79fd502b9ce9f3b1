#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "GridFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The plain-text export of a placed puzzle.
class TestTextExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writesTitleGridAndPlacedWords();
    void emptyTitleStartsWithTheGrid();
    void failedExportKeepsTheOldFile_data();
    void failedExportKeepsTheOldFile();

private:
    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<TWSGrid> Grid;
};

void TestTextExport::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    Grid = ExampleGrid();
}

void TestTextExport::writesTitleGridAndPlacedWords()
{
    // Words added after the placement are not part of the puzzle yet.
    Grid->DesignWords.Add(QStringLiteral("DOG"));
    const QString path = Dir->filePath(QStringLiteral("animals.txt"));

    QVERIFY(Grid->ExportToText(path));
    QCOMPARE(ReadFile(path), QByteArray("ANIMALS\r\n-------\r\n\r\n"
                                        "C A T Q W\r\n\r\nE R T Y U\r\n\r\nI O P A S\r\n\r\n"
                                        "D F G H J\r\n\r\nK L Z X C\r\n\r\nCAT\r\n"));
}

void TestTextExport::emptyTitleStartsWithTheGrid()
{
    Grid->Title.clear();
    // A cell without a letter (a clear cell after placement) is written as a space.
    Grid->Letters[4][0] = 0;
    const QString path = Dir->filePath(QStringLiteral("untitled.txt"));

    QVERIFY(Grid->ExportToText(path));
    QVERIFY(ReadFile(path).startsWith("C A T Q  \r\n\r\nE R T Y U\r\n"));
}

void TestTextExport::failedExportKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("failWhileWriting");
    QTest::newRow("cannot be created") << false;
    QTest::newRow("write fails") << true;
}

void TestTextExport::failedExportKeepsTheOldFile()
{
    QFETCH(bool, failWhileWriting);
    const QString path = Dir->filePath(QStringLiteral("old.txt"));
    QVERIFY(WriteFile(path, "old contents\r\n"));

    bool exported = true;
    if (failWhileWriting) {
        if (!FileSizeLimit::Available)
            QSKIP(FileSizeLimit::SkipReason);
        const FileSizeLimit limit(8);
        QVERIFY(limit.IsSet());
        exported = Grid->ExportToText(path);
    } else {
        exported = Grid->ExportToText(Dir->filePath(QStringLiteral("no such folder/old.txt")));
    }

    QVERIFY(!exported);
    QCOMPARE(ReadFile(path), QByteArray("old contents\r\n"));
    QCOMPARE(QDir(Dir->path()).entryList(QDir::Files), QStringList{"old.txt"});
}

QTEST_MAIN(TestTextExport)
#include "tst_textexport.moc"
