#pragma once

#include "PuzzleExtras.h"

#include <QByteArray>

#include <optional>

class TextReader;

// The lines a puzzle file holds after its mode line: the level, the hidden
// message and the secret words, one tagged line each ("Level: 2",
// "Message: ...", "Secret: WORD", "Secret placed: 3 4 3 8 4 WORD"), so that
// readers of the first format, which stop at the mode line, open the file as
// before. A puzzle without them writes nothing there.
namespace PuzzleExtrasFile {

void Write(QByteArray& Out, const PuzzleExtras& Extras);

// The lines from the reader's place to the end; none when a known tag holds
// something no puzzle of ours writes. Lines of unknown tags are passed over.
std::optional<PuzzleExtras> Read(TextReader& Reader);

} // namespace PuzzleExtrasFile
