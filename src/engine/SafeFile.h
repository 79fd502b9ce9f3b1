#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// Writing a file without ever losing the one it replaces: everything goes to
// a temporary file beside it, renamed over the target only when complete.
// The temporary file is unbuffered, so a short write (a full disk) fails the
// write itself; a buffered QSaveFile (Qt 6.4) takes it for success in its
// final flush and commits a cut-off file.
namespace SafeFile {

bool Write(const QString& FileName, const QByteArray& Content);

// Image in Format ("BMP", "PNG", ...).
bool SaveImage(const QString& FileName, const QImage& Image, const char* Format);

} // namespace SafeFile
