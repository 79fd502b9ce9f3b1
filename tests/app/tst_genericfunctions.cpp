#include "GenericFunctions.h"

#include <QTest>
#include <QWidget>

class TestGenericFunctions : public QObject
{
    Q_OBJECT

private slots:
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
