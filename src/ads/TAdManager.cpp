#include "TAdManager.h"

#include <QWidget>

// Placeholder: empty bars until the ad library lands.
TAdManager::TAdManager(QWidget* Client, const QString&, const QString&, MessageSink)
    : Top(new QWidget(Client)), Bottom(new QWidget(Client))
{
}

TAdManager::~TAdManager() = default;

void TAdManager::LayoutAds(int ClientWidth, int StatusBarTop)
{
    Top->setGeometry(0, 0, ClientWidth, 68);
    Bottom->setGeometry(0, StatusBarTop - 39, ClientWidth, 39);
}

void TAdManager::PaintAds() {}
