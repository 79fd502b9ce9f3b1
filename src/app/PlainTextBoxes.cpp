#include "PlainTextBoxes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>

PlainTextBoxes::PlainTextBoxes()
{
    // Removed by Qt when this object goes.
    QCoreApplication::instance()->installEventFilter(this);
}

bool PlainTextBoxes::eventFilter(QObject* Watched, QEvent* Event)
{
    // A box is polished once it holds its text, before it is sized and shown.
    if (Event->type() == QEvent::Polish) {
        if (auto* box = qobject_cast<QMessageBox*>(Watched))
            box->setTextFormat(Qt::PlainText);
    }
    return QObject::eventFilter(Watched, Event);
}
