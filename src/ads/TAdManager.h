#pragma once

#include "AdLibrary.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class AdSpace;
class QFrame;
class QPainter;
class QUrl;
class QWidget;

// The advertising spaces of the free edition: two ad bars with seven spaces,
// the start and stop of the ad library, the painting of its pictures and the
// click-through.
class TAdManager
{
public:
    enum class MessageKind { Error, Warning, Information };
    // Shows one modal message box (title "Error", "Warning" or "Information", button OK).
    using MessageSink = std::function<void(MessageKind kind, const QString& text)>;
    // Opens an advertiser's page; by default in the desktop's web browser.
    using AddressOpener = std::function<void(const QUrl& Address)>;

    static constexpr int SpaceCount = 7;

    // Builds the bars and spaces as children of Client (the window's client area)
    // and starts the ad library with the application identifier and access code.
    // Library replaces the linked ad library (for tests).
    TAdManager(QWidget* Client, const QString& ApplicationId, const QString& AccessCode, MessageSink ShowMessage,
               std::unique_ptr<AdLibrary> Library = nullptr);
    // Shuts the ad library down, when it started, and removes the bars.
    ~TAdManager();
    TAdManager(const TAdManager&) = delete;
    TAdManager& operator=(const TAdManager&) = delete;

    // Top bar at (0, 0, ClientWidth, 68); bottom bar at (0, StatusBarTop - 39, ClientWidth, 39);
    // each bar's group of spaces centred in it.
    void LayoutAds(int ClientWidth, int StatusBarTop);
    bool Active() const { return IsActive; }

    QWidget* TopBar() const;
    QWidget* BottomBar() const;
    // Space 1 to 7: the banner, the two boxes beside it, the four buttons of the bottom bar.
    QWidget* Space(int Number) const;

    void SetAddressOpener(AddressOpener Open);

private:
    // What the manager keeps for each space; the user value of its callbacks.
    struct AdLocation {
        TAdManager* Owner = nullptr;
        AdSpace* Panel = nullptr;
        // 0 before creation is tried, CT_INVALID_ALHANDLE when it failed.
        CT_ALHANDLE Handle = 0;
        // The current picture with its colour table; null when there is none.
        QImage Image;
    };

    bool StartAdSystem(const QString& ApplicationId, const QString& AccessCode);
    void CreateAdLocations();
    CT_ALHANDLE CreateAdLocation(uint32_t Type, uint32_t Number, AdLocation& Record);
    bool LoadAdImage(const CT_CONTENT* Source, AdLocation& Record);
    void PaintAd(AdLocation& Record, QPainter& Painter);
    void AdPanelClick(AdLocation& Record);
    void OpenClickThrough(const QString& Address);
    void StopAdSystem();

    static int32_t AdDisplayCallback(CT_ALHANDLE Location, uint32_t AdId, const CT_CONTENT* Source, int32_t Kind,
                                     int32_t Width, int32_t Height, uint32_t Delivery, uint32_t Reserved,
                                     void* User) noexcept;
    static int32_t AdClickThroughCallback(CT_ALHANDLE Location, uint32_t AdId, void* User) noexcept;

    std::unique_ptr<AdLibrary> Library;
    MessageSink ShowMessage;
    AddressOpener OpenAddress;
    QPointer<QFrame> Top;
    QPointer<QFrame> Bottom;
    std::array<AdLocation, SpaceCount> Locations;
    QTimer ProgressTimer;
    bool IsActive = false;
};
