#pragma once

class DesignOptions;
class ExtrasChoice;
class PlacementChoice;
class TWSGrid;

namespace WordListImport {
struct ImportedList;
}

// A new puzzle of Words as make and sheet make it: in the words' language,
// the design laid out, the message and secret words given, the words placed; with a message and no
// size given, on the smallest square where it fits. Throws CliError.
void MakePuzzle(TWSGrid& grid, const DesignOptions& design, const WordListImport::ImportedList& words,
                const ExtrasChoice& extras, const PlacementChoice& placement);
