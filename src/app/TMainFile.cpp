// The puzzle file commands: New, Open, Save and Save As.
#include "TMain.h"

#include "GridPaintBox.h"
#include "TSettings.h"
#include "TWSGrid.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

// The open and save dialogs, set up afresh for every use.
Dialogs::FileRequest PuzzleFileRequest(const QString& Title, const QString& InitialFolder)
{
    Dialogs::FileRequest request;
    request.Title = Title;
    request.Filter = QStringLiteral("Word Search Puzzle files (*.wsp)|*.WSP|All files (*.*)|*.*");
    request.FilterIndex = 1;
    request.InitialFolder = InitialFolder;
    return request;
}

} // namespace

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
    Grid->Extras = {};
    Grid->LanguageChosen = false;
    Grid->ChooseLanguage();
    cmdDesignClick();
    Grid->AllowedDirections = Settings->DefaultDirections;
    UpdateDirectionControls();
}

void TMain::cmdOpenClick()
{
    OpenPuzzle();
}

void TMain::cmdSaveClick()
{
    SavePuzzle(false);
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

bool TMain::SavePuzzle(bool SaveAs)
{
    QString target = FileName;
    if (target.isEmpty() || SaveAs) {
        Dialogs::FileRequest request =
            PuzzleFileRequest(QStringLiteral("Save Puzzle"), Folders.StartIn(StartFolders::Dialog::Puzzle));
        request.DefaultExtension = QStringLiteral("wsp");
        request.ConfirmOverwrite = true;
        if (!DialogBoxes->SaveFile(request))
            return false;
        Folders.Chosen(StartFolders::Dialog::Puzzle, request.FileName);
        target = request.FileName;
    }
    if (!Grid->SaveToFile(target, TWSGrid::PuzzleSignature)) {
        Warn(TWSGrid::SaveFailure);
        return false;
    }
    FileName = target;
    UpdateCaption();
    Changed = false;
    return true;
}

bool TMain::OpenPuzzle()
{
    if (!QuerySave())
        return false;
    Dialogs::FileRequest request =
        PuzzleFileRequest(QStringLiteral("Open Puzzle"), Folders.StartIn(StartFolders::Dialog::Puzzle));
    if (!DialogBoxes->OpenFile(request))
        return false;
    Folders.Chosen(StartFolders::Dialog::Puzzle, request.FileName);
    return OpenPuzzleFile(request.FileName);
}

bool TMain::OpenPuzzleFile(const QString& Path)
{
    if (!Grid->LoadFromFile(Path, TWSGrid::PuzzleSignature)) {
        Warn(TWSGrid::LoadFailure);
        return false;
    }
    FileName = Path;
    UpdateCaption();
    UpdateDirectionControls();
    txtDesignPuzzleTitle->setText(Grid->Title);
    txtPlayPuzzleTitle->setText(Grid->Title);
    txtWidth->setText(QString::number(Grid->GridWidth));
    txtHeight->setText(QString::number(Grid->GridHeight));
    lstDesignWords->clear();
    for (const QString& word : Grid->DesignWords.Items())
        lstDesignWords->addItem(word);
    lstPlayWords->clear();
    if (Grid->PlayMode) {
        // The grid stays hidden until the next game starts; its highlight
        // already follows the opened puzzle, for printing meanwhile.
        pntPlay->hide();
        pntPlay->setGeometry(0, 0, 1, 1);
        Grid->SetHighlight(Grid->Highlight);
    } else {
        Grid->UpdateCellSize();
        Grid->SetHighlight(HighlightMode::AllWords);
        Grid->Redraw();
    }
    Changed = false;
    return true;
}
