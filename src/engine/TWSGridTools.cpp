#include "TWSGrid.h"

void TWSGrid::ApplyTool() {}
