#include "TAdManager.h"

#include "AdSpace.h"
#include "CTError.h"
#include "LinkedAdLibrary.h"

#include <QDesktopServices>
#include <QFrame>
#include <QPainter>
#include <QUrl>

#include <cstring>

namespace {

constexpr int TopBarHeight = 68;
constexpr int BottomBarHeight = 39;
constexpr int SpaceTop = 4;
constexpr QSize BannerSize(CT_ALTYPE_BANNER_WIDTH, CT_ALTYPE_BANNER_HEIGHT);
constexpr QSize BoxSize(CT_ALTYPE_BOX_WIDTH, CT_ALTYPE_BOX_HEIGHT);
constexpr QSize ButtonSize(CT_ALTYPE_BUTTON_WIDTH, CT_ALTYPE_BUTTON_HEIGHT);
// The banner with its boxes is 541 pixels wide, the row of four buttons 532.
constexpr int BannerGroupWidth = 541;
constexpr int BoxOffset = 486;
constexpr int ButtonRowWidth = 532;
constexpr int ButtonPitch = 148;
constexpr int ProgressInterval = 50;

const char* const BannerFailure = "Unable to initialize advertising banner space, Advertising Space Creation Error";

struct SpaceEntry {
    uint32_t Type;
    uint32_t Number;
    const char* CreationFailure;
};

// Spaces 1 to 7 in order: the location each one registers and the message
// when that fails.
constexpr SpaceEntry SpaceTable[TAdManager::SpaceCount] = {
    {CT_ALTYPE_BANNER, 0, BannerFailure},
    {CT_ALTYPE_BOX, 5, BannerFailure},
    {CT_ALTYPE_BOX, 6, BannerFailure},
    {CT_ALTYPE_BUTTON, 1, "Unable to initialize first specialized adverting space, Advertising Space Creation Error"},
    {CT_ALTYPE_BUTTON, 2, "Unable to initialize second specialized adverting space, Advertising Space Creation Error"},
    {CT_ALTYPE_BUTTON, 3, "Unable to initialize third specialized adverting space, Advertising Space Creation Error"},
    {CT_ALTYPE_BUTTON, 4, "Unable to initialize fourth specialized adverting space, Advertising Space Creation Error"},
};

QString LibraryText(const char* Text)
{
    return QString::fromUtf8(Text);
}

bool IsLocation(CT_ALHANDLE Handle)
{
    return Handle != 0 && Handle != CT_INVALID_ALHANDLE;
}

QFrame* MakeBar(QWidget* Client)
{
    auto* bar = new QFrame(Client);
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return bar;
}

// The packed bitmap as an indexed image: its colour table becomes the image's,
// its bottom-up rows (each padded to 4 bytes) are turned the right way up.
QImage ImageFromPackedBitmap(const CT_BITMAPINFOHEADER& Header)
{
    if (Header.biSize != sizeof Header || Header.biWidth < 1 || Header.biHeight < 1 || Header.biPlanes != 1
        || Header.biBitCount != 8 || Header.biCompression != 0 || Header.biClrUsed > 256)
        return {};
    const int colours = Header.biClrUsed == 0 ? 256 : static_cast<int>(Header.biClrUsed);
    const auto* const table = reinterpret_cast<const unsigned char*>(&Header) + sizeof Header;
    const unsigned char* const rows = table + colours * sizeof(CT_RGBQUAD);
    const qsizetype stride = (qsizetype{Header.biWidth} + 3) / 4 * 4;

    QImage image(Header.biWidth, Header.biHeight, QImage::Format_Indexed8);
    if (image.isNull())
        return {};
    QList<QRgb> colourTable(colours);
    for (int i = 0; i < colours; ++i) {
        const unsigned char* const entry = table + i * sizeof(CT_RGBQUAD);
        colourTable[i] = qRgb(entry[2], entry[1], entry[0]);
    }
    image.setColorTable(colourTable);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), rows + (image.height() - 1 - y) * stride, static_cast<size_t>(image.width()));
    return image;
}

} // namespace

TAdManager::TAdManager(QWidget* Client, const QString& ApplicationId, const QString& AccessCode,
                       MessageSink ShowMessage, std::unique_ptr<AdLibrary> Library)
    : Library(Library ? std::move(Library) : std::make_unique<LinkedAdLibrary>()), ShowMessage(std::move(ShowMessage)),
      OpenAddress([](const QUrl& Address) { QDesktopServices::openUrl(Address); })
{
    Top = MakeBar(Client);
    Bottom = MakeBar(Client);
    for (int i = 0; i < SpaceCount; ++i) {
        AdLocation& record = Locations[i];
        record.Owner = this;
        record.Panel =
            new AdSpace(i < 3 ? Top : Bottom, [this, &record](QPainter& Painter) { PaintAd(record, Painter); });
        QObject::connect(record.Panel, &AdSpace::clicked, record.Panel, [this, &record] { AdPanelClick(record); });
    }
    Top->show();
    Bottom->show();
    LayoutAds(Client->width(), Client->height());

    if (!StartAdSystem(ApplicationId, AccessCode))
        return;
    IsActive = true;
    ProgressTimer.setInterval(ProgressInterval);
    QObject::connect(&ProgressTimer, &QTimer::timeout, &ProgressTimer, [this] {
        if (IsActive)
            this->Library->MgmtProgress();
    });
    ProgressTimer.start();
    CreateAdLocations();
}

TAdManager::~TAdManager()
{
    if (IsActive) {
        IsActive = false;
        ProgressTimer.stop();
        StopAdSystem();
    }
    // The spaces paint and click through this manager: they go with it.
    delete Top;
    delete Bottom;
}

void TAdManager::LayoutAds(int ClientWidth, int StatusBarTop)
{
    Top->setGeometry(0, 0, ClientWidth, TopBarHeight);
    const QRect banner(QPoint((ClientWidth - BannerGroupWidth) / 2, SpaceTop), BannerSize);
    Space(1)->setGeometry(banner);
    Space(2)->setGeometry(QRect(QPoint(banner.left() + BoxOffset, banner.top()), BoxSize));
    Space(3)->setGeometry(
        QRect(QPoint(banner.left() + BoxOffset, banner.top() + banner.height() - BoxSize.height()), BoxSize));

    Bottom->setGeometry(0, StatusBarTop - BottomBarHeight, ClientWidth, BottomBarHeight);
    int left = (ClientWidth - ButtonRowWidth) / 2;
    for (int number = 4; number <= SpaceCount; ++number, left += ButtonPitch)
        Space(number)->setGeometry(QRect(QPoint(left, SpaceTop), ButtonSize));
}

QWidget* TAdManager::TopBar() const
{
    return Top;
}

QWidget* TAdManager::BottomBar() const
{
    return Bottom;
}

QWidget* TAdManager::Space(int Number) const
{
    return Locations.at(Number - 1).Panel;
}

void TAdManager::SetAddressOpener(AddressOpener Open)
{
    OpenAddress = std::move(Open);
}

bool TAdManager::StartAdSystem(const QString& ApplicationId, const QString& AccessCode)
{
    const QByteArray id = ApplicationId.toLatin1();
    const QByteArray code = AccessCode.toLatin1();
    CT_RESULT result = Library->PushInit(id.constData(), code.constData(), CT_INTERFACE_VERSION);
    if (result != CT_OK) {
        const QString error = LibraryText(Library->PushGetErrorString(result));
        const QString detail = LibraryText(Library->PushGetLibError());
        ShowMessage(MessageKind::Error, QStringLiteral("Ad Push system init error: ") + error + detail);
        return false;
    }
    result = Library->MgmtInit(id.constData(), code.constData(), CT_INTERFACE_VERSION);
    if (result != CT_OK) {
        const QString error = LibraryText(Library->MgmtGetErrorString(result));
        const QString detail = LibraryText(Library->MgmtGetLibError());
        ShowMessage(MessageKind::Error, QStringLiteral("Ad Management system init error: ") + error + detail);
        return false;
    }
    return true;
}

void TAdManager::CreateAdLocations()
{
    for (int i = 0; i < SpaceCount; ++i) {
        AdLocation& record = Locations[i];
        record.Image = QImage();
        record.Handle = CT_INVALID_ALHANDLE;
        record.Handle = CreateAdLocation(SpaceTable[i].Type, SpaceTable[i].Number, record);
        if (record.Handle == CT_INVALID_ALHANDLE) {
            // The spaces after this one get no location.
            ShowMessage(MessageKind::Error, QString::fromLatin1(SpaceTable[i].CreationFailure));
            return;
        }
    }
}

CT_ALHANDLE TAdManager::CreateAdLocation(uint32_t Type, uint32_t Number, AdLocation& Record)
{
    const uint32_t types[] = {Type};
    const CT_ALHANDLE handle = Library->MgmtCreateAL3(types, 1, true, CT_DELIVERY_CALLBACK, Number, 0);
    if (handle == CT_INVALID_ALHANDLE) {
        ShowMessage(MessageKind::Warning,
                    QStringLiteral("Cannot create ad location ") + LibraryText(Library->MgmtGetLibError()));
        return CT_INVALID_ALHANDLE;
    }

    CT_ALCALLBACKS callbacks{};
    callbacks.Size = sizeof callbacks;
    callbacks.Mask = CT_CB_DISPLAY | CT_CB_CLICKTHROUGH;
    callbacks.Display = &TAdManager::AdDisplayCallback;
    callbacks.DisplayUser = &Record;
    callbacks.ClickThrough = &TAdManager::AdClickThroughCallback;
    callbacks.ClickThroughUser = &Record;
    const CT_RESULT result = Library->MgmtSetALCallbacks(handle, &callbacks);
    if (result != CT_OK) {
        Library->MgmtDestroyAL(handle);
        const QString error = LibraryText(Library->MgmtGetErrorString(result));
        const QString detail = LibraryText(Library->MgmtGetLibError());
        ShowMessage(MessageKind::Information, QStringLiteral("Cannot set ad location callbacks: ") + error + detail);
        return CT_INVALID_ALHANDLE;
    }
    Library->MgmtSetALStatus(handle, Library->MgmtGetALStatus(handle) | CT_ALSTATUS_ACTIVE);
    return handle;
}

int32_t TAdManager::AdDisplayCallback(CT_ALHANDLE, uint32_t AdId, const CT_CONTENT* Source, int32_t Kind, int32_t, int32_t,
                                      uint32_t, uint32_t, void* User) noexcept
{
    auto* const record = static_cast<AdLocation*>(User);
    if (record == nullptr)
        return CT_CALLBACK_FAILED;
    if (Source == nullptr || Kind != CT_CONTENT_PICTURE)
        return CT_CALLBACK_DONE;
    TAdManager& manager = *record->Owner;
    if (!manager.LoadAdImage(Source, *record)) {
        manager.Library->MgmtALDisplayResult(record->Handle, CT_DISPLAY_NOT_SHOWN);
        record->Panel->SetLink(QString());
        return CT_CALLBACK_FAILED;
    }
    record->Panel->SetLink(LibraryText(manager.Library->MgmtGetAdClickThroughURL(AdId)));
    record->Panel->repaint();
    return CT_CALLBACK_DONE;
}

bool TAdManager::LoadAdImage(const CT_CONTENT* Source, AdLocation& Record)
{
    Record.Image = QImage();
    CT_BITMAPINFOHEADER* const picture = Library->UtilReadBMZ(Source);
    if (picture == nullptr)
        return false;
    Record.Image = ImageFromPackedBitmap(*picture);
    Library->UtilFreeBMZ(picture);
    return !Record.Image.isNull();
}

void TAdManager::PaintAd(AdLocation& Record, QPainter& Painter)
{
    if (!IsLocation(Record.Handle) || Record.Image.isNull()
        || !(Library->MgmtGetALStatus(Record.Handle) & CT_ALSTATUS_ACTIVE))
        return;
    // Unscaled at the top-left; the space cuts off what does not fit.
    Painter.drawImage(0, 0, Record.Image);
    const QRect picture = Record.Image.rect();
    const QRect shown = picture & Record.Panel->rect();
    const int32_t result = !Painter.isActive() || shown.isEmpty() ? CT_DISPLAY_NOT_SHOWN
                           : shown == picture                     ? CT_DISPLAY_SHOWN
                                                                  : CT_DISPLAY_SHOWN_IN_PART;
    Library->MgmtALDisplayResult(Record.Handle, result);
}

void TAdManager::AdPanelClick(AdLocation& Record)
{
    Record.Panel->setCursor(Qt::WaitCursor);
    if (IsLocation(Record.Handle))
        Library->MgmtALClick(Record.Handle);
    Record.Panel->setCursor(Qt::PointingHandCursor);
}

int32_t TAdManager::AdClickThroughCallback(CT_ALHANDLE, uint32_t AdId, void* User) noexcept
{
    auto* const record = static_cast<AdLocation*>(User);
    if (record == nullptr)
        return CT_CALLBACK_DONE;
    TAdManager& manager = *record->Owner;
    const char* const address = manager.Library->MgmtGetAdClickThroughURL(AdId);
    if (address != nullptr)
        manager.OpenClickThrough(LibraryText(address));
    return CT_CALLBACK_DONE;
}

void TAdManager::OpenClickThrough(const QString& Address)
{
    // The address comes from the ad, not from the program: only a web page
    // may open, never a file, a program or another kind of address.
    const QUrl url(Address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        OpenAddress(url);
}

void TAdManager::StopAdSystem()
{
    // Every record's handle goes back unchanged, also 0 and the invalid one:
    // the library answers those as bad handles.
    for (const AdLocation& record : Locations) {
        Library->MgmtSetALStatus(record.Handle, Library->MgmtGetALStatus(record.Handle) & ~CT_ALSTATUS_ACTIVE);
        Library->MgmtDestroyAL(record.Handle);
    }
    Library->MgmtShutdown();
    Library->PushShutdown();
}
