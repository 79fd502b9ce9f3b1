#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class TWSGrid;

// The puzzle as JSON, for other tools (the export, described by
// docs/puzzle.schema.json) and for the web page's player.
namespace PuzzleJson {

// The export's format name and version; a reader takes any version it knows.
inline const QString FormatName = QStringLiteral("lexigrove-puzzle");
inline constexpr int FormatVersion = 1;

// "rtl" for a language written from right to left (Hebrew, Arabic, ...), else "ltr".
QString TextDirection(const QString& Language);

// The letters row by row, a cell a string: empty for a clear cell.
QJsonArray Letters(const TWSGrid& Grid);
// The placed words as listed, without their places.
QJsonArray Words(const TWSGrid& Grid);
// The placed words as listed, each with its start and end cell ([column, row])
// and its direction.
QJsonArray PlacedWords(const TWSGrid& Grid);

// The placed secret words, each as PlacedWords gives a word.
QJsonArray SecretWords(const TWSGrid& Grid);

// The whole puzzle: title, language, size, mask, letters, allowed directions
// and the placed words with their places and directions; the hidden message
// and the secret words when it has them.
QJsonObject Export(const TWSGrid& Grid);
// Export as the file's bytes.
QByteArray ExportBytes(const TWSGrid& Grid);
inline const QString ExportFailure = QStringLiteral("Error exporting to JSON file.");

} // namespace PuzzleJson
