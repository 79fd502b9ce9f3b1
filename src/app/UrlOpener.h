#pragma once

class QUrl;

// Where the help document and the web site are sent. The window opens them
// through this interface only, so tests can record what would have opened.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    // Hands Url to the desktop (the browser, or the viewer of a local file);
    // false when the desktop has nothing to open it with.
    virtual bool Open(const QUrl& Url) = 0;
};

// The desktop's own handlers, through QDesktopServices.
class DesktopUrlOpener : public UrlOpener
{
public:
    bool Open(const QUrl& Url) override;
};
