#include "TMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Lexigrove Free"));
    // Shows itself at the end of its start-up.
    TMain Main;
    return app.exec();
}
