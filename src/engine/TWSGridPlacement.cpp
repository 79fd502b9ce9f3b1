#include "TWSGrid.h"

bool TWSGrid::PlaceWords()
{
    return PlaceWords(PlacementOptions{});
}

bool TWSGrid::PlaceWords(const PlacementOptions&)
{
    return false; // placeholder until placement lands
}

bool TWSGrid::PlaceWord(const QString&, int&, int&, int&, int&, Direction&)
{
    return false;
}
