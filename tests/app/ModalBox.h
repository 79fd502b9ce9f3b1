#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs Act on the modal box as soon as it is open: call it before the code
// that opens the box.
inline void WhenBoxOpens(std::function<void(QWidget* Box)> Act)
{
    QTimer::singleShot(0, [Act = std::move(Act)] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        Act(box);
    });
}
