#include "Dialogs.h"
#include "ModalBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

using Answer = Dialogs::MessageAnswer;
using Buttons = Dialogs::MessageButtons;
using Kind = Dialogs::MessageKind;

namespace {

QStringList ButtonTexts(const QMessageBox* Box)
{
    QStringList texts;
    for (const QAbstractButton* button : Box->buttons())
        texts << button->text();
    texts.sort();
    return texts;
}

} // namespace

class TestQtDialogs : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxesHaveTheirTitleIconButtonsAndKeys_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("answer");
        QTest::newRow("warning OK, Escape")
            << int(Kind::Warning) << int(Buttons::OK) << int(Qt::Key_Escape) << "Warning" << int(QMessageBox::Warning)
            << QStringList{"OK"} << int(Answer::OK);
        QTest::newRow("Yes/No, Enter takes Yes")
            << int(Kind::Warning) << int(Buttons::YesNo) << int(Qt::Key_Return) << "Warning"
            << int(QMessageBox::Warning) << QStringList{"&No", "&Yes"} << int(Answer::Yes);
        QTest::newRow("Yes/No, Escape answers No")
            << int(Kind::Warning) << int(Buttons::YesNo) << int(Qt::Key_Escape) << "Warning"
            << int(QMessageBox::Warning) << QStringList{"&No", "&Yes"} << int(Answer::No);
        QTest::newRow("Yes/No/Cancel, Escape answers Cancel")
            << int(Kind::Warning) << int(Buttons::YesNoCancel) << int(Qt::Key_Escape) << "Warning"
            << int(QMessageBox::Warning) << QStringList{"&No", "&Yes", "Cancel"} << int(Answer::Cancel);
        QTest::newRow("error") << int(Kind::Error) << int(Buttons::OK) << int(Qt::Key_Return) << "Error"
                               << int(QMessageBox::Critical) << QStringList{"OK"} << int(Answer::OK);
        QTest::newRow("information") << int(Kind::Information) << int(Buttons::OK) << int(Qt::Key_Escape)
                                     << "Information" << int(QMessageBox::Information) << QStringList{"OK"}
                                     << int(Answer::OK);
    }

    void messageBoxesHaveTheirTitleIconButtonsAndKeys()
    {
        QFETCH(int, kind);
        QFETCH(int, buttons);
        QFETCH(int, key);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QStringList, captions);
        QFETCH(int, answer);
        QString shownTitle;
        QString shownText;
        int shownIcon = -1;
        QStringList shownCaptions;
        WhenBoxOpens([&](QWidget* Widget) {
            auto* box = qobject_cast<QMessageBox*>(Widget);
            QVERIFY(box);
            shownTitle = box->windowTitle();
            shownText = box->text();
            shownIcon = box->icon();
            shownCaptions = ButtonTexts(box);
            QTest::keyClick(box, static_cast<Qt::Key>(key));
        });
        QtDialogs dialogs;
        const Answer given =
            dialogs.Message(static_cast<Kind>(kind), QStringLiteral("Go on?"), static_cast<Buttons>(buttons));
        QCOMPARE(int(given), answer);
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownText, QStringLiteral("Go on?"));
        QCOMPARE(shownIcon, icon);
        QCOMPARE(shownCaptions, captions);
    }

    // A window manager puts the title beside the box's icon and three
    // buttons: a box as narrow as a short text gets its title cut.
    void boxesLeaveRoomForTheirTitle_data()
    {
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("a short message") << true << "Information";
        QTest::newRow("the title box") << false << "Set Puzzle Title";
    }

    void boxesLeaveRoomForTheirTitle()
    {
        QFETCH(bool, message);
        QFETCH(QString, title);
        int room = 0;
        int lineHeight = 0;
        WhenBoxOpens([&](QWidget* Box) {
            QFont titleFont = Box->font();
            titleFont.setBold(true);
            const QFontMetrics metrics(titleFont);
            room = Box->width() - metrics.horizontalAdvance(Box->windowTitle());
            lineHeight = metrics.height();
            QTest::keyClick(Box, Qt::Key_Escape);
        });
        QtDialogs dialogs;
        if (message)
            dialogs.Message(Kind::Information, QStringLiteral("Game Paused."), Buttons::OK);
        else
            dialogs.Input(title, QStringLiteral("Please set the puzzle title."), QString());
        QVERIFY2(room >= 9 * lineHeight, qPrintable(QStringLiteral("%1 pixels beside the title").arg(room)));
    }

    void inputBoxShowsAWholeTitle()
    {
        int shown = 0;
        int needed = 0;
        WhenBoxOpens([&](QWidget* Box) {
            const auto* edit = Box->findChild<QLineEdit*>();
            QVERIFY(edit);
            shown = edit->contentsRect().width();
            needed = edit->fontMetrics().horizontalAdvance(QString(32, QLatin1Char('W')));
            QTest::keyClick(Box, Qt::Key_Escape);
        });
        QtDialogs dialogs;
        QVERIFY(!dialogs.Input(QStringLiteral("Set Puzzle Title"), QStringLiteral("Please set the puzzle title."),
                               QStringLiteral("ANIMALS")));
        QVERIFY2(shown > needed, qPrintable(QStringLiteral("%1 of %2 pixels").arg(shown).arg(needed)));
    }

    // Printer Setup chooses the printer (and, under Properties, its paper): a
    // print dialog made a setup dialog, not a page setup without printers.
    void printerSetupChoosesThePrinter()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows' own page setup dialog chooses the printer there.");
#endif
        QString title;
        bool printerChoice = false;
        QStringList buttons;
        WhenBoxOpens([&](QWidget* Box) {
            QVERIFY(qobject_cast<QPrintDialog*>(Box));
            title = Box->windowTitle();
            const auto* printers = Box->findChild<QComboBox*>(QStringLiteral("printers"));
            printerChoice = printers && printers->isVisible();
            for (const QPushButton* button : Box->findChildren<QPushButton*>()) {
                if (button->isVisible())
                    buttons << button->text();
            }
            QTest::keyClick(Box, Qt::Key_Escape);
        });
        QPrinter printer;
        QtDialogs().PrinterSetup(printer);
        QCOMPARE(title, QStringLiteral("Printer Setup"));
        QVERIFY(printerChoice);
        QVERIFY2(buttons.contains(QStringLiteral("OK")) && !buttons.contains(QStringLiteral("&Print")),
                 qPrintable(buttons.join(QStringLiteral(", "))));
    }

    void fileDialogShowsTheFiltersInBothCasesAndSelectsTheOneAskedFor()
    {
#ifdef Q_OS_WIN
        QSKIP("on Windows the file boxes are the system's own, not Qt widgets to drive");
#endif
        QStringList filters;
        QString selected;
        QString title;
        QString folder;
        WhenBoxOpens([&](QWidget* Widget) {
            auto* dialog = qobject_cast<QFileDialog*>(Widget);
            QVERIFY(dialog);
            filters = dialog->nameFilters();
            selected = dialog->selectedNameFilter();
            title = dialog->windowTitle();
            folder = dialog->directory().absolutePath();
            dialog->reject();
        });
        QtDialogs dialogs;
        Dialogs::FileRequest request;
        request.Title = QStringLiteral("Export");
        request.Filter = QStringLiteral("Bitmap files (*.bmp)|*.BMP|Text files (*.txt)|*.TXT|All files (*.*)|*.*");
        request.FilterIndex = 2;
        request.InitialFolder = QDir::tempPath();
        QVERIFY(!dialogs.SaveFile(request));
        QCOMPARE(title, QStringLiteral("Export"));
        QCOMPARE(filters, QStringList({QStringLiteral("Bitmap files (*.bmp) (*.BMP *.bmp)"),
                                       QStringLiteral("Text files (*.txt) (*.TXT *.txt)"),
                                       QStringLiteral("All files (*.*) (*)")}));
        QVERIFY(filters[1].startsWith(selected));
        QCOMPARE(folder, QDir(QDir::tempPath()).absolutePath());

        // The choice made comes back with the file.
        const QString chosen = QDir(QDir::tempPath()).filePath(QStringLiteral("lexigrove-dialog-test.txt"));
        WhenBoxOpens([&](QWidget* Widget) {
            auto* dialog = qobject_cast<QFileDialog*>(Widget);
            QVERIFY(dialog);
            dialog->selectNameFilter(dialog->nameFilters().at(2));
            dialog->selectFile(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QVERIFY(dialogs.SaveFile(request));
        QCOMPARE(request.FilterIndex, 3);
        QCOMPARE(request.FileName, chosen);
    }
};

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
