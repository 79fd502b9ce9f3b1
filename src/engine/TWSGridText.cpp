#include "TWSGrid.h"

bool TWSGrid::ExportToText(const QString&) const
{
    return false;
}
