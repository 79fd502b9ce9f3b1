// The hidden message and the difficulty levels, driven through the main window.
#include "BuiltInShapes.h"
#include "HiddenMessage.h"
#include "MainWindowFixture.h"
#include "TWSGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTest>

class ContentCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void hiddenMessageBox_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("set") << "Well done!"
                             << "Well done!"
                             << "";
        QTest::newRow("no letter") << "!!!"
                                   << ""
                                   << "The hidden message has no letter or digit.";
    }

    void hiddenMessageBox()
    {
        QFETCH(QString, input);
        QFETCH(QString, message);
        QFETCH(QString, refusal);
        MainWindowFixture fixture;
        TMain& window = *fixture.Window;
        fixture.StartWith({"CAT"});
        fixture.Script->AnswerInput(input);
        window.mnuHiddenMessage->trigger();
        QCOMPARE(fixture.Script->Boxes.front().Title, QStringLiteral("Hidden Message"));
        QCOMPARE(window.Grid->Extras.Message, message);
        QCOMPARE(fixture.Script->MessageTexts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QCOMPARE(window.Changed, refusal.isEmpty());

        // An empty answer removes it.
        fixture.Script->AnswerInput(QString());
        window.mnuHiddenMessage->trigger();
        QCOMPARE(window.Grid->Extras.Message, QString());
    }

    // Place Words spells the message in the letters left over, or says why it cannot.
    void placeWordsHonoursTheMessage()
    {
        MainWindowFixture fixture;
        TMain& window = *fixture.Window;
        TWSGrid& grid = *window.Grid;
        grid.GridWidth = 8;
        grid.GridHeight = 8;
        grid.UpdateCellSize();
        fixture.StartWith(
            {"LION", "TIGER", "ELEPHANT", "GIRAFFE", "ZEBRA", "MONKEY", "KANGAROO", "KOALA", "PANDA", "CAMEL"});
        grid.Extras.Message = QStringLiteral("Well done, class");
        grid.Random.SetFixedSeed(2);
        window.cmdPlaceWordsClick();
        QVERIFY2(fixture.Script->MessageTexts().isEmpty(), qPrintable(fixture.Script->MessageTexts().join('\n')));
        QVERIFY(HiddenMessage::Spelled(grid));

        grid.GridWidth = 20;
        grid.GridHeight = 20;
        fixture.Script->AnswerMessage(Dialogs::MessageAnswer::Yes); // place again
        window.cmdPlaceWordsClick();
        const QStringList texts = fixture.Script->MessageTexts();
        QVERIFY(!texts.isEmpty());
        QVERIFY2(texts.back().startsWith("The hidden message has 13 letters, but the words leave at least"),
                 qPrintable(texts.back()));
    }

    void difficultySetsTheDirections()
    {
        MainWindowFixture fixture;
        TMain& window = *fixture.Window;
        QAction* level1 = window.mnuDifficulty->findChild<QAction*>("mnuLevel1");
        QVERIFY(level1);
        QCOMPARE(level1->text(), QStringLiteral("Level 1 (easy)"));
        level1->trigger();
        QCOMPARE(int(window.Grid->AllowedDirections), 0x14);
        QVERIFY(window.ckE->isChecked() && window.ckS->isChecked());
        QVERIFY(!window.ckN->isChecked() && !window.ckSE->isChecked());
        QCOMPARE(window.Grid->Extras.Level, 1);
        window.mnuDifficulty->findChild<QAction*>("mnuLevel4")->trigger();
        QCOMPARE(int(window.Grid->AllowedDirections), 0xFF);
        QVERIFY(window.ckNW->isChecked());
    }

    void wordListsAndShapes()
    {
        MainWindowFixture fixture;
        TMain& window = *fixture.Window;
        QAction* animals = window.mnuWordLists->findChild<QAction*>("mnuWordList_animals");
        QVERIFY(animals);
        QCOMPARE(animals->text(), QStringLiteral("ANIMALS"));
        animals->trigger();
        QCOMPARE(window.Grid->DesignWords.Count(), 30);
        QVERIFY(window.Grid->DesignWords.Contains("KANGAROO"));
        QVERIFY(fixture.Script->Boxes.empty());

        QAction* heart = window.mnuShapes->findChild<QAction*>("mnuShape_heart");
        QVERIFY(heart);
        heart->trigger();
        const CellBlock<std::uint8_t> mask = *BuiltInShapes::Mask("heart", 20, 20);
        for (int col = 0; col < 20; ++col) {
            for (int row = 0; row < 20; ++row)
                QCOMPARE(window.Grid->CellMask[col][row], mask[col][row]);
        }
        QVERIFY(window.Changed);
    }
};

QTEST_MAIN(ContentCommandsTest)
#include "tst_content_commands.moc"
