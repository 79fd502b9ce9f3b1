// Import, Export, Print, Help, Visit Web Site and About.
#include "TMain.h"

#include "BusyCursor.h"
#include "GameOptions.h"
#include "PageLayout.h"
#include "PdfDocument.h"
#include "SafeFile.h"
#include "TAboutBox.h"
#include "TSettings.h"
#include "TWSGrid.h"
#include "UrlOpener.h"
#include "WebPage.h"
#include "WordListFile.h"

#include <QFileInfo>
#include <QPrinter>
#include <QUrl>

namespace {

// The help document, one of the program's data files.
const QString HelpFileName = QStringLiteral("Lexigrove.html");

enum ExportChoice { ExportBitmap = 1, ExportText = 2, ExportWebPage = 3 };

// A name counts as having an extension when a '.' is among its last four
// characters; folders in the path count too. A web page's ".html" counts as well.
bool HasExtension(const QString& FileName, ExportChoice Choice)
{
    return FileName.right(4).contains(QLatin1Char('.'))
           || (Choice == ExportWebPage && FileName.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive));
}

// What a name without an extension gets. A web page's is in small letters, as
// web hosts, whose names tell capitals apart, expect it.
QString ExtensionFor(ExportChoice Choice)
{
    switch (Choice) {
    case ExportBitmap:
        return QStringLiteral(".BMP");
    case ExportWebPage:
        return QStringLiteral(".html");
    case ExportText:
        break;
    }
    return QStringLiteral(".TXT");
}

// The web page as the window plays the puzzle, written as every export is.
bool ExportToWebPage(const TWSGrid& Grid, const GameOptions& Game, const QString& FileName)
{
    const BusyCursor busy;
    const QByteArray page = WebPage::Make(Grid, Game);
    return !page.isEmpty() && SafeFile::Write(FileName, page, SafeFile::FileKinds::RegularOnly).Ok;
}

// Printing into the PDF file chosen in the print dialog: the document is made
// in memory and written whole, as every file the window writes is, so that a
// full disk never leaves a cut-off document in place of an old one.
bool PrintToPdfFile(const TWSGrid& Grid, const QPrinter& Printer, const PrintOptions& Options)
{
    PdfDocument pdf(Printer.pageLayout(), Printer.resolution());
    pdf.Writer().setTitle(Printer.docName());
    return Grid.PrintPuzzle(pdf.Writer(), Options)
           && SafeFile::Write(Printer.outputFileName(), pdf.Bytes(), SafeFile::FileKinds::RegularOnly).Ok;
}

} // namespace

void TMain::cmdImportWordsClick()
{
    Dialogs::FileRequest request;
    request.Title = QStringLiteral("Import");
    request.Filter = QStringLiteral("Text files (*.txt)|*.TXT|All files (*.*)|*.*");
    request.FilterIndex = 1;
    request.InitialFolder = Folders.StartIn(StartFolders::Dialog::Import);
    if (!DialogBoxes->OpenFile(request))
        return;
    Folders.Chosen(StartFolders::Dialog::Import, request.FileName);
    const bool read = [&] {
        const BusyCursor busy;
        // Once the list is full, no later line can be added.
        return WordListFile::ReadLines(request.FileName, [this](const QString& Line) {
            AddWord(Line, false);
            return Grid->DesignWords.Count() < MaxWords;
        });
    }();
    if (!read)
        Warn(WordListFile::ReadFailure);
}

void TMain::cmdExportPuzzleClick()
{
    Dialogs::FileRequest request;
    request.Title = QStringLiteral("Export");
    request.Filter = QStringLiteral(
        "Bitmap files (*.bmp)|*.BMP|Text files (*.txt)|*.TXT|Web page (*.html)|*.html|All files (*.*)|*.*");
    request.FilterIndex = ExportBitmap;
    request.FileName = Grid->Title;
    request.InitialFolder = Folders.StartIn(StartFolders::Dialog::Export);
    // The replace question below is asked instead, once the extension is known.
    request.ConfirmOverwrite = false;
    if (!DialogBoxes->SaveFile(request))
        return;
    Folders.Chosen(StartFolders::Dialog::Export, request.FileName);

    // All files, and any choice but the first three, write text.
    const auto choice = ExportChoice(
        request.FilterIndex == ExportBitmap || request.FilterIndex == ExportWebPage ? request.FilterIndex : ExportText);
    QString target = request.FileName;
    if (!HasExtension(target, choice))
        target += ExtensionFor(choice);
    if (QFileInfo::exists(target)
        && Warn(target + QStringLiteral(" already exists.\r\nDo you want to replace it?"),
                Dialogs::MessageButtons::YesNo)
               == Dialogs::MessageAnswer::No)
        return;

    switch (choice) {
    case ExportBitmap:
        if (!Grid->ExportToImage(target, "BMP"))
            Warn(TWSGrid::BitmapExportFailure);
        break;
    case ExportWebPage:
        if (!ExportToWebPage(*Grid, Settings->Game(), target))
            Warn(WebPage::ExportFailure);
        break;
    case ExportText:
        if (!Grid->ExportToText(target))
            Warn(TWSGrid::TextExportFailure);
        break;
    }
}

void TMain::cmdPrintClick()
{
    QPrinter& printer = CurrentPrinter();
    printer.setCopyCount(1);
    // The dialog writes the printer and the copies chosen into the printer.
    if (!DialogBoxes->Print(printer))
        return;
    const bool toPdfFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    const bool printed = toPdfFile ? PrintToPdfFile(*Grid, printer, Settings->Printing())
                                   : Grid->PrintPuzzle(printer, Settings->Printing());
    if (!printed) {
        if (!toPdfFile)
            printer.abort();
        Warn(TWSGrid::PrintFailure);
    }
}

void TMain::mnuContentsClick()
{
    // The window is the caller of the desktop's help viewer, so a help file
    // that is missing, or that nothing on the desktop can open, is told here.
    const QString path = Data.Find(HelpFileName);
    if (path.isEmpty())
        Warn(QStringLiteral("The help file %1 could not be found.").arg(HelpFileName));
    else if (!Links->Open(QUrl::fromLocalFile(path)))
        Warn(QStringLiteral("No program was found to show the help file %1.").arg(HelpFileName));
}

void TMain::mnuVisitWebSiteClick()
{
    Links->Open(QUrl(Settings->WebSiteAddress));
}

void TMain::mnuAboutClick()
{
    if (AboutBox)
        AboutBox->exec();
}

QPrinter& TMain::CurrentPrinter()
{
    // At the printer's own resolution, so that the margins and the layout are in
    // real printer pixels: at screen resolution 100-pixel margins are an inch
    // wide and a 50-column grid loses its right columns on A4.
    if (!Printer)
        Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *Printer;
}
