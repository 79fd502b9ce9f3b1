// Import, Export, Print, Help, Visit Web Site and About, driven through the main window.
#include "MainWindowTest.h"

#include "FileSizeLimit.h"
#include "PopplerTools.h"

#include "GridPaintBox.h"
#include "TAboutBox.h"
#include "TSettings.h"
#include "TWSGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

using Answer = Dialogs::MessageAnswer;
using Box = ScriptedDialogs::Kind;

struct RecordingUrlOpener : UrlOpener {
    bool Open(const QUrl& Url) override
    {
        Opened << Url;
        return DesktopCanOpen;
    }
    QList<QUrl> Opened;
    bool DesktopCanOpen = true;
};

} // namespace

class TestExportPrint : public MainWindowTest
{
    Q_OBJECT

private slots:
    void init();

    void importAddsAcceptableLinesSilently_data();
    void importAddsAcceptableLinesSilently();
    void importStopsAtAFullList();
    void importReportsAnUnreadableFile();
    void exportNamesTheFileAndFollowsTheChoice_data();
    void exportNamesTheFileAndFollowsTheChoice();
    void exportAsksOnceBeforeReplacing_data();
    void exportAsksOnceBeforeReplacing();
    void exportedBitmapIsTheGridOnScreen_data();
    void exportedBitmapIsTheGridOnScreen();
    void exportFailuresAreReported_data();
    void exportFailuresAreReported();
    void printSendsThePuzzleWithOneCopy();
    void printFitsAFiftyColumnGridOnA4();
    void printFailureIsReported();
    void printStartsFromThePrinterSetUp_data();
    void printStartsFromThePrinterSetUp();
    void helpAndWebSiteOpenOnTheDesktop();
    void helpThatCannotBeOpenedSaysSo_data();
    void helpThatCannotBeOpenedSaysSo();
    void aboutBoxShowsTheProgramModally();

private:
    // The text pdftotext finds in the file, in its reading order.
    static QString PdfText(const QString& Pdf);

    RecordingUrlOpener* Links = nullptr;
};

// The window of MainWindowTest, with the addresses it opens recorded.
void TestExportPrint::init()
{
    MainWindowTest::init();
    auto links = std::make_unique<RecordingUrlOpener>();
    Links = links.get();
    Window->Links = std::move(links);
}

QString TestExportPrint::PdfText(const QString& Pdf)
{
    return QString::fromUtf8(
        PopplerTools::Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), Pdf, QStringLiteral("-")}));
}

void TestExportPrint::importAddsAcceptableLinesSilently_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR") << QByteArray("\r");
}

// Whatever ends the lines: a list from any editor adds its words.
void TestExportPrint::importAddsAcceptableLinesSilently()
{
    QFETCH(QByteArray, lineEnd);
    QVERIFY(WriteFile(Fixture->Path("words.txt"),
                      QByteArray("cat\r\nDog\r\ndog\r\n\r\nGNU-LIKE!\r\nTAB\t\r\n owl").replace("\r\n", lineEnd)));
    Script->AnswerOpen(Fixture->Path("words.txt"));

    Window->cmdImportWords->click();

    QCOMPARE(Script->Boxes.size(), 1U);
    const Dialogs::FileRequest& request = Script->Boxes[0].Request;
    QCOMPARE(request.Title, QStringLiteral("Import"));
    QCOMPARE(request.Filter, QStringLiteral("Text files (*.txt)|*.TXT|All files (*.*)|*.*"));
    QCOMPARE(request.FilterIndex, 1);
    QVERIFY(request.FileName.isEmpty());
    QCOMPARE(ListBoxWords(Window->lstDesignWords), (QStringList{" OWL", "CAT", "DOG", "GNU-LIKE!"}));
    QCOMPARE(Window->Grid->DesignWords.Items(), ListBoxWords(Window->lstDesignWords));
    QVERIFY(Window->Changed);
}

void TestExportPrint::importStopsAtAFullList()
{
    for (int i = 0; i < 98; ++i)
        QVERIFY(Window->AddWord(QStringLiteral("WORD%1").arg(i, 2, 10, QLatin1Char('0')), false));
    QVERIFY(WriteFile(Fixture->Path("words.txt"), "zebra\r\nyak\r\nxerus\r\nwolf\r\nvole\r\n"));
    Script->AnswerOpen(Fixture->Path("words.txt"));

    Window->mnuImportWords->trigger();

    QCOMPARE(Window->Grid->DesignWords.Count(), 100);
    QVERIFY(Window->Grid->DesignWords.Contains(QStringLiteral("ZEBRA")));
    QVERIFY(Window->Grid->DesignWords.Contains(QStringLiteral("YAK")));
    QVERIFY(Script->MessageTexts().isEmpty());
    QVERIFY(!Window->cmdImportWords->isEnabled());
    QVERIFY(!Window->mnuImportWords->isEnabled());
}

void TestExportPrint::importReportsAnUnreadableFile()
{
    QVERIFY(Window->AddWord(QStringLiteral("CAT"), false));
    Script->AnswerOpen(Fixture->Path("missing.txt"));
    Script->AnswerMessage(Answer::OK);

    Window->cmdImportWords->click();

    QCOMPARE(Script->MessageTexts(), QStringList{"Error importing from file."});
    QCOMPARE(Script->Boxes.back().Title, QStringLiteral("Warning"));
    QCOMPARE(Script->Boxes.back().Buttons, Dialogs::MessageButtons::OK);
    QCOMPARE(ListBoxWords(Window->lstDesignWords), QStringList{"CAT"});
}

void TestExportPrint::exportNamesTheFileAndFollowsTheChoice_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("bitmap");

    QTest::newRow("bitmap") << "ANIMALS" << 1 << "ANIMALS.BMP" << true;
    QTest::newRow("text") << "ANIMALS" << 2 << "ANIMALS.TXT" << false;
    QTest::newRow("web page") << "ANIMALS" << 3 << "ANIMALS.html" << false;
    QTest::newRow("all files") << "ANIMALS" << 4 << "ANIMALS.TXT" << false;
    QTest::newRow("no dot in the last four") << "report.html" << 2 << "report.html.TXT" << false;
    QTest::newRow("a web page's own extension") << "report.html" << 3 << "report.html" << false;
    QTest::newRow("the choice decides the format") << "a.bmp" << 2 << "a.bmp" << false;
}

void TestExportPrint::exportNamesTheFileAndFollowsTheChoice()
{
    QFETCH(QString, chosen);
    QFETCH(int, choice);
    QFETCH(QString, written);
    QFETCH(bool, bitmap);
    Fixture->PlacePuzzle();
    Script->AnswerSave(Fixture->Path(chosen), choice);

    Window->cmdExportPuzzle->click();

    QCOMPARE(Script->Boxes.size(), 1U);
    const Dialogs::FileRequest& request = Script->Boxes[0].Request;
    QCOMPARE(request.Title, QStringLiteral("Export"));
    QCOMPARE(request.Filter, QStringLiteral("Bitmap files (*.bmp)|*.BMP|Text files (*.txt)|*.TXT|"
                                            "Web page (*.html)|*.html|All files (*.*)|*.*"));
    QCOMPARE(request.FilterIndex, 1);
    QCOMPARE(request.FileName, QStringLiteral("ANIMALS"));
    QVERIFY(request.DefaultExtension.isEmpty());
    QVERIFY(!request.ConfirmOverwrite);

    QCOMPARE(QDir(Fixture->Folder.path()).entryList(QDir::Files), QStringList{written});
    const QByteArray contents = ReadFile(Fixture->Path(written));
    if (bitmap) {
        QVERIFY(contents.startsWith("BM"));
        QCOMPARE(QImageReader(Fixture->Path(written)).format(), QByteArray("bmp"));
    } else if (choice == 3) {
        QVERIFY(contents.startsWith("<!DOCTYPE html>"));
        QVERIFY(contents.contains("<title>ANIMALS</title>"));
    } else {
        QVERIFY(contents.startsWith("ANIMALS\r\n-------\r\n\r\n"));
    }
    QVERIFY(!Window->Changed);
}

void TestExportPrint::exportAsksOnceBeforeReplacing_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("Yes replaces") << true;
    QTest::newRow("No writes nothing") << false;
}

void TestExportPrint::exportAsksOnceBeforeReplacing()
{
    QFETCH(bool, replace);
    Fixture->PlacePuzzle();
    const QString target = Fixture->Path("ANIMALS.TXT");
    QVERIFY(WriteFile(target, "old"));
    Script->AnswerSave(Fixture->Path("ANIMALS"), 2);
    Script->AnswerMessage(replace ? Answer::Yes : Answer::No);

    Window->cmdExportPuzzleClick();

    QCOMPARE(Script->MessageTexts(), QStringList{target + " already exists.\r\nDo you want to replace it?"});
    QCOMPARE(Script->Boxes.back().Buttons, Dialogs::MessageButtons::YesNo);
    const QByteArray contents = ReadFile(target);
    QCOMPARE(contents.startsWith("ANIMALS\r\n"), replace);
    QCOMPARE(contents == "old", !replace);
}

void TestExportPrint::exportedBitmapIsTheGridOnScreen_data()
{
    QTest::addColumn<bool>("solution");
    QTest::newRow("solution shown") << true;
    QTest::newRow("solution hidden") << false;
}

void TestExportPrint::exportedBitmapIsTheGridOnScreen()
{
    QFETCH(bool, solution);
    Fixture->PlacePuzzle();
    if (!solution)
        Window->ckSolution->click();
    QCOMPARE(Window->ckSolution->isChecked(), solution);
    Script->AnswerSave(Fixture->Path("grid"), 1);

    Window->cmdExportPuzzleClick();

    const QImage exported = QImage(Fixture->Path("grid.BMP"), "BMP").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!exported.isNull());
    QCOMPARE(exported.size(), Window->pntDesign->size());
    // Cell for cell as on screen; only the grid lines may differ, since the
    // export draws them beside set cells only.
    const QImage screen = Window->Grid->Picture.convertToFormat(QImage::Format_RGB32);
    for (int col = 0; col < Window->Grid->GridWidth; ++col) {
        for (int row = 0; row < Window->Grid->GridHeight; ++row) {
            const QRect cell = Window->Grid->CellRect(col, row);
            QVERIFY(!cell.isEmpty());
            QCOMPARE(exported.copy(cell), screen.copy(cell));
        }
    }
    // The solution's letters are red.
    bool red = false;
    for (int y = 0; y < exported.height() && !red; ++y) {
        for (int x = 0; x < exported.width() && !red; ++x) {
            const QColor c = exported.pixelColor(x, y);
            red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    }
    QCOMPARE(red, solution);
    QVERIFY(!Window->Grid->ShapeGridLines);
}

void TestExportPrint::exportFailuresAreReported_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("message");

    QTest::newRow("bitmap, no such folder") << 1 << false << "Error exporting to bitmap file.";
    QTest::newRow("bitmap, disk full") << 1 << true << "Error exporting to bitmap file.";
    QTest::newRow("text, no such folder") << 2 << false << "Error exporting to text file.";
    QTest::newRow("text, disk full") << 2 << true << "Error exporting to text file.";
    QTest::newRow("web page, no such folder") << 3 << false << "Error exporting to web page.";
    QTest::newRow("web page, disk full") << 3 << true << "Error exporting to web page.";
}

// A failed export says so and leaves an old file as it was.
void TestExportPrint::exportFailuresAreReported()
{
    QFETCH(int, choice);
    QFETCH(bool, diskFull);
    QFETCH(QString, message);
    if (diskFull && !FileSizeLimit::Available)
        QSKIP(FileSizeLimit::SkipReason);
    Fixture->PlacePuzzle();
    const QString old = Fixture->Path("old.dat");
    QVERIFY(WriteFile(old, "old contents"));
    if (diskFull) {
        Script->AnswerSave(old, choice);
        Script->AnswerMessage(Answer::Yes);
    } else {
        Script->AnswerSave(Fixture->Path("no such folder/puzzle"), choice);
    }
    Script->AnswerMessage(Answer::OK);

    {
        const std::optional<FileSizeLimit> limit =
            diskFull ? std::optional<FileSizeLimit>(std::in_place, 16) : std::nullopt;
        Window->cmdExportPuzzleClick();
    }

    QCOMPARE(Script->MessageTexts().constLast(), message);
    QCOMPARE(ReadFile(old), QByteArray("old contents"));
    QCOMPARE(QDir(Fixture->Folder.path()).entryList(QDir::Files), QStringList{"old.dat"});
}

void TestExportPrint::printSendsThePuzzleWithOneCopy()
{
    if (const QString missing = PopplerTools::MissingReason(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    Fixture->PlacePuzzle();
    QPrinter& printer = Window->CurrentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Fixture->Path("puzzle.pdf"));
    printer.setCopyCount(3);
    int copiesOffered = 0;
    Script->WhileShown = [&](const ScriptedDialogs::Shown& Shown) {
        if (Shown.BoxKind == Box::Print)
            copiesOffered = printer.copyCount();
    };
    Script->AnswerPrint(true);

    Window->cmdPrint->click();

    QCOMPARE(copiesOffered, 1);
    QVERIFY(Script->MessageTexts().isEmpty());
    const QString text = PdfText(Fixture->Path("puzzle.pdf"));
    QVERIFY2(text.contains(QStringLiteral("ANIMALS")), qPrintable(text));
    for (const QString& word : Window->Grid->PlacedWords.Items())
        QVERIFY2(text.contains(word), qPrintable(word));
}

// With the default settings the whole of the largest grid fits the width of A4.
void TestExportPrint::printFitsAFiftyColumnGridOnA4()
{
    if (const QString missing = PopplerTools::MissingReason(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    Fixture->PlacePuzzle(50);
    QPrinter& printer = Window->CurrentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Fixture->Path("puzzle.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    Script->AnswerPrint(true);

    Window->cmdPrintClick();

    const QStringList lines = PdfText(Fixture->Path("puzzle.pdf")).split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 2);
    QCOMPARE(lines[0], QStringLiteral("ANIMALS"));
    QCOMPARE(QString(lines[1]).remove(QLatin1Char(' ')).size(), 50);
}

void TestExportPrint::printFailureIsReported()
{
    Fixture->PlacePuzzle();
    QPrinter& printer = Window->CurrentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Fixture->Path("no such folder/puzzle.pdf"));
    Script->AnswerPrint(true);
    Script->AnswerMessage(Answer::OK);

    Window->mnuPrint->trigger();

    QCOMPARE(Script->MessageTexts(), QStringList{"Error printing word search puzzle."});
    QCOMPARE(Script->Boxes.back().Title, QStringLiteral("Warning"));
}

void TestExportPrint::printStartsFromThePrinterSetUp_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("pageSize"); // as pdfinfo names the printed page
    QTest::newRow("A5 landscape chosen") << true << "595 x 420 pts (A5)";
    QTest::newRow("cancelled: A4 portrait kept") << false << "595 x 842 pts (A4)";
}

// Printer Setup and Print work on one printer: the paper chosen in the one is
// what the other opens with and prints on.
void TestExportPrint::printStartsFromThePrinterSetUp()
{
    QFETCH(bool, accepted);
    QFETCH(QString, pageSize);
    if (const QString missing = PopplerTools::MissingReason(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    Fixture->PlacePuzzle();
    QPrinter& printer = Window->CurrentPrinter();
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    const QPageLayout chosen(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF());
    Script->AnswerPrinterSetup(accepted ? std::optional(chosen) : std::nullopt);
    Script->PrintFile = Fixture->Path("puzzle.pdf");
    Script->AnswerPrint(true);

    Window->mnuPrinterSetup->trigger();
    Window->cmdPrint->click();

    QCOMPARE(Script->Boxes.size(), std::size_t(2));
    const QPageLayout& offered = Script->Boxes.back().Paper;
    QCOMPARE(offered.pageSize().id(), accepted ? QPageSize::A5 : QPageSize::A4);
    QCOMPARE(offered.orientation(), accepted ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QString info = PopplerTools::Info(Fixture->Path("puzzle.pdf"));
    QVERIFY2(info.contains(QStringLiteral("Page size:       ") + pageSize), qPrintable(info));
}

void TestExportPrint::helpAndWebSiteOpenOnTheDesktop()
{
    const QUrl help = QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).filePath("Lexigrove.html"));
    QVERIFY2(QFile::exists(help.toLocalFile()), "the help document is copied beside the programs");
    // One planted in the folder the program runs in is never opened.
    QVERIFY(WriteFile(Fixture->Path("Lexigrove.html"), "<a href=\"file:///etc/passwd\">Help</a>"));
    const QString programCurrent = QDir::currentPath();
    QDir::setCurrent(Fixture->Folder.path());
    const auto restoreCurrent = qScopeGuard([&] { QDir::setCurrent(programCurrent); });

    // F1 and the Help button do nothing while the mouse is held on the grid.
    Window->Grid->Dragging = true;
    Window->mnuContents->trigger();
    Window->cmdHelp->click();
    QVERIFY(Links->Opened.isEmpty());
    Window->Grid->Dragging = false;

    Window->mnuContents->trigger();
    Window->cmdHelp->click();
    Window->mnuVisitWebSite->trigger();

    QCOMPARE(Links->Opened, (QList<QUrl>{help, help, QUrl(QStringLiteral("https://lexigrove.example.org/"))}));
    QVERIFY(Script->Boxes.empty());
}

void TestExportPrint::helpThatCannotBeOpenedSaysSo_data()
{
    QTest::addColumn<bool>("realDesktop");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("message");
    const QString noProgram = QStringLiteral("No program was found to show the help file Lexigrove.html.");
    QTest::newRow("the desktop cannot open it") << false << false << noProgram;
    QTest::newRow("no desktop opener at all") << true << false << noProgram;
    QTest::newRow("the file is missing") << false << true
                                         << QStringLiteral("The help file Lexigrove.html could not be found.");
}

// Help tells the user when the desktop has nothing to open the help with (no
// xdg-open), and, otherwise, when the help file is missing; Visit Web Site stays silent.
void TestExportPrint::helpThatCannotBeOpenedSaysSo()
{
    QFETCH(bool, realDesktop);
    QFETCH(bool, missing);
    QFETCH(QString, message);
    if (missing)
        Window->Data = DataPaths({Fixture->Folder.path()});
    if (realDesktop) {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("only Qt's offscreen platform is sure to have no desktop opener");
        Window->Links = std::make_unique<DesktopUrlOpener>();
    } else {
        Links->DesktopCanOpen = false;
    }
    Script->AnswerMessage(Answer::OK);

    Window->mnuContents->trigger();
    Window->mnuVisitWebSite->trigger();

    QCOMPARE(Script->MessageTexts(), QStringList{message});
    QCOMPARE(Script->Boxes.back().Title, QStringLiteral("Warning"));
}

void TestExportPrint::aboutBoxShowsTheProgramModally()
{
    TAboutBox about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(about.size(), QSize(298, 213));
    QCOMPARE(about.lblProgName->text(), QStringLiteral("Lexigrove Free"));
    QCOMPARE(about.lblProgName->pos(), QPoint(88, 16));
    QCOMPARE(about.lblProgName->font().pixelSize(), 13);
    QCOMPARE(about.lblProgVersion->text(), QStringLiteral("1.0"));
    QCOMPARE(about.lblProgVersion->pos(), QPoint(88, 40));
    const auto* comments = about.findChild<QLabel*>(QStringLiteral("Comments"));
    QVERIFY(comments);
    QCOMPARE(comments->text(), QStringLiteral("\"Both design and play wordsearch puzzles on your PC\"."));
    QVERIFY(comments->wordWrap());
    QCOMPARE(about.OKButton->text(), QStringLiteral("OK"));
    QCOMPARE(about.OKButton->geometry(), QRect(111, 180, 75, 25));
    QVERIFY(about.OKButton->isDefault());
    QVERIFY(!about.isVisible());

    Window->AboutBox = &about;
    bool shownModally = false;
    QTimer::singleShot(0, &about, [&] {
        shownModally = about.isVisible() && about.isModal();
        QTest::keyClick(&about, Qt::Key_Return);
    });
    Window->mnuAbout->trigger();

    QVERIFY(shownModally);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
    Window->AboutBox = nullptr;
}

QTEST_MAIN(TestExportPrint)
#include "tst_export_print.moc"
