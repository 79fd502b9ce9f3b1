// File names in any bytes: well-formed UTF-8 reads as itself, each other byte
// as a lone surrogate that gives the byte back, so that every name the system
// passes names its own file again.
#include "SystemFileName.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A name written with \x escapes of UTF-16 units, lone surrogates included.
QString Text(const char16_t* Units)
{
    return QString::fromUtf16(Units);
}

} // namespace

class TestSystemFileName : public QObject
{
    Q_OBJECT

private slots:
    void decodesEachByteThatIsNotUtf8Alone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::newRow("ASCII") << QByteArray("puzzles/a-1.wsp") << Text(u"puzzles/a-1.wsp");
        QTest::newRow("UTF-8 of two, three and four bytes")
            << QByteArray("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80") << Text(u"caf\u00e9 \u20ac \U0001F600");
        QTest::newRow("the last character of Unicode") << QByteArray("\xf4\x8f\xbf\xbf") << Text(u"\U0010FFFF");
        QTest::newRow("Latin-1 0xE9") << QByteArray("caf\xe9.wsp") << Text(u"caf\xdce9.wsp");
        QTest::newRow("0xFF") << QByteArray("\xff") << Text(u"\xdcff");
        QTest::newRow("a lone continuation byte") << QByteArray("a\x80z") << Text(u"a\xdc80z");
        QTest::newRow("a sequence cut short at the end") << QByteArray("a\xe2\x82") << Text(u"a\xdce2\xdc82");
        QTest::newRow("a sequence cut short by ASCII") << QByteArray("\xc3/") << Text(u"\xdcc3/");
        QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << Text(u"\xdcc0\xdcaf");
        QTest::newRow("an overlong three-byte form") << QByteArray("\xe0\x80\xaf") << Text(u"\xdce0\xdc80\xdcaf");
        // The UTF-8 form of U+DCE9 itself: were it decoded, it would give back the byte 0xE9.
        QTest::newRow("an encoded surrogate") << QByteArray("\xed\xb3\xa9") << Text(u"\xdced\xdcb3\xdca9");
        QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << Text(u"\xdcf4\xdc90\xdc80\xdc80");
        QTest::newRow("a lead byte UTF-8 never has") << QByteArray("\xf5\x80") << Text(u"\xdcf5\xdc80");
    }

    void decodesEachByteThatIsNotUtf8Alone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QCOMPARE(SystemFileName::Decode(bytes), name);
        QCOMPARE(SystemFileName::Encode(name), bytes);
    }

    // Every byte, every pair of bytes and many longer runs of bytes that are
    // mostly not ASCII come back as they went.
    void anyBytesComeBack()
    {
        const auto check = [](const QByteArray& bytes) {
            const QByteArray back = SystemFileName::Encode(SystemFileName::Decode(bytes));
            if (back != bytes)
                QTest::qFail(qPrintable("lost " + bytes.toHex(' ') + ", got " + back.toHex(' ')), __FILE__, __LINE__);
            return back == bytes;
        };
        for (int first = 0; first < 256; ++first) {
            for (int second = 0; second < 256; ++second) {
                const char pair[] = {char(first), char(second)};
                if (!check(QByteArray(pair, 2)))
                    return;
            }
        }
        QRandomGenerator random(30);
        for (int run = 0; run < 100000; ++run) {
            QByteArray bytes(random.bounded(1, 9), Qt::Uninitialized);
            for (char& byte : bytes)
                byte = char(random.bounded(8) == 0 ? random.bounded(0x80) : random.bounded(0x80, 0x100));
            if (!check(bytes))
                return;
        }
    }

    // A surrogate that no decoded name holds is written as U+FFFD, never as a byte.
    void otherLoneSurrogatesAreWrittenAsReplacement()
    {
        QCOMPARE(SystemFileName::Encode(Text(u"a\xd800z\xdc7f")), QByteArray("a\xef\xbf\xbdz\xef\xbf\xbd"));
    }

    void shownWithReplacementCharacters_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9.wsp") << Text(u"caf\u00e9.wsp");
        QTest::newRow("Latin-1 0xE9") << QByteArray("caf\xe9.wsp") << Text(u"caf\ufffd.wsp");
        QTest::newRow("0xFF") << QByteArray("\xff.wsp") << Text(u"\ufffd.wsp");
    }

    // The window's caption shows a name as text, with U+FFFD for a byte that is not UTF-8.
    void shownWithReplacementCharacters()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QCOMPARE(SystemFileName::Shown(SystemFileName::Decode(bytes)), shown);
    }

    void absoluteFromTheCurrentFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("absolute"); // "." for the current folder
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("absolute, cleaned") << Text(u"/a/./b/../c\xdce9.wsp") << Text(u"/a/c\xdce9.wsp");
        QTest::newRow("relative") << Text(u"./sub/c\xdce9.wsp") << Text(u"./sub/c\xdce9.wsp");
    }

    // The current folder as the system has it, in a folder whose name is not UTF-8.
    void absoluteFromTheCurrentFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, absolute);
#ifdef Q_OS_WIN
        QSKIP("Windows names files in UTF-16: there is no byte that is not UTF-8");
#else
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QByteArray current = QFile::encodeName(scratch.path()) + "/dir\xe9";
        QCOMPARE(::mkdir(current.constData(), 0700), 0);
        const QString previous = QDir::currentPath();
        QCOMPARE(::chdir(current.constData()), 0);
        const QString made = SystemFileName::Absolute(name);
        QVERIFY(QDir::setCurrent(previous));
        QCOMPARE(::rmdir(current.constData()), 0); // QTemporaryDir would miss it, as Qt cannot name it
        const QString folder = SystemFileName::Decode(current);
        QCOMPARE(made, absolute.startsWith('.') ? folder + absolute.mid(1) : absolute);
#endif
    }
};

QTEST_GUILESS_MAIN(TestSystemFileName)
#include "tst_systemfilename.moc"
