// The design commands: tools, Clear All and Set All, the grid size, the words,
// the title, the directions and the view switches.
#include "TMain.h"

#include "TWSGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QToolButton>

namespace {

void SelectTool(TWSGrid& Grid, GridTool Tool, QAction* Item, QToolButton* Button)
{
    Grid.Tool = Tool;
    Item->setChecked(true);
    Button->setChecked(true);
}

} // namespace

void TMain::cmdPencilClick()
{
    SelectTool(*Grid, ToolPencil, mnuPencil, cmdPencil);
}

void TMain::cmdLineClick()
{
    SelectTool(*Grid, ToolLine, mnuLine, cmdLine);
}

void TMain::cmdRectangleClick()
{
    SelectTool(*Grid, ToolRectangle, mnuRectangle, cmdRectangle);
}

void TMain::cmdEllipseClick()
{
    SelectTool(*Grid, ToolEllipse, mnuEllipse, cmdEllipse);
}

void TMain::cmdFillClick()
{
    SelectTool(*Grid, ToolFill, mnuFill, cmdFill);
}

void TMain::mnuPencilClick()
{
    if (!Grid->Dragging)
        cmdPencilClick();
}

void TMain::mnuLineClick()
{
    if (!Grid->Dragging)
        cmdLineClick();
}

void TMain::mnuRectangleClick()
{
    if (!Grid->Dragging)
        cmdRectangleClick();
}

void TMain::mnuEllipseClick()
{
    if (!Grid->Dragging)
        cmdEllipseClick();
}

void TMain::mnuFillClick()
{
    if (!Grid->Dragging)
        cmdFillClick();
}

void TMain::cmdClearAllClick() {}

void TMain::cmdSetAllClick() {}

void TMain::mnuClearAllClick()
{
    if (!Grid->Dragging)
        cmdClearAllClick();
}

void TMain::mnuSetAllClick()
{
    if (!Grid->Dragging)
        cmdSetAllClick();
}

void TMain::txtWidthExit() {}

bool TMain::txtWidthKeyPress(QKeyEvent*)
{
    return false;
}

void TMain::udWidthClick(bool) {}

void TMain::txtHeightExit() {}

bool TMain::txtHeightKeyPress(QKeyEvent*)
{
    return false;
}

void TMain::udHeightClick(bool) {}

void TMain::cmdPlaceWordsClick() {}

void TMain::mnuPlaceWordsClick()
{
    if (!Grid->Dragging)
        cmdPlaceWordsClick();
}

bool TMain::AddWord(const QString&, bool)
{
    return false;
}

bool TMain::ValidateString(const QString&, bool, bool)
{
    return false;
}

void TMain::cmdAddWordClick() {}

bool TMain::txtAddWordKeyPress(QKeyEvent*)
{
    return false;
}

void TMain::mnuAddWordClick() {}

void TMain::lstDesignWordsDblClick() {}

void TMain::cmdDeleteWordsClick() {}

void TMain::mnuDeleteWordsClick()
{
    cmdDeleteWordsClick();
}

bool TMain::lstDesignWordsKeyDown(QKeyEvent*)
{
    return false;
}

void TMain::cmdClearAllWordsClick() {}

void TMain::mnuClearAllWordsClick()
{
    cmdClearAllWordsClick();
}

void TMain::txtDesignPuzzleTitleExit() {}

bool TMain::txtDesignPuzzleTitleKeyPress(QKeyEvent*)
{
    return false;
}

void TMain::mnuSetPuzzleTitleClick() {}

void TMain::ckDirectionClick(Direction) {}

void TMain::mnuDirectionClick(Direction) {}

void TMain::UpdateDirectionControls()
{
    UpdatingDirections = true;
    for (int d = 0; d < DirectionCount; ++d) {
        const Direction direction = DirectionFromIndex(d);
        const bool allowed = (Grid->AllowedDirections >> d) & 1U;
        DirectionMenuItem(direction)->setChecked(allowed);
        DirectionCheckBox(direction)->setChecked(allowed);
    }
    UpdatingDirections = false;
}

void TMain::ckLettersClick() {}

void TMain::ckSolutionClick() {}
