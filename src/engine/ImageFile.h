#pragma once

#include <QString>

class QImage;

namespace ImageFile {

// Saves Image in Format ("BMP", "PNG", ...) through a temporary file renamed
// over FileName, so a failed write never destroys an old file. Unbuffered, so
// a short write (a full disk) fails the image writer instead of being lost in
// the final flush, which a buffered QSaveFile would commit as a cut-off file.
bool Save(const QImage& Image, const QString& FileName, const char* Format);

} // namespace ImageFile
