#include "WordList.h"
#include "WordRules.h"

#include <QTest>

class TestWordList : public QObject
{
    Q_OBJECT

private slots:
    void keepsCaseInsensitiveOrderAndIgnoresDuplicates()
    {
        WordList list;
        int notifications = 0;
        list.SetObserver([&] { ++notifications; });
        QCOMPARE(list.Add("dog"), 0);
        QCOMPARE(list.Add("Cat"), 0);
        QCOMPARE(list.Add("ZEBRA"), 2);
        QCOMPARE(list.Add("DOG"), -1);
        QCOMPARE(list.Items(), QStringList({"Cat", "dog", "ZEBRA"}));
        QCOMPARE(list.IndexOf("cat"), 0);
        QCOMPARE(list.IndexOf("cow"), -1);
        QCOMPARE(notifications, 3);
        list.Delete(1);
        list.Clear();
        QCOMPARE(notifications, 5);
    }

    void checkNewWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("offending");
        using V = WordRules::Verdict;
        QTest::newRow("plain") << "CAT" << int(V::Acceptable) << "";
        QTest::newRow("space hyphen bang") << "MUD-PIE !" << int(V::Acceptable) << "";
        QTest::newRow("32 letters") << QString(32, 'A') << int(V::Acceptable) << "";
        QTest::newRow("33 letters") << QString(33, 'A') << int(V::BadLength) << "";
        QTest::newRow("empty") << "" << int(V::BadLength) << "";
        QTest::newRow("apostrophe") << "DON'T" << int(V::InvalidCharacter) << "'";
        QTest::newRow("lower case") << "Cat" << int(V::InvalidCharacter) << "a";
        QTest::newRow("tab") << "TAB\t" << int(V::InvalidCharacter) << "\t";
        QTest::newRow("no letters") << " -!" << int(V::NoLetters) << "";
        QTest::newRow("duplicate") << "DOG" << int(V::Duplicate) << "";
    }

    void checkNewWord()
    {
        QFETCH(QString, word);
        QFETCH(int, verdict);
        QFETCH(QString, offending);
        WordList list;
        list.Add("dog");
        const WordRules::Check check = WordRules::CheckNewWord(list, word);
        QCOMPARE(int(check.Result), verdict);
        if (!offending.isEmpty())
            QCOMPARE(check.Offending, offending);
    }

    void fullListRefusesFirst()
    {
        WordList list;
        for (int i = 0; i < 100; ++i)
            list.Add(QStringLiteral("W%1").arg(i));
        QCOMPARE(int(WordRules::CheckNewWord(list, "way too long to ever be a valid word here").Result),
                 int(WordRules::Verdict::ListFull));
    }

    void capitalsOnlyChangeAtoZ() { QCOMPARE(WordRules::ToCapitals("abc-xyz é!"), QString("ABC-XYZ é!")); }
};

QTEST_GUILESS_MAIN(TestWordList)
#include "tst_wordlist.moc"
