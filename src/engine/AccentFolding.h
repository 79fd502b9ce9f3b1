#pragma once

#include <QString>

// Letters as people write them in word lists, folded to the plain letters a
// puzzle is made of: accents dropped through Unicode's compatibility
// decomposition (É to E, Ñ to N, the ligature ﬁ to fi, full-width Ａ to A),
// and the letters that do not decompose spelled out (ß to ss, Æ to AE, Ø to O,
// Œ to OE, Ł to L, Þ to TH). Case is kept; everything else stays as it is.
namespace AccentFolding {

QString Fold(const QString& text);

} // namespace AccentFolding
