#pragma once

#include <QByteArray>
#include <QDateTime>

// Qt's PDF writer dates every file with the clock and has no setter for the
// date, so two runs never give the same bytes. This sets the date of a
// written PDF afterwards, for reproducible output (SOURCE_DATE_EPOCH).
namespace ReproduciblePdf {

// Sets the document's creation date to When, in UTC, and moves the
// cross-reference table's offsets by the change in the date's length. False,
// with Pdf unchanged, when Pdf is not laid out as Qt writes it (an information
// dictionary with a creation date before one cross-reference table).
bool SetCreationDate(QByteArray& Pdf, const QDateTime& When);

} // namespace ReproduciblePdf
