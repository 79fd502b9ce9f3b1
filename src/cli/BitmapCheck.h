#pragma once

#include <QByteArrayView>
#include <QString>

// What Qt's BMP reader lets through in a damaged file, checked against the
// header's own sizes: pixel data that ends early (its missing rows would read
// as clear cells) and colour indexes past the colour table (read as black).
// Headers and compressions Qt does not read are left for its reader to refuse.
namespace BitmapCheck {

// Why Bytes, the whole of a BMP file, is damaged, as one phrase; empty when it is whole.
QString Fault(QByteArrayView Bytes);

} // namespace BitmapCheck
