#include "TWSGrid.h"

bool TWSGrid::SaveToFile(const QString&, const QString&) const
{
    return false;
}

bool TWSGrid::LoadFromFile(const QString&, const QString&)
{
    return false;
}
