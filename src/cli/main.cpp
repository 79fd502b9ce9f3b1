#include "CommandLine.h"

#include <QGuiApplication>

#ifdef Q_OS_WIN
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    // The same bytes as on other systems: lines end in LF alone, and nothing
    // read or written through the standard streams has its line ends changed.
    for (FILE* stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
#else
    // Export and print render text, which needs a GUI application; without a
    // display, Qt's offscreen platform serves.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("lexigrove-cli"));
    QGuiApplication::setApplicationVersion(QStringLiteral(LEXIGROVE_VERSION));
    return CommandLine().Execute(QGuiApplication::arguments());
}
