// Switching between design mode and play mode.
#include "TMain.h"

#include "GridPaintBox.h"
#include "TSettings.h"
#include "TWSGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {

// A menu the program hides is also disabled, so its shortcuts cannot reach it.
void ShowMenu(QMenu* Menu, bool Shown)
{
    Menu->menuAction()->setEnabled(Shown);
    Menu->menuAction()->setVisible(Shown);
}

} // namespace

void TMain::HidingPanel(QWidget* Panel)
{
    if (QWidget* focus = focusWidget(); focus && Panel->isAncestorOf(focus))
        focus->clearFocus();
}

void TMain::FocusShownPanel(QWidget* Panel)
{
    if (const QWidget* focus = focusWidget(); focus && focus->isVisible())
        return;
    for (QWidget* control = nextInFocusChain(); control != this; control = control->nextInFocusChain()) {
        if (Panel->isAncestorOf(control) && control->isVisible() && control->isEnabled()
            && (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy()) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TMain::cmdDesignClick()
{
    HidingPanel(pnlPlay);
    Grid->PlayMode = 0;
    Grid->ShapeGridLines = false;
    Grid->PaintBox = pntDesign;
    pntPlay->SetGrid(nullptr);
    pnlDesign->show();
    pnlPlay->hide();
    ShowMenu(mnuDesign, true);
    ShowMenu(mnuPlay, false);
    mnuDesignMode->setChecked(true);
    ShowMenu(mnuDrawingTools, true);
    StatusPanel[1]->setText(ModeName());
    UpdateCaption();

    // The tool chosen before play mode: the first tool command that is checked.
    const std::pair<QAction*, GridTool> tools[] = {
        {mnuPencil, ToolPencil},   {mnuLine, ToolLine}, {mnuRectangle, ToolRectangle},
        {mnuEllipse, ToolEllipse}, {mnuFill, ToolFill},
    };
    for (const auto& [command, tool] : tools) {
        if (command->isChecked()) {
            Grid->Tool = tool;
            break;
        }
    }
    pntDesign->SetGrid(Grid.get());
    Grid->ShowLetters = Settings->ShowLetters;
    Settings->ApplySolution(*Grid, Settings->ShowSolution);
    Grid->UpdateCellSize();
    Grid->SetHighlight(HighlightMode::AllWords);
    Grid->Redraw();
    FocusShownPanel(pnlDesign);
}

void TMain::cmdPlayClick()
{
    // First, so that the play title shows a title typed a moment ago.
    HidingPanel(pnlDesign);
    Grid->PlayMode = 1;
    Grid->ShapeGridLines = true;
    Grid->PaintBox = pntPlay;
    pntDesign->SetGrid(nullptr);
    txtPlayPuzzleTitle->setText(Grid->Title);
    // The grid stays hidden until New Game.
    pntPlay->hide();
    pntPlay->setGeometry(0, 0, 1, 1);
    lstPlayWords->clear();
    pnlDesign->hide();
    pnlPlay->show();
    ShowMenu(mnuDesign, false);
    ShowMenu(mnuPlay, true);
    mnuPlayMode->setChecked(true);
    ShowMenu(mnuDrawingTools, false);
    for (QAction* command : {mnuPause, mnuHint, mnuQuitGame})
        command->setEnabled(false);
    for (QProgressBar* bar : {prgTimeLeft, prgWordsLeft}) {
        bar->setMaximum(100);
        bar->setValue(100);
    }
    UpdateGameStatus(true);
    StatusPanel[1]->setText(ModeName());
    UpdateCaption();
    Grid->Tool = ToolNone;
    pntPlay->SetGrid(Grid.get());
    Grid->ShowLetters = true;
    Settings->ApplySolution(*Grid, true);
    FocusShownPanel(pnlPlay);
}
