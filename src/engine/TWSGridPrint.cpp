#include "TWSGrid.h"

bool TWSGrid::PrintPuzzle(QPagedPaintDevice&, int, int, int, int, const QFont&, const QFont&, bool, bool, bool, bool,
                          Color, Color)
{
    return false;
}
