#include "UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopUrlOpener::Open(const QUrl& Url)
{
    // False when no opener is there (no xdg-open, say); what an opener does
    // once started is the desktop's to report.
    return QDesktopServices::openUrl(Url);
}
