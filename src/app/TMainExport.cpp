// Import, Export, Print, Help, Visit Web Site and About.
#include "TMain.h"

#include "TWSGrid.h"

#include <QPrinter>

void TMain::cmdImportWordsClick() {}

void TMain::mnuImportWordsClick()
{
    cmdImportWordsClick();
}

void TMain::cmdExportPuzzleClick() {}

void TMain::mnuExportPuzzleClick()
{
    cmdExportPuzzleClick();
}

void TMain::cmdPrintClick() {}

void TMain::mnuPrintClick()
{
    if (!Grid->Dragging)
        cmdPrintClick();
}

void TMain::mnuContentsClick()
{
    if (Grid->Dragging)
        return;
}

void TMain::cmdHelpClick()
{
    mnuContentsClick();
}

void TMain::mnuVisitWebSiteClick() {}

void TMain::mnuAboutClick() {}

QPrinter& TMain::CurrentPrinter()
{
    if (!Printer)
        Printer = std::make_unique<QPrinter>();
    return *Printer;
}
