// Text from outside the program (a word or title of a puzzle, a file name)
// shown by the real window and its real boxes: as the text it is, never read
// as markup, so that no word or name becomes a link, an image or a font.
#include "Dialogs.h"
#include "FileBytes.h"
#include "ModalBox.h"
#include "TMain.h"
#include "TWSGrid.h"
#include "WordRules.h"
#include "engine/GridFixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

// What a label puts on screen: its text as it is, or what that text reads as
// when the label takes it for markup.
QString ShownText(const QLabel* Label)
{
    if (!Label)
        return QStringLiteral("<no label>");
    const Qt::TextFormat format = Label->textFormat();
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(Label->text())))
        return Label->text();
    QTextDocument document;
    document.setHtml(Label->text());
    return document.toPlainText();
}

QString ShownMessage(const QWidget* Box)
{
    return ShownText(Box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
}

// Texts as an attacker would write them into a puzzle or a file name; the
// rows a use can carry (Fits) become the test's rows, in the column "text".
void HostileTexts(const std::function<bool(const QString&)>& Fits)
{
    QTest::addColumn<QString>("text");
    const std::pair<const char*, QString> texts[] = {
        {"link", QStringLiteral("<a href=file:///etc/passwd>CLICK</a>")},
        {"link in a file name", QStringLiteral("<a href=file:passwd>CLICK")},
        {"image", QStringLiteral("<img src=/usr/share/pixmaps/debian-logo.png>")},
        {"font", QStringLiteral("<font color=red size=7>X")},
        {"entities", QStringLiteral("&lt;b&gt;BOLD&lt;b&gt; &amp; &#65;")},
        {"document", QStringLiteral("<html><body><h1>BIG</h1></body></html>")},
        {"control characters", QStringLiteral("A\x1b]0;OWNED\x07\x1b[2J\x08\x7f"
                                              "B")},
        {"very long", QString(1000, QLatin1Char('W')) + QStringLiteral("<b>X</b>")},
    };
    for (const auto& [name, text] : texts) {
        if (Fits(text))
            QTest::newRow(name) << text;
    }
}

// A word the window can place: its letters fit a row of the largest grid.
bool FitsAWord(const QString& Text)
{
    return WordRules::StripWord(Text).size() <= MaxGridSize;
}

// A name a file can have on this system.
bool FitsAFileName(const QString& Text)
{
#ifdef Q_OS_WIN
    // Windows names hold no control character and none of these.
    const auto forbidden = [](QChar c) { return c.unicode() < 0x20 || QStringLiteral("<>:\"\\|?*").contains(c); };
    if (std::any_of(Text.cbegin(), Text.cend(), forbidden))
        return false;
#endif
    return !Text.contains(QLatin1Char('/')) && Text.toUtf8().size() < 200;
}

// The window's real boxes, with its save dialog answered by one file.
class SavingTo : public QtDialogs
{
public:
    explicit SavingTo(QString FileName) : FileName(std::move(FileName)) {}

    bool SaveFile(FileRequest& Request) override
    {
        Request.FileName = FileName;
        return true;
    }

private:
    QString FileName;
};

} // namespace

class TestOutsideText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void messageBoxShowsItsTextAsItIs_data()
    {
        HostileTexts([](const QString&) { return true; });
    }

    void messageBoxShowsItsTextAsItIs()
    {
        QFETCH(QString, text);
        QString shown;
        WhenBoxOpens([&](QWidget* Box) {
            shown = ShownMessage(Box);
            QTest::keyClick(Box, Qt::Key_Escape);
        });
        QtDialogs().Message(Dialogs::MessageKind::Warning, text, Dialogs::MessageButtons::YesNo);
        QCOMPARE(shown, text);
    }

    void hintNamesAPuzzlesWordAsItIs_data() { HostileTexts(FitsAWord); }

    // The word comes from a puzzle file, which may hold any characters.
    void hintNamesAPuzzlesWordAsItIs()
    {
        QFETCH(QString, text);
        TMain window;
        TWSGrid& grid = *window.Grid;
        grid.GridWidth = MaxGridSize;
        grid.GridHeight = 5;
        PlaceByHand(grid, text, 0, 0, Direction::E);
        window.cmdPlay->click();
        window.cmdNewGame->click();
        QVERIFY(window.GameInProgress());

        QString shown;
        WhenBoxOpens([&](QWidget* Box) {
            shown = ShownMessage(Box);
            QTest::keyClick(Box, Qt::Key_Escape);
        });
        window.cmdHint->click();
        const QString start = QLatin1Char('\'') + text + QStringLiteral("' is located somewhere in the ");
        QVERIFY2(shown.startsWith(start), qPrintable(shown));
    }

    void exportAsksAboutAFileByItsNameAsItIs_data() { HostileTexts(FitsAFileName); }

    void exportAsksAboutAFileByItsNameAsItIs()
    {
        QFETCH(QString, text);
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString existing = folder.filePath(text + QStringLiteral(".BMP"));
        QVERIFY(WriteFile(existing, "old"));
        TMain window(std::make_unique<SavingTo>(existing));
        PlaceByHand(*window.Grid, QStringLiteral("CAT"), 0, 0, Direction::E);

        QString shown;
        WhenBoxOpens([&](QWidget* Box) {
            shown = ShownMessage(Box);
            QTest::keyClick(Box, Qt::Key_Escape); // No: the file stays
        });
        window.cmdExportPuzzleClick();
        QCOMPARE(shown, existing + QStringLiteral(" already exists.\r\nDo you want to replace it?"));
        QCOMPARE(ReadFile(existing), QByteArray("old"));
    }

    void saveDialogAsksAboutAFileByItsNameAsItIs_data() { HostileTexts(FitsAFileName); }

    // Qt's own file dialog asks before Save As replaces a file.
    void saveDialogAsksAboutAFileByItsNameAsItIs()
    {
#ifdef Q_OS_WIN
        QSKIP("on Windows the file boxes are the system's own, not Qt widgets to drive");
#endif
        QFETCH(QString, text);
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString existing = folder.filePath(text + QStringLiteral(".wsp"));
        QVERIFY(WriteFile(existing, "old"));

        QString shown;
        WhenBoxOpens([&](QWidget* Widget) {
            auto* dialog = qobject_cast<QFileDialog*>(Widget);
            QVERIFY(dialog);
            WhenBoxOpens([&](QWidget* Box) {
                shown = ShownMessage(Box);
                auto* question = qobject_cast<QMessageBox*>(Box);
                QVERIFY(question);
                question->button(QMessageBox::Yes)->click();
            });
            dialog->selectFile(existing);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QtDialogs dialogs;
        Dialogs::FileRequest request;
        request.Title = QStringLiteral("Save Puzzle");
        request.Filter = QStringLiteral("All files (*.*)|*.*");
        request.InitialFolder = folder.path();
        request.ConfirmOverwrite = true;
        QVERIFY(dialogs.SaveFile(request));
        QCOMPARE(request.FileName, existing);
        QCOMPARE(shown,
                 QFileInfo(existing).fileName() + QStringLiteral(" already exists.\nDo you want to replace it?"));
    }

    void statusBarShowsItsTextAsItIs_data()
    {
        HostileTexts([](const QString&) { return true; });
    }

    void statusBarShowsItsTextAsItIs()
    {
        QFETCH(QString, text);
        TMain window;
        QStatusTipEvent tip(text);
        QApplication::sendEvent(window.cmdNew, &tip);
        QCOMPARE(ShownText(window.StatusPanel[0]), text);
    }
};

QTEST_MAIN(TestOutsideText)
#include "tst_outside_text.moc"
