#include "ShapeReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

#include <cstring>
#include <limits>

namespace {

// The shape's mask as rows of '1' and '0'.
QStringList MaskRows(const CellShape& shape)
{
    QStringList rows;
    for (int row = 0; row < shape.Height; ++row) {
        QString text;
        for (int col = 0; col < shape.Width; ++col)
            text += shape.Mask[col][row] ? u'1' : u'0';
        rows.append(text);
    }
    return rows;
}

// An image with one pixel per character of the rows: '1' white, '0' black.
QImage ImageOf(const QStringList& rows, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(static_cast<int>(rows.constFirst().size()), static_cast<int>(rows.size()), format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, rows[y][x] == u'1' ? Qt::white : Qt::black);
    }
    return image;
}

// The same as a one-bit image. Qt's conversion and fill leave the bytes past
// each row's end unset, and its BMP writer copies them.
QImage MonoOf(const QStringList& rows)
{
    QImage image(static_cast<int>(rows.constFirst().size()), static_cast<int>(rows.size()), QImage::Format_Mono);
    std::memset(image.bits(), 0, static_cast<std::size_t>(image.sizeInBytes()));
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, rows[y][x] == u'1' ? 1 : 0);
    }
    return image;
}

// A white image; an image Qt allocates holds whatever the memory held.
QImage White(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(Qt::white);
    return image;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

const QStringList Ring = {"11111", "10001", "10001", "10001", "11111"};

// An 8-bit BMP made by hand, Width x Height pixels with Colours in its colour
// table (black, then white) and Pixels as its pixel data: rows bottom-up, or
// run-length codes.
QByteArray HandMadeBmp(int width, int height, int colours, quint32 compression, const QByteArray& pixels)
{
    QByteArray info(40, '\0');
    qToLittleEndian<quint32>(40, info.data());
    qToLittleEndian<qint32>(width, info.data() + 4);
    qToLittleEndian<qint32>(height, info.data() + 8);
    qToLittleEndian<quint16>(1, info.data() + 12);
    qToLittleEndian<quint16>(8, info.data() + 14);
    qToLittleEndian<quint32>(compression, info.data() + 16);
    qToLittleEndian<quint32>(quint32(pixels.size()), info.data() + 20);
    qToLittleEndian<quint32>(quint32(colours), info.data() + 32);
    QByteArray table;
    for (int i = 0; i < colours; ++i)
        table += i == 0 ? QByteArray(4, '\0') : QByteArray("\xff\xff\xff\0", 4);
    QByteArray header(14, '\0');
    header[0] = 'B';
    header[1] = 'M';
    const auto offset = quint32(header.size() + info.size() + table.size());
    qToLittleEndian<quint32>(offset + quint32(pixels.size()), header.data() + 2);
    qToLittleEndian<quint32>(offset, header.data() + 10);
    return header + info + table + pixels;
}

// Rows of '1' and '0' as the pixel data of an 8-bit BMP, one byte a pixel and
// each row padded to 8 bytes: bottom-up as a BMP stores them, or top-down.
QByteArray IndexRows(const QStringList& rows, bool topDown = false)
{
    QByteArray pixels;
    for (qsizetype k = 0; k < rows.size(); ++k) {
        for (const QChar cell : rows[topDown ? k : rows.size() - 1 - k])
            pixels += cell == u'1' ? '\1' : '\0';
        pixels += QByteArray(8 - rows[k].size(), '\0');
    }
    return pixels;
}

QByteArray RingPixels()
{
    return IndexRows(Ring);
}

// Bytes with the little-endian number at At, a field of the headers, replaced by Value.
template <typename Number>
QByteArray Patched(QByteArray bytes, qsizetype at, Number value)
{
    qToLittleEndian<Number>(value, bytes.data() + at);
    return bytes;
}

// The header fields Patched changes.
enum Field : qsizetype {
    PixelOffset = 10,
    HeaderSize = 14,
    Width = 18,
    Height = 22,
    Planes = 26,
    Bits = 28,
    Compression = 30,
    UsedColours = 46
};

// The ring in run-length codes: a run is a count and an index; 0 0 ends a row, 0 1 the image.
const QByteArray RingRuns("\5\1\0\0"
                          "\1\1\3\0\1\1\0\0"
                          "\1\1\3\0\1\1\0\0"
                          "\1\1\3\0\1\1\0\0"
                          "\5\1\0\0"
                          "\0\1",
                          34);

} // namespace

class TestShapeReader : public QObject
{
    Q_OBJECT

private slots:
    void readsText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("mask");
        QTest::newRow("digits, LF") << QByteArray("11111\n10001\n10001\n10001\n11111\n") << Ring;
        QTest::newRow("# and ., CR LF, no last line end")
            << QByteArray("#####\r\n#...#\r\n#...#\r\n#...#\r\n#####") << Ring;
        QTest::newRow("mixed, empty lines at the end")
            << QByteArray("1###1\n#000#\n#0.0#\n#.0.#\n1###1\n\n\r\n") << Ring;
        QTest::newRow("50 x 5") << (QByteArray(50, '1') + '\n').repeated(5) << QStringList(5, QString(50, u'1'));
    }

    void readsText()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, mask);
        ShapeReader reader;
        const std::optional<CellShape> shape = reader.ReadText(text);
        QVERIFY2(shape, qPrintable(reader.ErrorString()));
        QCOMPARE(MaskRows(*shape), mask);
    }

    void refusesBadText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QByteArray() << "the shape is 0 x 0 cells";
        QTest::newRow("4 rows") << QByteArray("11111\n").repeated(4) << "the shape is 5 x 4 cells";
        QTest::newRow("51 columns") << (QByteArray(51, '1') + '\n').repeated(5) << "the shape is 51 x 5 cells";
        QTest::newRow("51 rows") << QByteArray("11111\n").repeated(51) << "the shape is 5 x 51 cells";
        QTest::newRow("short row") << QByteArray("11111\n1111\n11111\n11111\n11111\n")
                                   << "row 2 has 4 cells but row 1 has 5";
        QTest::newRow("long row") << QByteArray("11111\n11111\n11111\n111111\n11111\n") << "row 4 has 6 cells";
        QTest::newRow("empty row inside") << QByteArray("11111\n11111\n\n11111\n11111\n11111\n") << "row 3 has 0 cells";
        QTest::newRow("letter") << QByteArray("11111\n11x11\n11111\n11111\n11111\n")
                                << "row 2, column 3: 'x' is not a cell";
        QTest::newRow("space") << QByteArray("11111\n11111\n11111\n11111\n1111 \n") << "row 5, column 5: byte 0x20";
        QTest::newRow("lone CR") << QByteArray("11111\r11111\n11111\n11111\n11111\n11111\n")
                                 << "row 1, column 6: byte 0x0d";
        QTest::newRow("NUL") << QByteArray("11111\n11111\n11\0"
                                           "11\n11111\n11111\n",
                                           30)
                             << "row 3, column 3: byte 0x00";
        QTest::newRow("UTF-8") << QByteArray("11111\n11111\n1\xc3\xa9"
                                             "11\n11111\n11111\n")
                               << "row 3, column 2: byte 0xc3";
    }

    void refusesBadText()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        ShapeReader reader;
        QVERIFY(!reader.ReadText(text));
        QVERIFY2(reader.ErrorString().contains(error), qPrintable(reader.ErrorString()));
        QVERIFY(!reader.ErrorString().contains(u'\n'));
    }

    void readsImages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("mask");
        const QStringList wide = {"1000001", "0111110", "0000000", "1111111", "1010101", "0101010"};
        QTest::newRow("PNG") << Encoded(ImageOf(wide), "PNG") << wide;
        QTest::newRow("BMP") << Encoded(ImageOf(Ring), "BMP") << Ring;
        QTest::newRow("PNG with alpha") << Encoded(ImageOf(Ring, QImage::Format_ARGB32), "PNG") << Ring;
        QTest::newRow("one-bit BMP") << Encoded(MonoOf(Ring), "BMP") << Ring;
        QTest::newRow("8-bit BMP") << HandMadeBmp(5, 5, 2, 0, RingPixels()) << Ring;
        QTest::newRow("run-length BMP") << HandMadeBmp(5, 5, 2, 1, RingRuns) << Ring;
        const QStringList corner = {"11111", "10000", "10000", "10000", "10000"};
        QTest::newRow("top-down BMP") << HandMadeBmp(5, -5, 2, 0, IndexRows(corner, true)) << corner;
        // Qt then takes the pixels from the end of the colour table.
        QTest::newRow("pixel offset inside the headers")
            << Patched<quint32>(HandMadeBmp(5, 5, 2, 0, RingPixels()), PixelOffset, 0) << Ring;
    }

    void readsImages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, mask);
        ShapeReader reader;
        const std::optional<CellShape> shape = reader.ReadImage(bytes);
        QVERIFY2(shape, qPrintable(reader.ErrorString()));
        QCOMPARE(MaskRows(*shape), mask);
    }

    void refusesBadImages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QByteArray png = Encoded(ImageOf(Ring), "PNG");
        QTest::newRow("4 x 5") << Encoded(White(4, 5), "PNG") << "the shape is 4 x 5 cells";
        QTest::newRow("51 x 5") << Encoded(White(51, 5), "BMP") << "the shape is 51 x 5 cells";
        QTest::newRow("huge") << Encoded(White(4000, 3000, QImage::Format_Mono), "PNG")
                              << "the shape is 4000 x 3000 cells";
        QTest::newRow("truncated PNG") << png.left(png.size() / 2) << "cannot read the image";
        QTest::newRow("PNG header only") << png.left(8) << "cannot read the image";
        QTest::newRow("JPEG") << Encoded(ImageOf(Ring), "JPG") << "not a PNG or BMP image";

        // Qt reads these as if they were whole: missing rows as clear cells, missing colours as black.
        const QString cutOff = "the BMP image is cut off: its pixel data ends before its last row.";
        const QByteArray whiteBmp = Encoded(White(10, 10), "BMP"); // 24 bits a pixel, rows of 32 bytes
        QTest::newRow("BMP cut after 5 of 10 rows") << whiteBmp.left(whiteBmp.size() - 5 * 32) << cutOff;
        QTest::newRow("8-bit BMP cut off") << HandMadeBmp(5, 5, 2, 0, RingPixels().left(3 * 8)) << cutOff;
        QTest::newRow("run-length BMP cut off") << HandMadeBmp(5, 5, 2, 1, RingRuns.left(20)) << cutOff;
        QTest::newRow("colour table cut off")
            << HandMadeBmp(5, 5, 2, 0, {}).left(14 + 40 + 6) << "the BMP image is cut off inside its colour table.";
        QByteArray pastTable = RingPixels();
        pastTable[0] = 7; // the bottom row's first pixel
        QTest::newRow("colour past the table") << HandMadeBmp(5, 5, 2, 0, pastTable)
                                               << "the BMP image gives the pixel at column 1, row 5 colour 7, but its "
                                                  "colour table has 2.";
        QByteArray runPastTable = RingRuns;
        runPastTable[7] = 9; // the middle run of the second row from the bottom
        QTest::newRow("run-length colour past the table")
            << HandMadeBmp(5, 5, 2, 1, runPastTable)
            << "the BMP image gives the pixel at column 2, row 4 colour 9, but its colour table has 2.";
        QTest::newRow("8-bit BMP cut off, pixel offset inside the headers")
            << Patched<quint32>(HandMadeBmp(5, 5, 2, 0, RingPixels().left(3 * 8)), PixelOffset, 0) << cutOff;

        // Run-length codes that leave pixels as Qt's memory held them.
        QTest::newRow("run past the row's end") << HandMadeBmp(5, 5, 2, 1, QByteArray("\x19\1\0\1", 4))
                                                << "the BMP image's run-length codes draw past the end of row 5, "
                                                   "which is 5 pixels long.";
        QTest::newRow("indexes past the row's end")
            << HandMadeBmp(5, 5, 2, 1, QByteArray("\0\6\1\1\1\1\1\1\0\0", 10) + RingRuns.mid(4))
            << "the BMP image's run-length codes draw past the end of row 5";
        QTest::newRow("row ended early") << HandMadeBmp(5, 5, 2, 1, "\3\1" + RingRuns.mid(2))
                                         << "the BMP image's run-length codes give the pixel at column 4, row 5 no "
                                            "colour.";
        QTest::newRow("image ended early") << HandMadeBmp(5, 5, 2, 1, RingRuns.left(12) + QByteArray("\0\1", 2))
                                           << "give the pixel at column 1, row 3 no colour.";
        QTest::newRow("move right") << HandMadeBmp(5, 5, 2, 1, QByteArray("\2\1\0\2\3\0", 6) + RingRuns.mid(2))
                                    << "give the pixel at column 3, row 5 no colour.";
        QTest::newRow("move past the last row")
            << HandMadeBmp(5, 5, 2, 1, QByteArray("\0\2\0\6", 4)) << "give the pixel at column 1, row 5 no colour.";
        QTest::newRow("move past the last row, every pixel drawn")
            << HandMadeBmp(5, 5, 2, 1, RingRuns.left(30) + QByteArray("\0\2\0\1", 4))
            << "the BMP image's run-length codes move past its last row.";
        QTest::newRow("top-down run-length BMP") << Patched<qint32>(HandMadeBmp(5, 5, 2, 1, RingRuns), Height, -5)
                                                 << "the BMP image is stored top-down, which a run-length image "
                                                    "cannot be.";

        // Headers Qt cannot read, and gives no reason for.
        const QByteArray ring = HandMadeBmp(5, 5, 2, 0, RingPixels());
        QTest::newRow("header of 56 bytes") << Patched<quint32>(ring, HeaderSize, 56)
                                            << "the BMP image has a header of 56 bytes, not one of 12, 40, 64, 108 or "
                                               "124.";
        QTest::newRow("7 bits a pixel") << Patched<quint16>(ring, Bits, 7)
                                        << "the BMP image has 7 bits a pixel, not one of 1, 4, 8, 16, 24 or 32.";
        QTest::newRow("2 colour planes") << Patched<quint16>(ring, Planes, 2)
                                         << "the BMP image has 2 colour planes, not 1.";
        QTest::newRow("compression 4") << Patched<quint32>(ring, Compression, 4)
                                       << "the BMP image's compression is 4, not one of 0 (none), 1 or 2 "
                                          "(run-length) or 3 (bit fields).";
        QTest::newRow("4-bit run-length codes in 8 bits") << Patched<quint32>(ring, Compression, 2)
                                                          << "the BMP image's compression 2 does not go with 8 bits "
                                                             "a pixel.";
        QTest::newRow("width 0") << Patched<qint32>(ring, Width, 0)
                                 << "the BMP image's header gives it a size of 0 x 5 pixels.";
        QTest::newRow("smallest height") << Patched<qint32>(ring, Height, std::numeric_limits<qint32>::min())
                                         << "the BMP image's header gives it a size of 5 x -2147483648 pixels.";
        QTest::newRow("20000 x 20000") << Patched<qint32>(Patched<qint32>(ring, Width, 20000), Height, 20000)
                                       << "the BMP image is 20000 x 20000 pixels, more than the 16384 x 16384 an "
                                          "image may have.";
        QTest::newRow("300 colours") << Patched<quint32>(ring, UsedColours, 300)
                                     << "the BMP image's colour table has 300 entries, more than the 256 it may "
                                        "have.";
        QTest::newRow("header cut off") << ring.left(14 + 30) << "the BMP image is cut off inside its header.";
        QByteArray masks(12, '\0');
        qToLittleEndian<quint32>(0xFFFFFFFF, masks.data()); // red
        QTest::newRow("colour mask of all 32 bits")
            << Patched<quint16>(HandMadeBmp(5, 5, 0, 3, masks + QByteArray(5 * 12, '\x7f')), Bits, 16)
            << "the BMP image has a colour mask that takes all 32 bits of a pixel.";
    }

    void refusesBadImages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        ShapeReader reader;
        QVERIFY(!reader.ReadImage(bytes));
        QVERIFY2(reader.ErrorString().contains(error), qPrintable(reader.ErrorString()));
        QVERIFY2(!reader.ErrorString().contains("Unknown error"), qPrintable(reader.ErrorString()));
    }

    // Content is an image when it is one, whatever the file's name.
    void readTellsImagesFromText()
    {
        ShapeReader reader;
        for (const QByteArray& content :
             {Encoded(ImageOf(Ring), "PNG"), QByteArray("#####\n#...#\n#...#\n#...#\n#####\n")}) {
            const std::optional<CellShape> shape = reader.Read(content);
            QVERIFY2(shape, qPrintable(reader.ErrorString()));
            QCOMPARE(MaskRows(*shape), Ring);
        }
    }

    // The fuzzer's seeds, the edges of every format, each give a shape the grid
    // takes or a refusal with its reason. CI also runs them under valgrind,
    // which sees Qt's decoders leave pixels as the memory held them.
    void seedsReadOrAreRefusedWithAReason_data()
    {
        QTest::addColumn<QString>("path");
        const QDir seeds(QStringLiteral(LEXIGROVE_FUZZ_DIR "/corpus/fuzz_shape"));
        QVERIFY2(!seeds.isEmpty(), qPrintable(seeds.path()));
        for (const QString& name : seeds.entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << seeds.filePath(name);
    }

    void seedsReadOrAreRefusedWithAReason()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        ShapeReader reader;
        if (const std::optional<CellShape> shape = reader.Read(file.readAll())) {
            QVERIFY(shape->Width >= MinGridSize && shape->Width <= MaxGridSize);
            QVERIFY(shape->Height >= MinGridSize && shape->Height <= MaxGridSize);
            return;
        }
        const QString& why = reader.ErrorString();
        QVERIFY(!why.isEmpty());
        QVERIFY2(!why.contains(u'\n') && !why.contains("Unknown error"), qPrintable(why));
    }
};

QTEST_MAIN(TestShapeReader)
#include "tst_shapereader.moc"
