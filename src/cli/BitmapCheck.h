#pragma once

#include <QByteArrayView>
#include <QString>

// What Qt's BMP reader says too little about, or lets through, checked the way
// that reader takes the file: headers it cannot read (its only word for them
// is "Unknown error"), pixel data that ends early, colour indexes past the
// colour table, and run-length codes that run past a row or leave pixels
// without a colour (Qt leaves those pixels as the memory happened to hold).
namespace BitmapCheck {

// Why the headers of Bytes, the whole of a BMP file, cannot be read, as one
// phrase; empty when they can.
QString HeaderFault(QByteArrayView Bytes);

// Why the pixel data of Bytes, whose headers can be read, is damaged, as one
// phrase; empty when it is whole. It looks at every pixel, so it is for images
// already known to be small.
QString PixelFault(QByteArrayView Bytes);

} // namespace BitmapCheck
