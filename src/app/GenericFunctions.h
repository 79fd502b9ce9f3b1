#pragma once

#include <QString>

class QWidget;

// True when every character of Text is one of 0 to 9; true for an empty text.
bool IsAllDigits(const QString& Text);

// Gives Control a hint "tool tip|status text": the part before '|' becomes the
// tool tip, the part after it the status text. A hint without '|' is its own
// status text and shows no tool tip.
void SetHint(QWidget* Control, const QString& Hint);
