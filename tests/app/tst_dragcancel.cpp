// A drag on the design grid that leaves it for another control is cancelled:
// the cell mask is back as it was at the press, the size text is cleared and
// the release changes nothing. Run twice: offscreen with QTest's events, and on
// a real X server with openbox, where xdotool moves the real pointer and the X
// server's pointer grab and Qt's own event dispatch carry the moves.
#include "MainWindowFixture.h"

#include "GridPaintBox.h"
#include "TWSGrid.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QToolButton>

#include <map>

namespace {

// Presses, moves and releases the pointer over the grid's paint box, which
// holds the pointer grabbed while a button is down.
class Pointer : public QObject
{
public:
    explicit Pointer(QWidget* Box) : Box(Box) { Box->installEventFilter(this); }
    // A case that failed half way leaves no button of the X server held for the next.
    ~Pointer() override
    {
        if (Real() && HeldButton != Qt::NoButton)
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), XButton(HeldButton)});
    }

    // Through the X server when there is one, else as QTest's events to the box.
    static bool Real() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

    void Press(QPoint Global, Qt::MouseButton Button)
    {
        MoveTo(Global);
        HeldButton = Button;
        if (Real())
            Xdotool({QStringLiteral("mousedown"), XButton(Button)});
        else
            QTest::mousePress(Box, Button, {}, Box->mapFromGlobal(Global));
        QTRY_VERIFY(Pressed);
        Pressed = false;
    }

    void MoveTo(QPoint Global)
    {
        if (Real()) {
            Xdotool({QStringLiteral("mousemove"), QString::number(Global.x()), QString::number(Global.y())});
        } else {
            QCursor::setPos(Global);
            QTest::mouseMove(Box, Box->mapFromGlobal(Global));
        }
        // Qt has handled the move once the box (or, with no button held, the
        // cursor) has seen the pointer there.
        QTRY_COMPARE(Held != Qt::NoButton ? LastMove : QCursor::pos(), Global);
    }

    void Release(Qt::MouseButton Button)
    {
        if (Real())
            Xdotool({QStringLiteral("mouseup"), XButton(Button)});
        else
            QTest::mouseRelease(Box, Button, {}, Box->mapFromGlobal(QCursor::pos()));
        QTRY_VERIFY(Released);
        Released = false;
        HeldButton = Qt::NoButton;
    }

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        const QEvent::Type type = Event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(Event);
        Held = mouse->buttons();
        Pressed = Pressed || type == QEvent::MouseButtonPress;
        Released = Released || type == QEvent::MouseButtonRelease;
        if (type == QEvent::MouseMove)
            LastMove = mouse->globalPosition().toPoint();
        return false;
    }

private:
    static QString XButton(Qt::MouseButton Button) { return Button == Qt::RightButton ? "3" : "1"; }

    static void Xdotool(const QStringList& Arguments)
    {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), Arguments), 0);
    }

    QWidget* Box;
    Qt::MouseButton HeldButton = Qt::NoButton; // pressed by Press, not yet released by Release
    Qt::MouseButtons Held;                     // as the box saw them
    QPoint LastMove;
    bool Pressed = false;
    bool Released = false;
};

} // namespace

class TestDragCancel : public QObject
{
    Q_OBJECT

private slots:
    void dragOntoAnotherControl_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("rectangle onto its tool button") << int(ToolRectangle) << "cmdRectangle" << true;
        QTest::newRow("pencil onto the width edit") << int(ToolPencil) << "txtWidth" << true;
        QTest::newRow("line onto the word list") << int(ToolLine) << "lstDesignWords" << true;
        // A label without a hint of its own shows the grid's (empty) hint.
        QTest::newRow("rectangle onto a label without hint") << int(ToolRectangle) << "lblAllowableDirections" << false;
    }

    void dragOntoAnotherControl()
    {
        QFETCH(int, tool);
        QFETCH(QString, target);
        QFETCH(bool, cancelled);
        MainWindowFixture f;
        TMain& w = *f.Window;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const std::map<int, QToolButton*> buttons{
            {ToolPencil, w.cmdPencil}, {ToolLine, w.cmdLine}, {ToolRectangle, w.cmdRectangle}};
        buttons.at(tool)->click();
        auto* control = w.findChild<QWidget*>(target);
        QVERIFY(control);
        GridPaintBox* box = w.pntDesign;
        Pointer pointer(box);
        const CellBlock<std::uint8_t> before = w.Grid->CellMask;

        // The right button clears cells of the all-set grid.
        pointer.Press(box->mapToGlobal(w.Grid->CellCentre(2, 2)), Qt::RightButton);
        pointer.MoveTo(box->mapToGlobal(w.Grid->CellCentre(5, 4)));
        if (tool != ToolPencil)
            QCOMPARE(w.StatusPanel[3]->text(), QStringLiteral("W: 4, H: 3"));
        QVERIFY(w.Grid->CellMask != before);

        pointer.MoveTo(control->mapToGlobal(control->rect().center()));
        QCOMPARE(w.Grid->Dragging, !cancelled);
        if (cancelled) {
            QVERIFY(w.Grid->CellMask == before);
            QCOMPARE(w.StatusPanel[0]->text(), control->statusTip());
            QCOMPARE(w.StatusPanel[2]->text(), QString());
            QCOMPARE(w.StatusPanel[3]->text(), QString());
        }
        pointer.Release(Qt::RightButton);
        QCOMPARE(w.Changed, !cancelled);
        QCOMPARE(w.Grid->CellMask == before, cancelled);
        QCOMPARE(w.StatusPanel[3]->text(), QString());
    }
};

QTEST_MAIN(TestDragCancel)
#include "tst_dragcancel.moc"
