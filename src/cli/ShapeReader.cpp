#include "ShapeReader.h"

#include "BitmapCheck.h"

#include <QBuffer>
#include <QByteArrayList>
#include <QImage>
#include <QImageReader>

#include <cstdlib>

namespace {

bool SizeInRange(qsizetype cells)
{
    return cells >= MinGridSize && cells <= MaxGridSize;
}

bool IsImageFormat(const QByteArray& format)
{
    return format == "png" || format == "bmp";
}

// A character of a shape line as the user would recognise it.
QString Describe(char c)
{
    const auto code = static_cast<unsigned char>(c);
    if (code > 32 && code < 127)
        return QStringLiteral("'%1'").arg(QLatin1Char(c));
    return QStringLiteral("byte 0x%1").arg(code, 2, 16, QLatin1Char('0'));
}

// Why the reader failed; Qt has no words for some of its failures.
QString ReadFailure(const QImageReader& reader)
{
    if (reader.error() == QImageReader::UnknownError)
        return QStringLiteral("cannot read the image: it is cut off or damaged.");
    return QStringLiteral("cannot read the image: %1").arg(reader.errorString());
}

} // namespace

std::optional<CellShape> ShapeReader::Read(const QByteArray& content)
{
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    if (IsImageFormat(QImageReader::imageFormat(&buffer)))
        return ReadImage(content);
    return ReadText(content);
}

std::optional<CellShape> ShapeReader::ReadText(const QByteArray& text)
{
    QByteArrayList rows = text.split('\n');
    for (QByteArray& row : rows) {
        if (row.endsWith('\r'))
            row.chop(1);
    }
    while (!rows.isEmpty() && rows.constLast().isEmpty())
        rows.removeLast();

    const qsizetype width = rows.isEmpty() ? 0 : rows.constFirst().size();
    if (!SizeInRange(width) || !SizeInRange(rows.size()))
        return FailSize(width, rows.size());

    CellShape shape;
    shape.Width = static_cast<int>(width);
    shape.Height = static_cast<int>(rows.size());

    for (int row = 0; row < shape.Height; ++row) {
        const QByteArray& line = rows.at(row);
        for (int col = 0; col < qMin<qsizetype>(line.size(), shape.Width); ++col) {
            const char c = line.at(col);
            if (c == '1' || c == '#')
                shape.Mask[col][row] = 1;
            else if (c != '0' && c != '.')
                return Fail(
                    QStringLiteral(
                        "row %1, column %2: %3 is not a cell (use 1 or # for a set cell, 0 or . for a clear cell).")
                        .arg(row + 1)
                        .arg(col + 1)
                        .arg(Describe(c)));
        }
        if (line.size() != shape.Width)
            return Fail(
                QStringLiteral("row %1 has %2 cells but row 1 has %3; every row must have as many cells as the first.")
                    .arg(row + 1)
                    .arg(line.size())
                    .arg(shape.Width));
    }
    return shape;
}

std::optional<CellShape> ShapeReader::ReadImage(const QByteArray& content)
{
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!IsImageFormat(reader.format()))
        return Fail(QStringLiteral("not a PNG or BMP image."));
    const bool bmp = reader.format() == "bmp";
    if (bmp) {
        if (QString fault = BitmapCheck::HeaderFault(content); !fault.isEmpty())
            return Fail(std::move(fault));
    }
    // The header's size is checked before any pixel is decoded. Qt gives a
    // top-down BMP the negative height its header holds.
    QSize size = reader.size();
    if (bmp && size.width() > 0)
        size.setHeight(std::abs(size.height()));
    if (!size.isValid())
        return Fail(ReadFailure(reader));
    if (!SizeInRange(size.width()) || !SizeInRange(size.height()))
        return FailSize(size.width(), size.height());
    // Qt reads a cut-off BMP, one with colours its table lacks or one whose
    // run-length codes skip pixels as if whole.
    if (bmp) {
        if (QString fault = BitmapCheck::PixelFault(content); !fault.isEmpty())
            return Fail(std::move(fault));
    }
    const QImage image = reader.read();
    if (image.isNull())
        return Fail(ReadFailure(reader));
    if (!SizeInRange(image.width()) || !SizeInRange(image.height()))
        return FailSize(image.width(), image.height());

    CellShape shape;
    shape.Width = image.width();
    shape.Height = image.height();
    for (int row = 0; row < shape.Height; ++row) {
        for (int col = 0; col < shape.Width; ++col)
            shape.Mask[col][row] = (image.pixel(col, row) & 0xFFFFFF) != 0 ? 1 : 0;
    }
    return shape;
}

std::optional<CellShape> ShapeReader::Fail(QString message)
{
    Error = std::move(message);
    return std::nullopt;
}

std::optional<CellShape> ShapeReader::FailSize(qsizetype width, qsizetype height)
{
    return Fail(QStringLiteral("the shape is %1 x %2 cells; its width and height must be between %3 and %4.")
                    .arg(width)
                    .arg(height)
                    .arg(MinGridSize)
                    .arg(MaxGridSize));
}
