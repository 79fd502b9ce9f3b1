#include "TAboutBox.h"
#include "TMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The application's title. Set as its name, not as its display name: Qt
    // would append a display name to every window caption and box title.
    QApplication::setApplicationName(QStringLiteral("Lexigrove Free"));
    // Shows itself at the end of its start-up.
    TMain Main;
    TAboutBox AboutBox;
    Main.AboutBox = &AboutBox;
    return app.exec();
}
