#include "UpDown.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWidget>

class TestUpDown : public QObject
{
    Q_OBJECT

private slots:
    void stepsTheEditsNumberWithinItsRangeWithoutWrapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("stepped");
        QTest::newRow("up") << "50" << true << "51";
        QTest::newRow("down") << "5" << false << "4";
        QTest::newRow("leading zero") << "05" << true << "6";
        QTest::newRow("top stays") << "100" << true << "100";
        QTest::newRow("bottom stays") << "0" << false << "0";
        QTest::newRow("not a number: from the last position") << "ab" << true << "21";
    }

    void stepsTheEditsNumberWithinItsRangeWithoutWrapping()
    {
        QFETCH(QString, text);
        QFETCH(bool, up);
        QFETCH(QString, stepped);
        QWidget parent;
        auto* edit = new QLineEdit(QStringLiteral("20"), &parent);
        auto* upDown = new UpDown(edit, 0, 100, &parent);
        upDown->Step(true);
        upDown->Step(false); // position 20, taken from the edit
        QString seen;
        int clicks = 0;
        upDown->SetOnClick([&](bool) {
            seen = edit->text();
            ++clicks;
        });
        edit->setText(text);
        upDown->Step(up);
        QCOMPARE(edit->text(), stepped);
        QCOMPARE(seen, stepped); // the window is told after the edit holds the new number
        QCOMPARE(clicks, 1);
    }

    void arrowsStepUpAndDown()
    {
        QWidget parent;
        auto* edit = new QLineEdit(QStringLiteral("7"), &parent);
        auto* upDown = new UpDown(edit, 0, 100, &parent);
        for (QToolButton* arrow : upDown->findChildren<QToolButton*>()) {
            arrow->click();
            QCOMPARE(edit->text(), arrow->arrowType() == Qt::UpArrow ? QStringLiteral("8") : QStringLiteral("6"));
            edit->setText(QStringLiteral("7"));
        }
    }
};

QTEST_MAIN(TestUpDown)
#include "tst_updown.moc"
