#pragma once

#include <QString>

class QWidget;

// Gives Control a hint "tool tip|status text": the part before '|' becomes the
// tool tip, the part after it the status text. A hint without '|' is its own
// status text and shows no tool tip.
void SetHint(QWidget* Control, const QString& Hint);
