// The puzzle file commands: New, Open, Save and Save As.
#include "TMain.h"

#include "TSettings.h"
#include "TWSGrid.h"

#include <QLineEdit>
#include <QListWidget>

void TMain::cmdNewClick()
{
    if (!QuerySave())
        return;
    FileName.clear();
    Changed = false;
    Grid->Title.clear();
    Grid->GridWidth = Settings->DefaultGridWidth;
    Grid->GridHeight = Settings->DefaultGridHeight;
    Grid->PlacedWords.Clear();
    Grid->FillMask(1);
    Grid->ClearLetters();
    txtDesignPuzzleTitle->clear();
    txtWidth->setText(QString::number(Grid->GridWidth));
    txtHeight->setText(QString::number(Grid->GridHeight));
    lstDesignWords->clear();
    Grid->DesignWords.Clear();
    cmdDesignClick();
    Grid->AllowedDirections = Settings->DefaultDirections;
    UpdateDirectionControls();
}

void TMain::mnuNewClick()
{
    if (!Grid->Dragging)
        cmdNewClick();
}

void TMain::cmdOpenClick()
{
    OpenPuzzle();
}

void TMain::mnuOpenClick()
{
    if (!Grid->Dragging)
        cmdOpenClick();
}

void TMain::cmdSaveClick()
{
    SavePuzzle(false);
}

void TMain::mnuSaveClick()
{
    if (!Grid->Dragging)
        cmdSaveClick();
}

void TMain::mnuSaveAsClick()
{
    SavePuzzle(true);
}

bool TMain::QuerySave()
{
    if (!Changed)
        return true;
    switch (Warn(QStringLiteral("The word search puzzle has changed.  Do you want to save the changes?"),
                 Dialogs::MessageButtons::YesNoCancel)) {
    case Dialogs::MessageAnswer::Yes:
        return SavePuzzle(false);
    case Dialogs::MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

bool TMain::SavePuzzle(bool)
{
    return false;
}

bool TMain::OpenPuzzle()
{
    return false;
}
