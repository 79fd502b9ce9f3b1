#include "TextReader.h"

#include <QTest>

class TestTextReader : public QObject
{
    Q_OBJECT

private slots:
    void readsLines_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("crlf") << QByteArray("AB\r\nCD\r\n") << QList<QByteArray>{"AB", "CD"};
        QTest::newRow("cr only") << QByteArray("AB\rCD\r") << QList<QByteArray>{"AB", "CD"};
        QTest::newRow("lf alone stays in the line") << QByteArray("AB\nCD\r\n") << QList<QByteArray>{"AB\nCD"};
        QTest::newRow("only one lf belongs to the line end")
            << QByteArray("AB\r\n\nCD") << QList<QByteArray>{"AB", "\nCD"};
        QTest::newRow("last line without line end") << QByteArray("AB\r\nCD") << QList<QByteArray>{"AB", "CD"};
        QTest::newRow("empty lines kept") << QByteArray("\r\n\r\nX") << QList<QByteArray>{"", "", "X"};
        QTest::newRow("code 26 ends the file") << QByteArray("AB\r\nC\x1A"
                                                             "D\r\nEF")
                                               << QList<QByteArray>{"AB", "C"};
        QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{};
        QTest::newRow("nul bytes are characters")
            << QByteArray("A\0B\r\n", 5) << QList<QByteArray>{QByteArray("A\0B", 3)};
    }

    void readsLines()
    {
        QFETCH(QByteArray, data);
        QFETCH(QList<QByteArray>, lines);
        TextReader reader(data);
        QList<QByteArray> read;
        while (!reader.AtEnd())
            read.append(reader.ReadLine().toByteArray());
        QCOMPARE(read, lines);
        QCOMPARE(reader.ReadLine().toByteArray(), QByteArray());
        QCOMPARE(reader.ReadChar(), TextReader::EndOfFile);
    }

    void readsIntegers_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QByteArray("20\r\n") << true << 20;
        QTest::newRow("negative") << QByteArray("-7") << true << -7;
        QTest::newRow("plus sign") << QByteArray("+7") << true << 7;
        QTest::newRow("leading blanks and line ends") << QByteArray(" \t\r\n\r\n  42 rest") << true << 42;
        QTest::newRow("leading nul bytes") << QByteArray("\0\0"
                                                         "5",
                                                         3)
                                           << true << 5;
        QTest::newRow("past the end") << QByteArray("  \r\n") << true << 0;
        QTest::newRow("code 26 before the number") << QByteArray(" \x1A"
                                                                 "5")
                                                   << true << 0;
        QTest::newRow("letters") << QByteArray("abc") << false << 0;
        QTest::newRow("trailing letters") << QByteArray("12x") << false << 0;
        QTest::newRow("real") << QByteArray("1.5") << false << 0;
        QTest::newRow("lone sign") << QByteArray("-") << false << 0;
        QTest::newRow("two signs") << QByteArray("+-3") << false << 0;
        QTest::newRow("overflow") << QByteArray("99999999999") << false << 0;
    }

    void readsIntegers()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, valid);
        QFETCH(int, value);
        TextReader reader(data);
        const std::optional<int> read = reader.ReadInteger();
        QCOMPARE(read.has_value(), valid);
        if (valid)
            QCOMPARE(*read, value);
    }

    void readsReals_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::newRow("written form") << QByteArray(" 1.00000000000000E+0000\r\n") << true << 1.0;
        QTest::newRow("integer") << QByteArray("1") << true << 1.0;
        QTest::newRow("fraction") << QByteArray("1.0") << true << 1.0;
        QTest::newRow("exponent") << QByteArray("25E-1") << true << 2.5;
        QTest::newRow("past the end") << QByteArray("") << true << 0.0;
        QTest::newRow("letters") << QByteArray("abc") << false << 0.0;
    }

    void readsReals()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, valid);
        QFETCH(double, value);
        TextReader reader(data);
        const std::optional<double> read = reader.ReadReal();
        QCOMPARE(read.has_value(), valid);
        if (valid)
            QCOMPARE(*read, value);
    }

    void numberLeavesRestOfLine()
    {
        TextReader reader("12 tail\r\nnext\r\n");
        QCOMPARE(reader.ReadInteger(), std::optional<int>(12));
        QCOMPARE(reader.ReadChar(), ' ');
        reader.SkipLine();
        QCOMPARE(reader.ReadLine().toByteArray(), QByteArray("next"));
        QVERIFY(reader.AtEnd());
    }

    void charactersCrossLineEnds()
    {
        TextReader reader("AB\r\nC");
        QByteArray read;
        for (int i = 0; i < 6; ++i)
            read.append(reader.ReadChar());
        QCOMPARE(read, QByteArray("AB\r\nC\x1A"));
    }
};

QTEST_GUILESS_MAIN(TestTextReader)
#include "tst_textreader.moc"
