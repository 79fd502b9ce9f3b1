#pragma once

#include <QString>

// The program's version as the build's project gives it; the window's caption
// and About box and lexigrove-cli --version all show it.
inline const QString ProgramVersion = QStringLiteral(LEXIGROVE_VERSION);
