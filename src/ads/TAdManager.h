#pragma once

#include <QString>

#include <functional>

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

    // Builds the bars and spaces as children of Client (the window's client area)
    // and starts the ad library with the application identifier and access code.
    TAdManager(QWidget* Client, const QString& ApplicationId, const QString& AccessCode, MessageSink ShowMessage);
    ~TAdManager();
    TAdManager(const TAdManager&) = delete;
    TAdManager& operator=(const TAdManager&) = delete;

    // Top bar at (0, 0, ClientWidth, 68); bottom bar at (0, StatusBarTop - 39, ClientWidth, 39).
    void LayoutAds(int ClientWidth, int StatusBarTop);
    void PaintAds();
    bool Active() const { return IsActive; }

    QWidget* TopBar() const { return Top; }
    QWidget* BottomBar() const { return Bottom; }

private:
    QWidget* Top = nullptr;
    QWidget* Bottom = nullptr;
    bool IsActive = false;
};
