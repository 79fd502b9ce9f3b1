#include "CommandLine.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    // Export and print render text, which needs a GUI application; without a
    // display, Qt's offscreen platform serves.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("lexigrove-cli"));
    QGuiApplication::setApplicationVersion(QStringLiteral(LEXIGROVE_VERSION));
    return CommandLine().Execute(QGuiApplication::arguments());
}
