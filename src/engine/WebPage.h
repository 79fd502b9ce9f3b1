#pragma once

#include <QByteArray>
#include <QString>

class TWSGrid;
struct GameOptions;

// The puzzle as one web page that plays in any browser, offline: the page of
// src/engine/web (its HTML, style and script, embedded in the program) with the
// puzzle's data. Every text of the puzzle reaches the page as data or escaped
// text, and the page's Content-Security-Policy lets only its own script and
// style run. The words' places are XOR'd with a key of the page's own and
// base64-encoded: that keeps them from a casual look at the source, no more.
namespace WebPage {

inline const QString ExportFailure = QStringLiteral("Error exporting to web page.");

// The page of Grid's placed words, played as Game says, with the window's time
// allowance for a game whose words are shown; empty when it cannot be made.
QByteArray Make(const TWSGrid& Grid, const GameOptions& Game);

// Text as HTML's text and attribute values take it.
QString EscapeHtml(const QString& Text);

} // namespace WebPage
