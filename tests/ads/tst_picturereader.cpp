// The ad library's picture reader, CT_UtilReadBMZ: what it makes of good
// files, and that it refuses damaged ones without reading outside them.

#include "CTUtils.h"
#include "TestBitmap.h"

#include <QTest>

#include <memory>

namespace {

struct FreePicture {
    void operator()(CT_BITMAPINFOHEADER* Picture) const { CT_UtilFreeBMZ(Picture); }
};
using Picture = std::unique_ptr<CT_BITMAPINFOHEADER, FreePicture>;

// The file is copied into a buffer of exactly its size, so that a read past
// its end is caught by the address sanitizer.
Picture Read(const QByteArray& File)
{
    const auto buffer = std::make_unique<unsigned char[]>(size_t(File.size()));
    std::memcpy(buffer.get(), File.constData(), size_t(File.size()));
    const CT_CONTENT source{buffer.get(), size_t(File.size())};
    return Picture(CT_UtilReadBMZ(&source));
}

QList<QRgb> Grey256()
{
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table.append(qRgb(i, i, 255 - i));
    return table;
}

void Patch32(QByteArray& File, int Offset, uint32_t Value)
{
    for (int i = 0; i < 4; ++i)
        File[Offset + i] = char((Value >> (8 * i)) & 0xFF);
}

} // namespace

class TestPictureReader : public QObject
{
    Q_OBJECT

private slots:
    void readsGoodFile_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("topDown");
        QTest::addColumn<uint>("infoHeaderSize");
        QTest::addColumn<bool>("fullTable");
        QTest::newRow("bottom-up, padded rows") << 5 << 3 << false << 40u << false;
        QTest::newRow("top-down") << 6 << 4 << true << 40u << false;
        QTest::newRow("version 5 header") << 4 << 2 << false << 124u << false;
        QTest::newRow("colour count 0 means 256") << 3 << 2 << false << 40u << true;
    }

    void readsGoodFile()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, topDown);
        QFETCH(uint, infoHeaderSize);
        QFETCH(bool, fullTable);
        TestBitmap::FileLayout layout{width, height};
        layout.TopDown = topDown;
        layout.InfoHeaderSize = infoHeaderSize;
        if (fullTable) {
            layout.Table = Grey256();
            layout.ZeroColourCount = true;
        }

        const Picture picture = Read(TestBitmap::File(layout));
        QVERIFY(picture);
        QCOMPARE(picture->biSize, 40u);
        QCOMPARE(picture->biWidth, width);
        QCOMPARE(picture->biHeight, height);
        QCOMPARE(picture->biPlanes, 1);
        QCOMPARE(picture->biBitCount, 8);
        QCOMPARE(picture->biCompression, 0u);
        QCOMPARE(picture->biClrUsed, uint32_t(layout.Table.size()));
        const int stride = TestBitmap::Stride(width);
        QCOMPARE(picture->biSizeImage, uint32_t(stride * height));

        const auto* table = reinterpret_cast<const CT_RGBQUAD*>(picture.get() + 1);
        for (int i = 0; i < layout.Table.size(); ++i) {
            QCOMPARE(qRgb(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue), layout.Table[i]);
            QCOMPARE(table[i].rgbReserved, 0);
        }
        const auto* rows = reinterpret_cast<const unsigned char*>(table + layout.Table.size());
        for (int row = 0; row < height; ++row) {
            const unsigned char* line = rows + row * stride;
            for (int x = 0; x < width; ++x)
                QCOMPARE(int(line[x]), TestBitmap::PixelIndex(layout, x, height - 1 - row));
            for (int x = width; x < stride; ++x)
                QCOMPARE(int(line[x]), 0);
        }
    }

    void refusesEveryTruncation()
    {
        const QByteArray file = TestBitmap::File({});
        for (int size = 0; size < file.size(); ++size)
            QVERIFY2(!Read(file.left(size)), qPrintable(QString::number(size)));
    }

    void refusesDamagedField_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<uint>("value");
        // Offsets into the file: 0 signature, 10 pixel offset, 14 info header
        // size, 18 width, 22 height, 26 planes and bit count, 30 compression,
        // 46 used colours, 66 the first pixel (after a table of 3 entries).
        QTest::newRow("signature") << 0 << uint('X' | 'M' << 8 | 3 << 16);
        QTest::newRow("core header") << 14 << 12u;
        QTest::newRow("unknown header size") << 14 << 41u;
        QTest::newRow("zero width") << 18 << 0u;
        QTest::newRow("negative width") << 18 << uint(-5);
        QTest::newRow("huge width") << 18 << 0x7FFFFFFFu;
        QTest::newRow("zero height") << 22 << 0u;
        QTest::newRow("most negative height") << 22 << 0x80000000u;
        QTest::newRow("height beyond the data") << 22 << 4u;
        QTest::newRow("two planes") << 26 << uint(2 | 8 << 16);
        QTest::newRow("24 bits") << 26 << uint(1 | 24 << 16);
        QTest::newRow("4 bits") << 26 << uint(1 | 4 << 16);
        QTest::newRow("run-length compressed") << 30 << 1u;
        QTest::newRow("257 colours") << 46 << 257u;
        QTest::newRow("table overlaps the pixels") << 46 << 4u;
        QTest::newRow("colour count 0 without a full table") << 46 << 0u;
        QTest::newRow("pixels inside the table") << 10 << 60u;
        QTest::newRow("pixels beyond the file") << 10 << 0xFFFFFFFFu;
        QTest::newRow("index beyond the table") << 66 << 3u;
    }

    void refusesDamagedField()
    {
        QFETCH(int, offset);
        QFETCH(uint, value);
        QByteArray file = TestBitmap::File({});
        QVERIFY(Read(file));
        Patch32(file, offset, value);
        QVERIFY(!Read(file));
    }

    void refusesMissingSource()
    {
        QVERIFY(!CT_UtilReadBMZ(nullptr));
        const CT_CONTENT noData{nullptr, 100};
        QVERIFY(!CT_UtilReadBMZ(&noData));
    }
};

QTEST_APPLESS_MAIN(TestPictureReader)
#include "tst_picturereader.moc"
