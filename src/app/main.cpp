#include "CTUtils.h"
#include "DataPaths.h"
#include "TAboutBox.h"
#include "TMain.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

#include <cstring>

namespace {

// The data the program reads at run time, by its path within a data folder.
struct DataItem {
    const char* Label;
    const char* Path;
};

constexpr DataItem DataItems[] = {
    {"Sounds", "Sounds"},
    {"Help", "Lexigrove.html"},
    {"Ads", "Ads"},
};

// lexigrove --check-data prints where the program finds its sounds, help and
// house ads, one "Label: path" line each, and exits with 1 when one is
// missing. It opens no window, so it runs without a display; it is there to
// check an installation.
int CheckData()
{
    const DataPaths data;
    QTextStream out(stdout);
    bool complete = true;
    for (const DataItem& item : DataItems) {
        const QString path = data.Find(QString::fromLatin1(item.Path));
        complete = complete && !path.isEmpty();
        out << item.Label << ": "
            << (path.isEmpty() ? QStringLiteral("missing (searched %1)").arg(data.Folders().join(QStringLiteral(", ")))
                               : path)
            << '\n';
    }
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--check-data") == 0) {
        const QCoreApplication app(argc, argv);
        return CheckData();
    }
    QApplication app(argc, argv);
    // The application's title. Set as its name, not as its display name: Qt
    // would append a display name to every window caption and box title.
    QApplication::setApplicationName(QStringLiteral("Lexigrove Free"));
    // The ad library reads its house ads from where the program finds its other data.
    if (const QString ads = DataPaths().Find(QStringLiteral("Ads")); !ads.isEmpty())
        CT_UtilSetAdFolder(QFile::encodeName(ads).constData());
    // Shows itself at the end of its start-up.
    TMain Main;
    TAboutBox AboutBox;
    Main.AboutBox = &AboutBox;
    return app.exec();
}
