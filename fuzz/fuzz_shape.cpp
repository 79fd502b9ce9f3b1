// A shape file of lexigrove-cli of any content, read as text and as an image:
// either a shape of 5 to 50 cells each way or a refusal with a reason.
#include "FuzzInput.h"
#include "ShapeReader.h"

#include <QGuiApplication>

namespace {

void Check(const std::optional<CellShape>& Shape, const ShapeReader& Reader, QByteArrayView Bytes)
{
    if (!Shape) {
        if (Reader.ErrorString().isEmpty())
            FuzzInputFile::Fail("a refusal without a reason");
        // The BMP checks see the file as Qt's reader does, so Qt never refuses what they let through.
        if (Bytes.startsWith("BM") && Reader.ErrorString().startsWith(QLatin1String("cannot read the image")))
            FuzzInputFile::Fail("a BMP refused by Qt's reader, which the BMP checks let through");
        return;
    }
    if (Shape->Width < MinGridSize || Shape->Width > MaxGridSize || Shape->Height < MinGridSize
        || Shape->Height > MaxGridSize)
        FuzzInputFile::Fail("a shape of a size the grid cannot take");
    for (int col = 0; col < MaxGridSize; ++col) {
        for (int row = 0; row < MaxGridSize; ++row) {
            const bool inside = col < Shape->Width && row < Shape->Height;
            if (Shape->Mask[col][row] > 1 || (!inside && Shape->Mask[col][row] != 0))
                FuzzInputFile::Fail("a mask cell that is neither set nor clear, or set outside the shape");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Images are decoded; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    ShapeReader reader;
    Check(reader.ReadText(bytes), reader, bytes);
    Check(reader.ReadImage(bytes), reader, bytes);
    return 0;
}
