#include "RandomSource.h"

#include <QTest>

#include <vector>

class TestRandomSource : public QObject
{
    Q_OBJECT

private slots:
    void drawManyEqualsSingleDraws_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<int>("drawsBefore"); // an odd number leaves half an output spare
        QTest::addColumn<int>("bound");
        QTest::addColumn<int>("count");
        QTest::newRow("nothing") << 1u << 0 << 26 << 0;
        QTest::newRow("one") << 1u << 0 << 26 << 1;
        QTest::newRow("one after a spare") << 1u << 1 << 26 << 1;
        QTest::newRow("odd count") << 7u << 0 << 26 << 7;
        QTest::newRow("whole block after a spare") << 7u << 3 << 26 << 2500;
        QTest::newRow("largest bound") << 3u << 0 << 256 << 999;
        // With this seed the 888th output's low half falls in the zone that
        // Draw(26) rejects and replaces by the next output.
        QTest::newRow("with a rejection") << 47076u << 0 << 26 << 2500;
        QTest::newRow("with a rejection after a spare") << 47076u << 1 << 26 << 2500;
    }

    void drawManyEqualsSingleDraws()
    {
        QFETCH(uint, seed);
        QFETCH(int, drawsBefore);
        QFETCH(int, bound);
        QFETCH(int, count);
        RandomSource batch;
        RandomSource single;
        for (RandomSource* random : {&batch, &single}) {
            random->SetFixedSeed(seed);
            random->Reseed();
            for (int i = 0; i < drawsBefore; ++i)
                random->Draw(10);
        }
        std::vector<std::uint8_t> drawn(std::size_t(count), 0);
        batch.DrawMany(bound, drawn);
        for (int i = 0; i < count; ++i)
            QCOMPARE(int(drawn[std::size_t(i)]), single.Draw(bound));
        // Both go on with the same stream, whichever half comes next.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(batch.Draw(1000000), single.Draw(1000000));
    }
};

QTEST_GUILESS_MAIN(TestRandomSource)
#include "tst_randomsource.moc"
