// TAdManager with our own ad library and a folder of house ads: pictures
// reach their spaces, rotate, and a click opens the ad's page.

#include "CTMgmt.h"
#include "CTUtils.h"
#include "TAdManager.h"
#include "TestBitmap.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace {

constexpr uint32_t AnHour = 3600 * 1000;

struct HouseAd {
    const char* Name;
    QSize Size;
    const char* Type;
    QRgb Colour;
    const char* Url;
};

const QRgb Red = qRgb(200, 0, 0);
const QRgb Green = qRgb(0, 160, 0);
const QRgb Blue = qRgb(0, 0, 200);
const QRgb Yellow = qRgb(230, 230, 0);
const QRgb Cyan = qRgb(0, 200, 200);
const QRgb Magenta = qRgb(200, 0, 200);
const QRgb Orange = qRgb(240, 140, 0);

const HouseAd Ads[] = {
    {"banner-a", QSize(468, 60), "1", Red, "https://example.org/banner-a"},
    {"banner-b", QSize(468, 60), "1", Green, "file:///etc/passwd"},
    {"box-a", QSize(55, 25), "10", Blue, "https://example.org/box-a"},
    {"box-b", QSize(55, 25), "10", Yellow, "https://example.org/box-b"},
    {"button-a", QSize(88, 31), "7", Cyan, "https://example.org/button-a"},
    {"button-b", QSize(88, 31), "7", Magenta, "/usr/bin/xterm"},
    {"button-c", QSize(88, 31), "7", Orange, "https://example.org/button-c"},
};

// A shown client area of the smallest window size with the ad manager on it.
struct Harness {
    QTemporaryDir Folder;
    QWidget Client;
    QStringList Messages;
    QList<QUrl> Opened;
    std::unique_ptr<TAdManager> Manager;

    void WriteAds()
    {
        for (const HouseAd& ad : Ads) {
            QFile picture(Folder.filePath(QString(ad.Name) + ".bmp"));
            QVERIFY(picture.open(QIODevice::WriteOnly));
            picture.write(TestBitmap::SolidFile(ad.Size, ad.Colour));
            QFile text(Folder.filePath(QString(ad.Name) + ".txt"));
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write(QByteArray("Type=") + ad.Type + "\r\nUrl=" + ad.Url + "\r\n");
        }
    }

    void Start(const QString& AdFolder)
    {
        CT_UtilSetAdFolder(AdFolder.toUtf8().constData());
        Client.resize(640, 452);
        Manager = std::make_unique<TAdManager>(
            &Client, "LEXGRV", "mopt72018", [this](TAdManager::MessageKind, const QString& Text) { Messages << Text; });
        Manager->SetAddressOpener([this](const QUrl& Address) { Opened << Address; });
        Manager->LayoutAds(640, 452);
        Client.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Client));
    }

    // The colour of every corner of the space when they agree, else 0.
    QRgb ColourOf(int Space) const
    {
        const QImage image = Manager->Space(Space)->grab().toImage();
        const QRgb colour = image.pixel(0, 0);
        const bool filled = image.pixel(image.width() - 1, 0) == colour && image.pixel(0, image.height() - 1) == colour
                            && image.pixel(image.width() - 1, image.height() - 1) == colour;
        return filled ? colour : 0;
    }

    QList<QRgb> Colours() const
    {
        QList<QRgb> colours;
        for (int space = 1; space <= TAdManager::SpaceCount; ++space)
            colours << ColourOf(space);
        return colours;
    }
};

} // namespace

class TestHouseAds : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        CT_UtilSetAdFolder(nullptr);
        CT_MgmtSetRotationPeriod(AnHour);
    }

    void everySpaceShowsItsPicture()
    {
        CT_MgmtSetRotationPeriod(AnHour);
        Harness harness;
        harness.WriteAds();
        harness.Start(harness.Folder.path());
        QVERIFY(harness.Manager->Active());
        QVERIFY(harness.Messages.isEmpty());
        // Spaces of one type start on different ads.
        QTRY_COMPARE(harness.Colours(), (QList<QRgb>{Red, Yellow, Blue, Magenta, Orange, Cyan, Magenta}));

        QTest::mouseClick(harness.Manager->Space(3), Qt::LeftButton);
        QCOMPARE(harness.Opened, QList<QUrl>{QUrl("https://example.org/box-a")});
        QTest::mouseClick(harness.Manager->Space(4), Qt::LeftButton);
        QTest::mouseClick(harness.Manager->Space(6), Qt::LeftButton);
        QCOMPARE(harness.Opened,
                 (QList<QUrl>{QUrl("https://example.org/box-a"), QUrl("https://example.org/button-a")}));
    }

    void picturesRotate()
    {
        CT_MgmtSetRotationPeriod(AnHour);
        Harness harness;
        harness.WriteAds();
        harness.Start(harness.Folder.path());
        QTRY_COMPARE(harness.ColourOf(1), Red);
        CT_MgmtSetRotationPeriod(0);
        QTRY_COMPARE(harness.ColourOf(1), Green);
        CT_MgmtSetRotationPeriod(AnHour);

        // The second banner leads to a file, which does not open.
        QTest::mouseClick(harness.Manager->Space(1), Qt::LeftButton);
        QCOMPARE(harness.ColourOf(1), Green);
        QVERIFY(harness.Opened.isEmpty());
    }

    void runsWithoutAds()
    {
        Harness harness;
        harness.Start(harness.Folder.filePath("Ads"));
        QVERIFY(harness.Manager->Active());
        QVERIFY(harness.Messages.isEmpty());
        QTest::qWait(150);
        const QRgb background = harness.Client.palette().color(QPalette::Window).rgb();
        QCOMPARE(harness.Colours(), QList<QRgb>(TAdManager::SpaceCount, background));
        QTest::mouseClick(harness.Manager->Space(1), Qt::LeftButton);
        QVERIFY(harness.Opened.isEmpty());
    }
};

QTEST_MAIN(TestHouseAds)
#include "tst_houseads.moc"
