#include "GenericFunctions.h"

#include <QTest>
#include <QWidget>

class TestGenericFunctions : public QObject
{
    Q_OBJECT

private slots:
    void isAllDigitsAcceptsOnlyZeroToNine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("digits");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("leading zero") << "05" << true;
        QTest::newRow("letter") << "5a" << false;
        QTest::newRow("space") << " 5" << false;
        QTest::newRow("minus") << "-5" << false;
        QTest::newRow("other script's digit") << QString(QChar(0x0663)) << false;
        QTest::newRow("full-width digit") << QString(QChar(0xFF15)) << false;
    }

    void isAllDigitsAcceptsOnlyZeroToNine()
    {
        QFETCH(QString, text);
        QFETCH(bool, digits);
        QCOMPARE(IsAllDigits(text), digits);
    }

    void setHintSplitsToolTipFromStatusText_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("statusTip");
        QTest::newRow("both") << "Open Puzzle|Opens an existing puzzle"
                              << "Open Puzzle"
                              << "Opens an existing puzzle";
        QTest::newRow("status only") << "|Shows the words to find"
                                     << ""
                                     << "Shows the words to find";
        QTest::newRow("no bar: its own status text") << "Fills an area"
                                                     << ""
                                                     << "Fills an area";
        QTest::newRow("second bar belongs to the status text") << "a|b|c"
                                                               << "a"
                                                               << "b|c";
    }

    void setHintSplitsToolTipFromStatusText()
    {
        QFETCH(QString, hint);
        QFETCH(QString, toolTip);
        QFETCH(QString, statusTip);
        QWidget control;
        control.setToolTip(QStringLiteral("old"));
        SetHint(&control, hint);
        QCOMPARE(control.toolTip(), toolTip);
        QCOMPARE(control.statusTip(), statusTip);
    }
};

QTEST_MAIN(TestGenericFunctions)
#include "tst_genericfunctions.moc"
