#include "WordList.h"
#include "WordListFile.h"
#include "WordRules.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Every line ReadLines gives, or nullopt when it cannot read the file.
std::optional<QStringList> Lines(const QString& FileName)
{
    QStringList lines;
    const bool read = WordListFile::ReadLines(FileName, [&lines](const QString& Line) {
        lines.append(Line);
        return true;
    });
    if (!read)
        return std::nullopt;
    return lines;
}

} // namespace

// Reading a word-list file for the Import command: the line rules, then the
// silent add-word rules applied to every line.
class TestWordListFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readsLines_data();
    void readsLines();
    void stopsWhenTheReaderHasEnough();
    void importAddsAcceptableLines_data();
    void importAddsAcceptableLines();
    void unreadableFileIsAnError_data();
    void unreadableFileIsAnError();
    void readsUpToTheInputLimit_data();
    void readsUpToTheInputLimit();

private:
    QString WriteFile(const QByteArray& contents) const;

    std::unique_ptr<QTemporaryDir> Dir;
};

void TestWordListFile::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
}

QString TestWordListFile::WriteFile(const QByteArray& contents) const
{
    const QString path = Dir->filePath(QStringLiteral("words.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return {};
    return path;
}

void TestWordListFile::readsLines_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF, nothing trimmed")
        << QByteArray("cat\r\n Dog \r\n\r\nTAB\t\r\n") << QStringList{"cat", " Dog ", "", "TAB\t"};
    QTest::newRow("CR alone ends a line") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("LF alone ends a line") << QByteArray("cat\ndog\n") << QStringList{"cat", "dog"};
    QTest::newRow("all three in one file") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("one LF belongs to the CR") << QByteArray("a\r\n\nb") << QStringList{"a", "", "b"};
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("last line without a line end") << QByteArray("cat\r\ndog") << QStringList{"cat", "dog"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("code 26 ends the file") << QByteArray("cat\r\ndo\x1Ag\r\nowl\r\n") << QStringList{"cat", "do"};
}

void TestWordListFile::readsLines()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, lines);

    const std::optional<QStringList> read = Lines(WriteFile(contents));
    QVERIFY(read.has_value());
    QCOMPARE(*read, lines);
}

// The window stops taking lines once its list is full.
void TestWordListFile::stopsWhenTheReaderHasEnough()
{
    QStringList taken;
    QVERIFY(WordListFile::ReadLines(WriteFile("cat\r\ndog\r\nowl\r\n"), [&taken](const QString& Line) {
        taken.append(Line);
        return taken.size() < 2;
    }));
    QCOMPARE(taken, (QStringList{"cat", "dog"}));
}

void TestWordListFile::importAddsAcceptableLines_data()
{
    QTest::addColumn<int>("wordsBefore");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("added");

    QTest::newRow("mixed file") << 0 << QByteArray("cat\r\nDog\r\ndog\r\n\r\nGNU-LIKE!\r\nTAB\t\r\n")
                                << QStringList{"CAT", "DOG", "GNU-LIKE!"};
    QTest::newRow("98 words and five new ones")
        << 98 << QByteArray("zebra\r\nyak\r\nxerus\r\nwolf\r\nvole\r\n") << QStringList{"ZEBRA", "YAK"};
    QTest::newRow("32 letters added, 33 skipped")
        << 0 << (QByteArray(32, 'a') + "\r\n" + QByteArray(33, 'b') + "\r\n") << QStringList{QString(32, 'A')};
    QTest::newRow("leading space kept") << 0 << QByteArray(" owl\r\n") << QStringList{" OWL"};
    QTest::newRow("LF line ends") << 0 << QByteArray("cat\ndog\n") << QStringList{"CAT", "DOG"};
    QTest::newRow("code 26 in the middle") << 0
                                           << QByteArray("cat\r\n\x1A"
                                                         "dog\r\n")
                                           << QStringList{"CAT"};
}

// What AddWord with messages off does with each line.
void TestWordListFile::importAddsAcceptableLines()
{
    QFETCH(int, wordsBefore);
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, added);

    WordList list;
    for (int i = 0; i < wordsBefore; ++i)
        list.Add(QStringLiteral("A%1").arg(i));

    const std::optional<QStringList> lines = Lines(WriteFile(contents));
    QVERIFY(lines.has_value());
    QStringList addedInOrder;
    for (const QString& line : *lines) {
        const QString word = WordRules::ToCapitals(line);
        if (WordRules::CheckNewWord(list, word).Result == WordRules::Verdict::Acceptable) {
            list.Add(word);
            addedInOrder.append(word);
        }
    }
    QCOMPARE(addedInOrder, added);
}

void TestWordListFile::unreadableFileIsAnError_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << QStringLiteral("missing.txt");
    QTest::newRow("a folder") << QStringLiteral(".");
}

void TestWordListFile::unreadableFileIsAnError()
{
    QFETCH(QString, name);
    QVERIFY(!Lines(Dir->filePath(name)).has_value());
}

void TestWordListFile::readsUpToTheInputLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    const qint64 limit = 64 * 1024 * 1024; // the command's limit, which the window shares
    QTest::newRow("at the limit") << limit << true;
    QTest::newRow("one byte past it") << limit + 1 << false;
}

// The window's Import reads no more than lexigrove-cli would.
void TestWordListFile::readsUpToTheInputLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    // A real list, then code 26 and a sparse tail that takes no disk.
    QFile file(WriteFile("cat\r\n\x1A"));
    QVERIFY(file.resize(size));

    const std::optional<QStringList> lines = Lines(file.fileName());
    QCOMPARE(lines.has_value(), read);
    if (read)
        QCOMPARE(*lines, QStringList{"cat"});
}

QTEST_GUILESS_MAIN(TestWordListFile)
#include "tst_wordlistfile.moc"
