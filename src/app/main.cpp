#include "TMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Lexigrove Free"));
    TMain window;
    window.show();
    return app.exec();
}
