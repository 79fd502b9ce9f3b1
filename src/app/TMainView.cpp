// The View menu: the grid's zoom and its high-contrast look. The engine keeps
// the cell side and fits it; the check mark of Fit to Window shows whether it
// is fitting.
#include "TMain.h"

#include "GridZoom.h"
#include "TWSGrid.h"

#include <QAction>

void TMain::mnuZoomInClick()
{
    Grid->SetZoom(GridZoom::In(Grid->ShownCellSize(), Grid->CellSize));
    mnuFitToWindow->setChecked(Grid->FitToView);
}

void TMain::mnuZoomOutClick()
{
    Grid->SetZoom(GridZoom::Out(Grid->ShownCellSize(), Grid->CellSize));
    mnuFitToWindow->setChecked(Grid->FitToView);
}

void TMain::mnuActualSizeClick()
{
    Grid->SetZoom(0);
    mnuFitToWindow->setChecked(Grid->FitToView);
}

void TMain::mnuFitToWindowClick()
{
    Grid->SetFitToView(mnuFitToWindow->isChecked());
    mnuFitToWindow->setChecked(Grid->FitToView);
}

void TMain::mnuHighContrastClick()
{
    Grid->HighContrast = mnuHighContrast->isChecked();
    Grid->Redraw();
}

void TMain::pntMouseWheelZoom(bool In)
{
    if (In)
        mnuZoomInClick();
    else
        mnuZoomOutClick();
}

void TMain::scrResize()
{
    Grid->RefitToView();
}
