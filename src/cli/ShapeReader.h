#pragma once

#include "CellShape.h"

#include <QString>

#include <optional>

class QByteArray;

// Reads a puzzle outline from a shape file, which is either
//  - text: one line per grid row, one character per cell, '1' or '#' for a set
//    cell and '0' or '.' for a clear one; every row as long as the first;
//    lines end with LF or CR LF, and empty lines at the end are ignored; or
//  - a PNG or BMP image, one pixel per cell, where every pixel that is not
//    black is a set cell; an image cut off, with colours missing from its
//    colour table or with run-length codes that leave a pixel without a
//    colour is refused.
// Either way the shape's size is the grid's, 5 to 50 cells each way. Nothing in
// the input is trusted: every fault gives an empty result and ErrorString().
class ShapeReader
{
public:
    // A shape file's content, an image when it is one, whatever the file's name.
    std::optional<CellShape> Read(const QByteArray& content);
    std::optional<CellShape> ReadText(const QByteArray& text);
    // The content must be a PNG or BMP image.
    std::optional<CellShape> ReadImage(const QByteArray& content);

    // Why the last read failed, as one line.
    const QString& ErrorString() const { return Error; }

private:
    std::optional<CellShape> Fail(QString message);
    std::optional<CellShape> FailSize(qsizetype width, qsizetype height);

    QString Error;
};
