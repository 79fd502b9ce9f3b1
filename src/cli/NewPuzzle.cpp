#include "NewPuzzle.h"

#include "DesignOptions.h"
#include "ExtrasChoice.h"
#include "PlacementChoice.h"
#include "TWSGrid.h"
#include "WordListImport.h"

void MakePuzzle(TWSGrid& grid, const DesignOptions& design, const WordListImport::ImportedList& words,
                const ExtrasChoice& extras, const PlacementChoice& placement)
{
    grid.Language = words.Language;
    design.ApplyTo(grid);
    grid.DesignWords.Assign(words.Words);
    extras.ApplyTo(grid);
    if (!extras.HasMessage() || design.IsSizeGiven()) {
        placement.Place(grid);
        return;
    }
    placement.PlaceOnSmallestSquare(grid, [&](int side) {
        DesignOptions square = design;
        square.SetSquare(side);
        square.ApplyTo(grid);
    });
}
