#include "ImageFile.h"

#include <QImage>
#include <QSaveFile>

namespace ImageFile {

bool Save(const QImage& Image, const QString& FileName, const char* Format)
{
    if (Image.isNull())
        return false;
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (!Image.save(&file, Format)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ImageFile
