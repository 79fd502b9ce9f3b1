#include "UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopUrlOpener::Open(const QUrl& Url)
{
    // The desktop reports its own failures; the program has nothing to add.
    QDesktopServices::openUrl(Url);
}
