// TAdManager against a scripted ad library: start-up and its failures, the
// locations and their callbacks, painting, clicks, layout and shutdown.

#include "CTError.h"
#include "FakeAdLibrary.h"
#include "TAdManager.h"
#include "TestBitmap.h"

#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace {

// Runs the ad manager on a fake library that records calls as text and fails where a test tells it
// to. Harness owns the fake's state, the client widget and the manager; Start builds the manager,
// whose library start-up happens in that step, and messages and opened addresses land in the
// harness's lists. State that affects start-up has to be set before Start, while pictures and
// results can change afterwards. The tests then deliver pictures or click spaces and compare the
// recorded calls, mostly in exact order. The library knows a location by number and the manager by
// space, so the tests convert between them.
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

// The type and number of the location of spaces 1 to 7.
const QStringList Registrations = {"type 1", "type 10", "type 10", "type 7", "type 7", "type 7", "type 7"};
// Indexed by space minus 1. Space 2 is location number 5 and space 3 is number 6, so a test that
// delivers to location 5 looks at space 2. Spaces 4 to 7 have numbers 1 to 4.
const uint32_t Numbers[] = {0, 5, 6, 1, 2, 3, 4};

// Space counts from 1; anything outside 1 to 7 would read past the array. Space 4, for example,
// has number 1 and so handle 11.
QString Handle(int Space)
{
    return QString::number(FakeAdLibrary::HandleOf(Numbers[Space - 1]));
}

// A client area with the ad manager on it, and what the manager showed and opened.
struct Harness {
    // Members are destroyed in reverse order, so the manager goes first, while the library state
    // it calls into, its client widget and the lists its callbacks write to still exist. Keep
    // Manager last.
    FakeAdLibrary::State Library;
    QWidget Client;
    QStringList Messages;
    QList<QUrl> Opened;
    std::unique_ptr<TAdManager> Manager;

    void Start()
    {
        Client.resize(632, 452);
        Manager = std::make_unique<TAdManager>(
            &Client, "LEXGRV", "mopt72018",
            [this](TAdManager::MessageKind Kind, const QString& Text) {
                // Indexed by the value of MessageKind, so the order here has to follow that
                // enumeration.
                static const char* const kinds[] = {"Error", "Warning", "Information"};
                // The two-argument form of arg fills both places in one pass, so a percent sign in
                // Text is not taken for a placeholder.
                Messages << QString("%1: %2").arg(kinds[int(Kind)], Text);
            },
            std::make_unique<FakeAdLibrary>(Library));
        // Addresses are collected instead of being opened on the machine that runs the tests.
        Manager->SetAddressOpener([this](const QUrl& Address) { Opened << Address; });
    }

    void ClickAllSpaces()
    {
        for (int space = 1; space <= TAdManager::SpaceCount; ++space)
            QTest::mouseClick(Manager->Space(space), Qt::LeftButton);
    }

    // Renders the space off-screen, so the client need not be shown. The point (2, 2) lies within
    // the pictures the tests deliver, the smallest of which is 55 by 25.
    QRgb PixelOf(int Space) { return Manager->Space(Space)->grab().toImage().pixel(2, 2); }
};

} // namespace

class TestAdManager : public QObject
{
    Q_OBJECT

private slots:
    // The call lists are complete. If the push system fails, the management system is not tried
    // and the error text comes from the push side. If management fails, the push system has
    // already started, and the list still ends with the two error queries.
    void failedStartLeavesTheLibraryAlone_data()
    {
        QTest::addColumn<int>("pushResult");
        QTest::addColumn<int>("managementResult");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("push system") << 4 << 0 << "Error: Ad Push system init error: push error 4 (push detail)"
                                     << QStringList{"PushInit LEXGRV mopt72018 1", "PushGetErrorString 4",
                                                    "PushGetLibError"};
        QTest::newRow("management system")
            << 0 << 3 << "Error: Ad Management system init error: management error 3 (management detail)"
            << QStringList{"PushInit LEXGRV mopt72018 1", "MgmtInit LEXGRV mopt72018 1", "MgmtGetErrorString 3",
                           "MgmtGetLibError"};
    }

    void failedStartLeavesTheLibraryAlone()
    {
        QFETCH(int, pushResult);
        QFETCH(int, managementResult);
        QFETCH(QString, message);
        QFETCH(QStringList, calls);
        Harness harness;
        harness.Library.PushInitResult = pushResult;
        harness.Library.MgmtInitResult = managementResult;
        harness.Start();
        QVERIFY(!harness.Manager->Active());
        QCOMPARE(harness.Messages, QStringList{message});
        QCOMPARE(harness.Library.Calls, calls);

        // No timer, no clicks passed on, nothing shut down.
        QTest::qWait(120);
        harness.ClickAllSpaces();
        // Destroying the manager before the last comparison makes any shutdown call show up in the
        // list.
        harness.Manager.reset();
        QCOMPARE(harness.Library.Calls, calls);
    }

    void registersEveryLocation()
    {
        Harness harness;
        harness.Start();
        QVERIFY(harness.Manager->Active());
        QVERIFY(harness.Messages.isEmpty());

        // Two start calls and then four calls for each of 7 spaces, 30 in all. Callbacks are set
        // before the location is made active. No MgmtProgress can be among them yet, because no
        // event loop has run since Start.
        QStringList expected = {"PushInit LEXGRV mopt72018 1", "MgmtInit LEXGRV mopt72018 1"};
        for (int space = 1; space <= 7; ++space) {
            expected << QString("MgmtCreateAL3 %1 count 1 rotate 1 delivery 2 number %2 flags 0")
                            .arg(Registrations[space - 1])
                            .arg(Numbers[space - 1])
                     << "MgmtSetALCallbacks " + Handle(space) << "MgmtGetALStatus " + Handle(space)
                     << "MgmtSetALStatus " + Handle(space) + " 1";
        }
        QCOMPARE(harness.Library.Calls, expected);

        // Each location needs its own user pointer, as that is what tells the callbacks which
        // record they are called for. The display and click-through callbacks of one location
        // share it.
        QList<void*> users;
        for (const CT_ALCALLBACKS& table : harness.Library.Tables) {
            QCOMPARE(table.Size, uint32_t(sizeof(CT_ALCALLBACKS)));
            // 17 is 1 for the display callback plus 16 for the click-through callback.
            QCOMPARE(table.Mask, 17u);
            QVERIFY(table.Display && table.ClickThrough);
            QCOMPARE(table.ClickThroughUser, table.DisplayUser);
            QVERIFY(!table.Reserved1 && !table.Reserved2 && !table.Reserved3 && !table.Reserved5);
            QVERIFY(!users.contains(table.DisplayUser));
            users << table.DisplayUser;
        }
        QCOMPARE(users.size(), 7);

        // Runs the event loop until the manager's timer has fired at least once.
        QTRY_VERIFY(harness.Library.Calls.contains("MgmtProgress"));
        harness.Library.Calls.clear();
        harness.Manager.reset();
        expected.clear();
        // Each location is switched off before it is destroyed, and the systems are shut down in
        // the reverse of their starting order, management before push.
        for (int space = 1; space <= 7; ++space)
            expected << "MgmtGetALStatus " + Handle(space) << "MgmtSetALStatus " + Handle(space) + " 0"
                     << "MgmtDestroyAL " + Handle(space);
        expected << "MgmtShutdown"
                 << "PushShutdown";
        // The pattern drops the MgmtProgress calls, whose number depends on timing, and keeps the
        // rest in order.
        QCOMPARE(harness.Library.Calls.filter(QRegularExpression("^(?!MgmtProgress)")), expected);
    }

    void locationFailureStopsTheRest_data()
    {
        // The two failure columns hold location numbers, with -1 for no such failure, whereas
        // lastTried is a space. Number 5 is therefore paired with space 2, and number 1 with space
        // 4.
        QTest::addColumn<int>("creationFailsFor");
        QTest::addColumn<int>("callbacksFailFor");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("lastTried");
        QTest::addColumn<QStringList>("failureCalls");
        QTest::newRow("space 2 not created")
            << 5 << -1
            << QStringList{"Warning: Cannot create ad location  (management detail)",
                           "Error: Unable to initialize advertising banner space, Advertising Space Creation Error"}
            << 2
            << QStringList{"MgmtCreateAL3 type 10 count 1 rotate 1 delivery 2 number 5 flags 0", "MgmtGetLibError"};
        // Here the location already exists when its callbacks are refused, so it is destroyed at
        // once, before the error texts are fetched.
        QTest::newRow("callbacks of space 4 refused")
            << -1 << 1
            << QStringList{"Information: Cannot set ad location callbacks: management error 9 (management detail)",
                           "Error: Unable to initialize first specialized adverting space, Advertising Space "
                           "Creation Error"}
            << 4
            << QStringList{"MgmtCreateAL3 type 7 count 1 rotate 1 delivery 2 number 1 flags 0", "MgmtSetALCallbacks 11",
                           "MgmtDestroyAL 11", "MgmtGetErrorString 9", "MgmtGetLibError"};
    }

    void locationFailureStopsTheRest()
    {
        QFETCH(int, creationFailsFor);
        QFETCH(int, callbacksFailFor);
        QFETCH(QStringList, messages);
        QFETCH(int, lastTried);
        QFETCH(QStringList, failureCalls);
        Harness harness;
        // With -1 the fake keeps the value it starts with, so one data table serves both kinds of
        // failure.
        if (creationFailsFor >= 0)
            harness.Library.CreationFailsFor = creationFailsFor;
        if (callbacksFailFor >= 0)
            harness.Library.CallbacksFailFor = callbacksFailFor;
        harness.Start();
        // A failed location leaves the manager active; only a failed system start makes it
        // inactive.
        QVERIFY(harness.Manager->Active());
        QCOMPARE(harness.Messages, messages);
        // One creation call for each space up to the failed one shows that the later spaces were
        // not tried.
        QCOMPARE(harness.Library.Calls.filter("MgmtCreateAL3").size(), lastTried);
        QCOMPARE(harness.Library.CallsFrom(failureCalls.first()), failureCalls);

        // The spaces before the failure work; the failed one and those never
        // tried pass no click on.
        harness.Library.ClickThroughUrl = "https://example.org/";
        harness.ClickAllSpaces();
        QStringList clicks;
        // With lastTried 4, clicks on spaces 1 to 3 reach the library and open one address each;
        // clicks on 4 to 7 reach nothing.
        for (int space = 1; space < lastTried; ++space)
            clicks << "MgmtALClick " + Handle(space);
        QCOMPARE(harness.Library.Calls.filter("MgmtALClick"), clicks);
        QCOMPARE(harness.Opened.size(), lastTried - 1);

        // Shutdown hands every record's handle on as it is.
        harness.Library.Calls.clear();
        harness.Manager.reset();
        // Three cases by space. With lastTried 4, spaces 1 to 3 give their own handles, space 4
        // gives CT_INVALID_ALHANDLE, and spaces 5 to 7 give the 0 of a record that was never
        // filled.
        QStringList destroyed;
        for (int space = 1; space <= 7; ++space)
            destroyed << "MgmtDestroyAL "
                             + (space < lastTried    ? Handle(space)
                                : space == lastTried ? QString::number(CT_INVALID_ALHANDLE)
                                                     : "0");
        QCOMPARE(harness.Library.Calls.filter("MgmtDestroyAL"), destroyed);
        QCOMPARE(harness.Library.Calls.mid(harness.Library.Calls.size() - 2),
                 (QStringList{"MgmtShutdown", "PushShutdown"}));
    }

    // Every row starts from a red picture already on the space. Red afterwards means the delivery
    // was ignored, blue that it replaced the old picture, and background that the old one was
    // removed.
    void displayCallback_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("withSource");
        QTest::addColumn<QSize>("pictureSize"); // empty: unreadable
        QTest::addColumn<int>("answer");
        // 0 cannot be mistaken for a real colour, since qRgb sets the alpha byte to 255.
        QTest::addColumn<QRgb>("shown"); // 0: the space's background
        QTest::addColumn<QList<int>>("results");
        const QSize box(55, 25);
        QTest::newRow("new picture") << 4 << true << box << 0 << Blue << QList<int>{0};
        // A banner of 468 by 60 on a space of 55 by 25 is still painted, but reported with result
        // 1 instead of 0.
        QTest::newRow("larger than the space") << 4 << true << QSize(468, 60) << 0 << Blue << QList<int>{1};
        // This row and the next leave the picture unread and the red one in place, yet still
        // answer 0 and report 0.
        QTest::newRow("other kind") << 3 << true << box << 0 << Red << QList<int>{0};
        QTest::newRow("no source") << 4 << false << box << 0 << Red << QList<int>{0};
        // A default QSize counts as empty, which the test turns into an empty picture. The
        // callback then answers -1 and reports 3.
        QTest::newRow("unreadable") << 4 << true << QSize() << -1 << QRgb(0) << QList<int>{3};
    }

    void displayCallback()
    {
        QFETCH(int, kind);
        QFETCH(bool, withSource);
        QFETCH(QSize, pictureSize);
        QFETCH(int, answer);
        QFETCH(QRgb, shown);
        QFETCH(QList<int>, results);
        Harness harness;
        harness.Start();
        // Taken before any delivery, since the unreadable row must bring exactly this colour back.
        const QRgb background = harness.PixelOf(2);
        harness.Library.Picture = TestBitmap::SolidPacked(QSize(55, 25), Red);
        QCOMPARE(harness.Library.Deliver(5, 4), 0);
        QCOMPARE(harness.PixelOf(2), Red);

        // Forgets the red delivery, so that the checks below see only what the second one did.
        harness.Library.Calls.clear();
        harness.Library.DisplayResults.clear();
        harness.Library.Picture = pictureSize.isEmpty() ? QByteArray() : TestBitmap::SolidPacked(pictureSize, Blue);
        QCOMPARE(harness.Library.Deliver(5, kind, withSource), answer);
        QCOMPARE(harness.Library.Calls.contains("UtilReadBMZ 1"), kind == 4 && withSource);
        QCOMPARE(harness.PixelOf(2), shown ? shown : background);
        QList<int> reported;
        for (const auto& [handle, result] : harness.Library.DisplayResults) {
            QCOMPARE(handle, FakeAdLibrary::HandleOf(5));
            reported << result;
        }
        QCOMPARE(reported, results);
        // Every picture read must have been released again, also when the delivery failed.
        QCOMPARE(harness.Library.PicturesHeld, 0);
    }

    // Only the top row is red, so an upside-down picture fails, which one of a single colour would
    // not show. Rows take 56 bytes for 55 pixels: a reader stepping by 55 would start the top row
    // at byte 1320, 24 bytes before its real start at 1344, and find blue at (0, 0).
    void pictureIsTheRightWayUp()
    {
        Harness harness;
        harness.Start();
        harness.Library.Picture = TestBitmap::Packed(QSize(55, 25), Blue, Red);
        QCOMPARE(harness.Library.Deliver(6, 4), 0);
        const QImage image = harness.Manager->Space(3)->grab().toImage();
        QCOMPARE(image.pixel(0, 0), Red);
        QCOMPARE(image.pixel(54, 0), Red);
        QCOMPARE(image.pixel(0, 1), Blue);
        QCOMPARE(image.pixel(54, 24), Blue);
    }

    // Calls the registered functions directly with a null user pointer. Display has to answer -1
    // and ClickThrough 0, without touching a record.
    void displayCallbackWithoutRecordFails()
    {
        Harness harness;
        harness.Start();
        const CT_ALCALLBACKS table = harness.Library.Tables.first();
        const CT_CONTENT source{nullptr, 0};
        QCOMPARE(table.Display(10, 1, &source, 4, 0, 0, 1, 0, nullptr), -1);
        QCOMPARE(table.ClickThrough(10, 1, nullptr), 0);
    }

    void clickOpensOnlyWebPages_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << QByteArray("https://example.org/lexigrove?from=ad") << true;
        QTest::newRow("http") << QByteArray("http://example.org/") << true;
        QTest::newRow("capital scheme") << QByteArray("HTTPS://example.org/") << true;
        QTest::newRow("file") << QByteArray("file:///etc/passwd") << false;
        QTest::newRow("program path") << QByteArray("/usr/bin/xterm") << false;
        QTest::newRow("program name") << QByteArray("xterm -e sh") << false;
        QTest::newRow("other scheme") << QByteArray("ftp://example.org/setup.exe") << false;
        QTest::newRow("script") << QByteArray("javascript:alert(1)") << false;
        QTest::newRow("no host") << QByteArray("https:///etc/passwd") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("none") << QByteArray() << false;
    }

    void clickOpensOnlyWebPages()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, opens);
        Harness harness;
        // Tells the last two rows apart: an empty address is handed to the fake, a null one leaves
        // its ClickThroughUrl as it was.
        if (!address.isNull())
            harness.Library.ClickThroughUrl = address;
        harness.Start();
        QTest::mouseClick(harness.Manager->Space(3), Qt::LeftButton);
        // The click is reported and the address of ad 77 asked for in every row; the address is
        // judged only afterwards.
        QCOMPARE(harness.Library.CallsFrom("MgmtALClick"),
                 (QStringList{"MgmtALClick " + Handle(3), "MgmtGetAdClickThroughURL 77"}));
        QCOMPARE(harness.Opened, opens ? QList<QUrl>{QUrl(QString::fromLatin1(address))} : QList<QUrl>{});
        QCOMPARE(harness.Manager->Space(3)->cursor().shape(), Qt::PointingHandCursor);
    }

    void layoutCentresTheGroups()
    {
        Harness harness;
        harness.Start();
        // The top group is 468 + 18 + 55 = 541 wide, which leaves (632 - 541) / 2 = 45 at the
        // left, rounded down. The bottom group is 4 buttons of 88 with 3 gaps of 60, 532 in all,
        // which leaves 50. The bars are the tallest content plus 4 above and below: 68 and 39, so
        // the lower one starts at 400 - 39 = 361.
        harness.Manager->LayoutAds(632, 400);
        QCOMPARE(harness.Manager->TopBar()->geometry(), QRect(0, 0, 632, 68));
        QCOMPARE(harness.Manager->BottomBar()->geometry(), QRect(0, 361, 632, 39));
        const QList<QRect> spaces = {QRect(45, 4, 468, 60), QRect(531, 4, 55, 25), QRect(531, 39, 55, 25),
                                     QRect(50, 4, 88, 31),  QRect(198, 4, 88, 31), QRect(346, 4, 88, 31),
                                     QRect(494, 4, 88, 31)};
        for (int space = 1; space <= 7; ++space) {
            QWidget* const widget = harness.Manager->Space(space);
            QCOMPARE(widget->geometry(), spaces[space - 1]);
            // Geometry is relative to the parent bar, which is why the buttons have y 4 and not
            // 365.
            QCOMPARE(widget->parentWidget(), space <= 3 ? harness.Manager->TopBar() : harness.Manager->BottomBar());
            QCOMPARE(widget->statusTip(), "Click here to go to the advertiser's web site");
            QVERIFY(widget->toolTip().isEmpty());
        }
    }
};

// Supplies the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAdManager)
#include "tst_admanager.moc"
