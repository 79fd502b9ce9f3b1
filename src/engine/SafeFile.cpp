#include "SafeFile.h"

#include <QImage>
#include <QSaveFile>

namespace SafeFile {

bool Write(const QString& FileName, const QByteArray& Content)
{
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(Content) != Content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool SaveImage(const QString& FileName, const QImage& Image, const char* Format)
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

} // namespace SafeFile
