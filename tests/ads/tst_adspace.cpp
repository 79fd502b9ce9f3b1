// The ad library through its C interface: starting, locations, delivery and
// rotation of house ads, click-through.

#include "CTError.h"
#include "CTMgmt.h"
#include "CTPush.h"
#include "CTUtils.h"
#include "TestBitmap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Calls the library's C functions directly, with no widgets and no timer: a test drives delivery
// itself by calling CT_MgmtProgress. Most tests write pictures and text files into a temporary
// folder, start the push system and then the management system, and create locations whose
// callbacks append to the global lists below. The checks read those lists together with the return
// values and error texts. Library state and lists are shared by the whole program, so cleanup has
// to reset both after every test.
const char* const Id = "LEXGRV";
const char* const Code = "mopt72018";
constexpr QSize Banner(468, 60);
constexpr QSize Box(55, 25);
constexpr QSize Button(88, 31);

// One call of the display callback, with its arguments as received. Size is what the library
// passed, not what the picture's header says.
struct Delivery {
    CT_ALHANDLE Location;
    uint32_t AdId;
    int32_t Kind;
    QSize Size;
    uint32_t Number;
    void* User;
    QRgb Colour; // of the picture's first colour-table entry
};

// What the display callback saw, and what it does besides recording.
QList<Delivery> Deliveries;
// Lets a test call back into the library while a delivery is still under way. Empty in tests that
// don't set it.
std::function<void()> AlsoOnDisplay;
// The ad ids passed to the click callback, in order of the clicks.
QList<uint32_t> ClickedAds;

// Reads the picture and keeps only its first colour, which is enough to tell the solid test
// pictures apart. An unreadable picture is recorded with colour 0, a value qRgb cannot give
// because it sets alpha to 255.
int32_t RecordDisplay(CT_ALHANDLE Location, uint32_t AdId, const CT_CONTENT* Source, int32_t Kind, int32_t Width,
                      int32_t Height, uint32_t Number, uint32_t, void* User)
{
    CT_BITMAPINFOHEADER* const picture = CT_UtilReadBMZ(Source);
    QRgb colour = 0;
    if (picture != nullptr) {
        // The colour table follows the header directly, so one header further on is its first
        // entry.
        const auto* table = reinterpret_cast<const CT_RGBQUAD*>(picture + 1);
        colour = qRgb(table->rgbRed, table->rgbGreen, table->rgbBlue);
        // The picture belongs to this callback once read and has to be given back through the
        // library's own function.
        CT_UtilFreeBMZ(picture);
    }
    Deliveries.append({Location, AdId, Kind, QSize(Width, Height), Number, User, colour});
    // Runs after the record is appended, so the delivery is on the list even if the hook destroys
    // the location.
    if (AlsoOnDisplay)
        AlsoOnDisplay();
    return CT_CALLBACK_DONE;
}

int32_t RecordClick(CT_ALHANDLE, uint32_t AdId, void*)
{
    ClickedAds.append(AdId);
    return CT_CALLBACK_DONE;
}

CT_ALCALLBACKS Callbacks(void* User = nullptr)
{
    // The braces set all fields to zero, so the reserved ones stay empty. Size and Mask have to
    // agree with the rest, as the library checks both.
    CT_ALCALLBACKS table{};
    table.Size = sizeof table;
    table.Mask = CT_CB_DISPLAY | CT_CB_CLICKTHROUGH;
    table.Display = RecordDisplay;
    table.DisplayUser = User;
    table.ClickThrough = RecordClick;
    table.ClickThroughUser = User;
    return table;
}

void WriteFile(const QString& Path, const QByteArray& Bytes)
{
    QFile file(Path);
    // On failure QVERIFY leaves only this helper, not the test that called it; the test is marked
    // as failed but runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Bytes);
}

// Picture and text file form one ad through their common name. A null Text leaves the text file
// out, whereas an empty one would still write a file.
void WriteAd(const QTemporaryDir& Folder, const QString& Name, const QByteArray& Picture, const QByteArray& Text)
{
    WriteFile(Folder.filePath(Name + ".bmp"), Picture);
    if (!Text.isNull())
        WriteFile(Folder.filePath(Name + ".txt"), Text);
}

// Starts both systems on the ads of Folder.
void Start(const QString& Folder)
{
    // Set before the systems start, and as UTF-8, so that folder names in any script can be
    // passed.
    CT_UtilSetAdFolder(Folder.toUtf8().constData());
    // The push system has to come first, since CT_MgmtInit answers CT_E_NOT_STARTED without it. A
    // failed check returns from this helper only.
    QCOMPARE(CT_PushInit(Id, Code, CT_INTERFACE_VERSION), CT_OK);
    QCOMPARE(CT_MgmtInit(Id, Code, CT_INTERFACE_VERSION), CT_OK);
}

// An active location of one type with the recording callbacks.
CT_ALHANDLE ActiveLocation(uint32_t Type, uint32_t Number, void* User = nullptr)
{
    // The library takes an array of types; the address of the parameter with a count of 1 serves
    // as an array of one.
    const CT_ALHANDLE handle = CT_MgmtCreateAL3(&Type, 1, true, CT_DELIVERY_CALLBACK, Number, 0);
    const CT_ALCALLBACKS table = Callbacks(User);
    if (handle == CT_INVALID_ALHANDLE || CT_MgmtSetALCallbacks(handle, &table) != CT_OK)
        return CT_INVALID_ALHANDLE;
    // Made active last, when the callbacks are in place, because an inactive location gets no
    // pictures.
    CT_MgmtSetALStatus(handle, CT_ALSTATUS_ACTIVE);
    return handle;
}

} // namespace

class TestAdSpace : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and every data row, also after a failure, so the
    // next one finds both systems stopped, no ad folder set and the lists empty.
    void cleanup()
    {
        CT_MgmtShutdown();
        CT_PushShutdown();
        CT_UtilSetAdFolder(nullptr);
        CT_MgmtSetRotationPeriod(6000);
        Deliveries.clear();
        ClickedAds.clear();
        // The function may hold references to local variables of the test that has just ended, so
        // it must not survive into the next one.
        AlsoOnDisplay = nullptr;
    }

    // Good values are an identifier of 6 characters and an access code of 4 small letters followed
    // by 5 digits. Each bad row breaks one rule: "LEX-RV" keeps the length but has a dash, and
    // "mop172018" has 9 characters but a digit in fourth place.
    void checksCredentials_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("result");
        QTest::newRow("good") << QByteArray(Id) << QByteArray(Code) << 1 << CT_OK;
        QTest::newRow("no identifier") << QByteArray() << QByteArray(Code) << 1 << CT_E_APPLICATION_ID;
        QTest::newRow("empty identifier") << QByteArray("") << QByteArray(Code) << 1 << CT_E_APPLICATION_ID;
        QTest::newRow("5-character identifier") << QByteArray("LEXGR") << QByteArray(Code) << 1 << CT_E_APPLICATION_ID;
        QTest::newRow("7-character identifier")
            << QByteArray("LEXGRV1") << QByteArray(Code) << 1 << CT_E_APPLICATION_ID;
        QTest::newRow("identifier with a dash") << QByteArray("LEX-RV") << QByteArray(Code) << 1 << CT_E_APPLICATION_ID;
        QTest::newRow("no access code") << QByteArray(Id) << QByteArray() << 1 << CT_E_ACCESS_CODE;
        QTest::newRow("8-character code") << QByteArray(Id) << QByteArray("mopt7201") << 1 << CT_E_ACCESS_CODE;
        QTest::newRow("10-character code") << QByteArray(Id) << QByteArray("mopt720189") << 1 << CT_E_ACCESS_CODE;
        QTest::newRow("capital in code") << QByteArray(Id) << QByteArray("Mopt72018") << 1 << CT_E_ACCESS_CODE;
        QTest::newRow("digit among the letters") << QByteArray(Id) << QByteArray("mop172018") << 1 << CT_E_ACCESS_CODE;
        QTest::newRow("letter among the digits") << QByteArray(Id) << QByteArray("moptx2018") << 1 << CT_E_ACCESS_CODE;
        QTest::newRow("other version") << QByteArray(Id) << QByteArray(Code) << 2 << CT_E_VERSION;
    }

    void checksCredentials()
    {
        QFETCH(QByteArray, id);
        QFETCH(QByteArray, code);
        QFETCH(int, version);
        QFETCH(int, result);
        CT_UtilSetAdFolder("/nonexistent");
        // constData of a null QByteArray points to an empty string, so null has to be passed on
        // explicitly to keep the rows for missing and empty values apart.
        QCOMPARE(
            CT_PushInit(id.isNull() ? nullptr : id.constData(), code.isNull() ? nullptr : code.constData(), version),
            result);
        if (result != CT_OK) {
            const QByteArray detail(CT_PushGetLibError());
            // The text starts with a colon and no number, as no location is involved; errors about
            // a location start with its number instead.
            QVERIFY(detail.startsWith(": "));
            // The detail tells what is wrong without repeating the credential.
            QVERIFY(code.isEmpty() || !detail.contains(code));
            // The push system must run before the management check below, or that would stop at
            // CT_E_NOT_STARTED. It also shows that a refused start can be followed by a good one.
            QCOMPARE(CT_PushInit(Id, Code, CT_INTERFACE_VERSION), CT_OK);
        }
        // Both systems must judge the same credentials alike.
        QCOMPARE(
            CT_MgmtInit(id.isNull() ? nullptr : id.constData(), code.isNull() ? nullptr : code.constData(), version),
            result);
    }

    void managementNeedsThePushSystem()
    {
        QCOMPARE(CT_MgmtInit(Id, Code, CT_INTERFACE_VERSION), CT_E_NOT_STARTED);
        const uint32_t type = CT_ALTYPE_BANNER;
        QCOMPARE(CT_MgmtCreateAL3(&type, 1, true, CT_DELIVERY_CALLBACK, 3, 0), CT_INVALID_ALHANDLE);
        // The 3 in front is the location number passed to the creation call above, not an error
        // code.
        QCOMPARE(QByteArray(CT_MgmtGetLibError()), QByteArray("3: the management system is not started"));
        Start("/nonexistent");
        // A second start is refused even with the same good credentials.
        QCOMPARE(CT_PushInit(Id, Code, CT_INTERFACE_VERSION), CT_E_ALREADY_STARTED);
        QCOMPARE(CT_MgmtInit(Id, Code, CT_INTERFACE_VERSION), CT_E_ALREADY_STARTED);
    }

    // Each row spoils one argument and keeps the others valid. The expected texts start with 4,
    // the location number used by the test.
    void refusesBadLocation_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<uint>("typeCount");
        QTest::addColumn<uint>("delivery");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QByteArray>("detail");
        QTest::newRow("unknown type") << 12u << 1u << 2u << 0u << QByteArray("4: unknown location type 12");
        QTest::newRow("no types") << 1u << 0u << 2u << 0u << QByteArray("4: give 1 to 16 location types");
        QTest::newRow("other delivery") << 1u << 1u << 1u << 0u << QByteArray("4: delivery 1 is not offered");
        QTest::newRow("flags") << 1u << 1u << 2u << 8u << QByteArray("4: the flags must be 0");
    }

    void refusesBadLocation()
    {
        QFETCH(uint, type);
        QFETCH(uint, typeCount);
        QFETCH(uint, delivery);
        QFETCH(uint, flags);
        QFETCH(QByteArray, detail);
        Start("/nonexistent");
        // Holds one type, which is enough because the rows ask for a count of 0 or 1.
        const uint32_t types[] = {type};
        QCOMPARE(CT_MgmtCreateAL3(types, typeCount, true, delivery, 4, flags), CT_INVALID_ALHANDLE);
        // Only the start of the text is compared; the second argument prints the whole of it if
        // the check fails.
        QVERIFY2(QByteArray(CT_MgmtGetLibError()).startsWith(detail), CT_MgmtGetLibError());
        QCOMPARE(CT_MgmtCreateAL3(nullptr, 1, true, CT_DELIVERY_CALLBACK, 4, 0), CT_INVALID_ALHANDLE);
    }

    void refusesBadHandle_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("zero") << 0;
        QTest::newRow("the invalid handle") << 1;
        QTest::newRow("never given out") << 2;
        QTest::newRow("destroyed") << 3;
    }

    void refusesBadHandle()
    {
        QFETCH(int, kind);
        Start("/nonexistent");
        const CT_ALHANDLE live = ActiveLocation(CT_ALTYPE_BOX, 0);
        // Indexed by the kind column. Two locations are created in every row, but only the last
        // row destroys the second, so that its handle was valid once.
        const CT_ALHANDLE handles[] = {0, CT_INVALID_ALHANDLE, live + 1000, ActiveLocation(CT_ALTYPE_BOX, 1)};
        const CT_ALHANDLE handle = handles[kind];
        if (kind == 3)
            QCOMPARE(CT_MgmtDestroyAL(handle), CT_OK);

        const CT_ALCALLBACKS table = Callbacks();
        QCOMPARE(CT_MgmtSetALCallbacks(handle, &table), CT_E_BAD_HANDLE);
        // This function has no error code to return, so a bad handle gives status 0.
        QCOMPARE(CT_MgmtGetALStatus(handle), 0u);
        QCOMPARE(CT_MgmtSetALStatus(handle, CT_ALSTATUS_ACTIVE), CT_E_BAD_HANDLE);
        QCOMPARE(CT_MgmtALDisplayResult(handle, CT_DISPLAY_SHOWN), CT_E_BAD_HANDLE);
        QCOMPARE(CT_MgmtALClick(handle), CT_E_BAD_HANDLE);
        // In the last row this is the second destruction of the same location, which must be
        // refused like any other bad handle.
        QCOMPARE(CT_MgmtDestroyAL(handle), CT_E_BAD_HANDLE);
        // None of the refused calls may have changed the other location.
        QCOMPARE(CT_MgmtGetALStatus(live), CT_ALSTATUS_ACTIVE);
    }

    // The mask decides which callbacks are required: 17 is 16 + 1 and needs both, while 1 needs
    // only the display callback. 19 adds the bit 2, which is reserved.
    void refusesBadCallbackTable_data()
    {
        QTest::addColumn<uint>("size");
        QTest::addColumn<uint>("mask");
        QTest::addColumn<bool>("withDisplay");
        QTest::addColumn<bool>("withClickThrough");
        QTest::addColumn<int>("result");
        const uint size = sizeof(CT_ALCALLBACKS);
        QTest::newRow("good") << size << 17u << true << true << CT_OK;
        QTest::newRow("display only") << size << 1u << true << false << CT_OK;
        QTest::newRow("32-bit size") << 56u << 17u << true << true << CT_E_CALLBACKS;
        QTest::newRow("reserved bit") << size << 19u << true << true << CT_E_CALLBACKS;
        QTest::newRow("display bit without callback") << size << 17u << false << true << CT_E_CALLBACKS;
        QTest::newRow("click-through bit without callback") << size << 17u << true << false << CT_E_CALLBACKS;
    }

    void refusesBadCallbackTable()
    {
        QFETCH(uint, size);
        QFETCH(uint, mask);
        QFETCH(bool, withDisplay);
        QFETCH(bool, withClickThrough);
        QFETCH(int, result);
        Start("/nonexistent");
        const uint32_t type = CT_ALTYPE_BUTTON;
        const CT_ALHANDLE handle = CT_MgmtCreateAL3(&type, 1, true, CT_DELIVERY_CALLBACK, 1, 0);
        CT_ALCALLBACKS table = Callbacks();
        // Starts from a valid table and overwrites only the fields of the row, so a refusal can be
        // traced to them.
        table.Size = size;
        table.Mask = mask;
        if (!withDisplay)
            table.Display = nullptr;
        if (!withClickThrough)
            table.ClickThrough = nullptr;
        QCOMPARE(CT_MgmtSetALCallbacks(handle, &table), result);
        QCOMPARE(CT_MgmtSetALCallbacks(handle, nullptr), CT_E_CALLBACKS);
    }

    void deliversAndRotatesHouseAds()
    {
        QTemporaryDir folder;
        const QRgb red = qRgb(200, 0, 0);
        const QRgb green = qRgb(0, 200, 0);
        WriteAd(folder, "banner-a", TestBitmap::SolidFile(Banner, red), "Type=1\r\nUrl=https://example.org/a\r\n");
        // Unlike the first ad, this one has small letters in a key, blanks around the names and
        // values, and plain line feeds; both forms must be read.
        WriteAd(folder, "banner-b", TestBitmap::SolidFile(Banner, green), " type = 1\nURL = https://example.org/b\n");
        // Not usable, so never delivered: a damaged picture, a picture of
        // the wrong size, one without its text file, one of an unknown type.
        WriteAd(folder, "banner-c", TestBitmap::SolidFile(Banner, 1).left(500), "Type=1\n");
        // A picture of 55 by 25 under type 1, whose size is 468 by 60.
        WriteAd(folder, "banner-d", TestBitmap::SolidFile(Box, 2), "Type=1\n");
        WriteAd(folder, "banner-e", TestBitmap::SolidFile(Banner, 3), QByteArray());
        WriteAd(folder, "banner-f", TestBitmap::SolidFile(Banner, 4), "Type=12\n");
        // Usable, but of type 10, so it must not turn up in the banner location.
        WriteAd(folder, "box", TestBitmap::SolidFile(Box, 5), "Type=10\n");
        Start(folder.path());

        const uint32_t type = CT_ALTYPE_BANNER;
        const CT_ALHANDLE banner = CT_MgmtCreateAL3(&type, 1, true, CT_DELIVERY_CALLBACK, 0, 0);
        // Only its address matters: the callback has to receive the same pointer that was
        // registered.
        int user = 0;
        const CT_ALCALLBACKS table = Callbacks(&user);
        QCOMPARE(CT_MgmtSetALCallbacks(banner, &table), CT_OK);
        CT_MgmtProgress();
        QVERIFY2(Deliveries.isEmpty(), "an inactive location gets no picture");

        CT_MgmtSetALStatus(banner, CT_ALSTATUS_ACTIVE);
        CT_MgmtProgress();
        QCOMPARE(Deliveries.size(), 1);
        const Delivery first = Deliveries.first();
        QCOMPARE(first.Location, banner);
        QCOMPARE(first.Kind, CT_CONTENT_PICTURE);
        QCOMPARE(first.Size, Banner);
        // Deliveries are numbered from 1; the fourth one below has number 4.
        QCOMPARE(first.Number, 1u);
        QCOMPARE(first.User, &user);
        QCOMPARE(first.Colour, red);
        // The rotation period is not over yet, so this call delivers nothing new.
        CT_MgmtProgress();
        QCOMPARE(Deliveries.size(), 1);

        // With a period of 0 every call of CT_MgmtProgress rotates. Three more calls make 4
        // deliveries: red, green, red, green, as only two banners are usable.
        CT_MgmtSetRotationPeriod(0);
        for (int i = 0; i < 3; ++i)
            CT_MgmtProgress();
        QCOMPARE(Deliveries.size(), 4);
        QCOMPARE(Deliveries[1].Colour, green);
        QCOMPARE(Deliveries[2].Colour, red);
        QCOMPARE(Deliveries[3].Colour, green);
        QCOMPARE(Deliveries[3].Number, 4u);

        QCOMPARE(CT_MgmtALClick(banner), CT_OK);
        // The click counts for the ad shown last, which is the green one, banner-b.
        QCOMPARE(ClickedAds, QList<uint32_t>{Deliveries.last().AdId});
        QCOMPARE(QByteArray(CT_MgmtGetAdClickThroughURL(ClickedAds.first())), QByteArray("https://example.org/b"));
        // The address of an ad can still be asked for after another has taken its place.
        QCOMPARE(CT_MgmtGetAdClickThroughURL(first.AdId), "https://example.org/a");
        // Ids that belong to no ad give a null pointer.
        QVERIFY(!CT_MgmtGetAdClickThroughURL(0));
        QVERIFY(!CT_MgmtGetAdClickThroughURL(1000));
    }

    // A location starts at the ad given by its number modulo the number of ads. With 3 ads,
    // numbers 1, 2, 3 and 4 start at ads 1, 2, 0 and 1, counted from 0, so neighbouring buttons
    // differ.
    void locationsOfOneTypeShowDifferentAds()
    {
        QTemporaryDir folder;
        const QList<QRgb> colours = {qRgb(1, 0, 0), qRgb(2, 0, 0), qRgb(3, 0, 0)};
        for (int i = 0; i < colours.size(); ++i)
            WriteAd(folder, QString("button-%1").arg(i), TestBitmap::SolidFile(Button, colours[i]), "Type=7\n");
        Start(folder.path());
        for (uint32_t number = 1; number <= 4; ++number)
            ActiveLocation(CT_ALTYPE_BUTTON, number);
        CT_MgmtProgress();
        QCOMPARE(Deliveries.size(), 4);
        QCOMPARE(Deliveries[0].Colour, colours[1]);
        QCOMPARE(Deliveries[1].Colour, colours[2]);
        QCOMPARE(Deliveries[2].Colour, colours[0]);
        QCOMPARE(Deliveries[3].Colour, colours[1]);
    }

    void singlePictureNotShownIsOfferedAgain()
    {
        QTemporaryDir folder;
        WriteAd(folder, "box", TestBitmap::SolidFile(Box, 7), "Type=10\n");
        Start(folder.path());
        CT_MgmtSetRotationPeriod(0);
        const CT_ALHANDLE box = ActiveLocation(CT_ALTYPE_BOX, 5);
        // The second call delivers nothing, although the period is 0: with a single ad there is
        // nothing to rotate to, and no failure has been reported.
        CT_MgmtProgress();
        CT_MgmtProgress();
        QCOMPARE(Deliveries.size(), 1);
        // Reporting the picture as not shown makes the next call offer it again; reporting it as
        // shown ends the offers.
        QCOMPARE(CT_MgmtALDisplayResult(box, CT_DISPLAY_NOT_SHOWN), CT_OK);
        CT_MgmtProgress();
        QCOMPARE(Deliveries.size(), 2);
        QCOMPARE(CT_MgmtALDisplayResult(box, CT_DISPLAY_SHOWN), CT_OK);
        CT_MgmtProgress();
        QCOMPARE(Deliveries.size(), 2);
        // 2 is not among the accepted display results, so it is refused although the handle is
        // good.
        QCOMPARE(CT_MgmtALDisplayResult(box, 2), CT_E_ARGUMENT);
    }

    // A missing folder is no error: both systems start and a location can be created and made
    // active, but there is nothing to deliver.
    void withoutAdFolderNothingIsDelivered()
    {
        Start("/nonexistent/Ads");
        const CT_ALHANDLE banner = ActiveLocation(CT_ALTYPE_BANNER, 0);
        QVERIFY(banner != CT_INVALID_ALHANDLE);
        CT_MgmtSetRotationPeriod(0);
        CT_MgmtProgress();
        CT_MgmtProgress();
        QVERIFY(Deliveries.isEmpty());
        // The click is accepted, but without an ad on show the click callback is not called.
        QCOMPARE(CT_MgmtALClick(banner), CT_OK);
        QVERIFY(ClickedAds.isEmpty());
    }

    // The folder's name reaches the library whole, whatever its letters: on
    // Windows, names outside the system's code page are common.
    void readsAdsFromAFolderOfAnyName()
    {
        QTemporaryDir scratch;
        const QString folder = scratch.filePath(QStringLiteral("Annonces élève 広告"));
        // The folder has to exist before the files are written, as QFile does not create
        // directories.
        QVERIFY(QDir().mkpath(folder));
        WriteFile(folder + "/banner.bmp", TestBitmap::SolidFile(Banner, qRgb(0, 0, 200)));
        WriteFile(folder + "/banner.txt", "Type=1\n");
        Start(folder);
        QVERIFY(ActiveLocation(CT_ALTYPE_BANNER, 0) != CT_INVALID_ALHANDLE);
        CT_MgmtProgress();
        QCOMPARE(Deliveries.size(), 1);
        QCOMPARE(Deliveries.first().Colour, qRgb(0, 0, 200));
    }

    void shipsUsableHouseAdsBesideTheProgram()
    {
        // The house ads are copied into "Ads" beside the built programs, this test among them.
        const QStringList files = QDir(QCoreApplication::applicationDirPath() + "/Ads").entryList({"*.bmp"});
        // Without this check an empty folder would pass, since 0 ads would equal 0 files.
        QVERIFY(!files.isEmpty());
        // Start is not used here because it would set an ad folder. With none set, the library has
        // to find the one beside the program by itself.
        QCOMPARE(CT_PushInit(Id, Code, CT_INTERFACE_VERSION), CT_OK);
        QCOMPARE(CT_MgmtInit(Id, Code, CT_INTERFACE_VERSION), CT_OK);
        for (const uint32_t type : {CT_ALTYPE_BANNER, CT_ALTYPE_BOX, CT_ALTYPE_BUTTON})
            ActiveLocation(type, 0);
        CT_MgmtSetRotationPeriod(0);
        // Rotation repeats ads, so ids are collected in a set that counts each ad once.
        QSet<uint32_t> ads;
        // No type can have more ads than there are files, so this many rounds takes each location
        // through all of its own.
        for (qsizetype i = 0; i < files.size(); ++i)
            CT_MgmtProgress();
        for (const Delivery& delivery : Deliveries) {
            // 0 would mean that the callback could not read the picture.
            QVERIFY(delivery.Colour != 0);
            QVERIFY(QByteArray(CT_MgmtGetAdClickThroughURL(delivery.AdId)).startsWith("https://"));
            ads.insert(delivery.AdId);
        }
        // Fewer ids than pictures would mean that a shipped ad is unusable, for example because
        // its text file is missing.
        QCOMPARE(ads.size(), files.size());
    }

    // The first delivery destroys both the location being served and the one still waiting, so the
    // library must cope with its locations vanishing in the middle of CT_MgmtProgress.
    void displayCallbackMayDestroyLocations()
    {
        QTemporaryDir folder;
        WriteAd(folder, "box", TestBitmap::SolidFile(Box, 7), "Type=10\n");
        Start(folder.path());
        const CT_ALHANDLE first = ActiveLocation(CT_ALTYPE_BOX, 5);
        const CT_ALHANDLE second = ActiveLocation(CT_ALTYPE_BOX, 6);
        AlsoOnDisplay = [&] {
            CT_MgmtDestroyAL(first);
            CT_MgmtDestroyAL(second);
        };
        CT_MgmtProgress();
        // One delivery only: the second location was active at the start of the call but is gone
        // before its turn.
        QCOMPARE(Deliveries.size(), 1);
        QCOMPARE(CT_MgmtGetALStatus(second), 0u);
    }
};

// Provides a QCoreApplication, which applicationDirPath needs, but no GUI, so the test runs
// without a display.
QTEST_GUILESS_MAIN(TestAdSpace)
#include "tst_adspace.moc"
