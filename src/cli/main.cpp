#include "CommandArguments.h"
#include "CommandLine.h"
#include "Diagnostic.h"
#include "ProgramVersion.h"

#include <QGuiApplication>
#include <QHashFunctions>
#include <QStringList>
#include <QtMessageHandler>

#ifdef Q_OS_WIN
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#else
#include <csignal>
#endif

namespace {

QtMessageHandler QtHandler = nullptr;

// Standard error holds only what the command says. Qt looks for a runtime
// folder at start-up, which the command never uses, and complains where
// XDG_RUNTIME_DIR is unset or shared (containers, cron, ssh): those
// complaints are dropped, every other message passes.
void DropRuntimeFolderWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: "))
        && (message.contains(QLatin1String("XDG_RUNTIME_DIR")) || message.contains(QLatin1String("runtime directory"))))
        return;
    QtHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    // The same input gives the same bytes: Qt's PDF writer, for one, lists
    // the fonts of a document in the order of a hash table.
    QHashSeed::setDeterministicGlobalSeed();
    QtHandler = qInstallMessageHandler(DropRuntimeFolderWarnings);
#ifdef Q_OS_WIN
    // The same bytes as on other systems: lines end in LF alone, and nothing
    // read or written through the standard streams has its line ends changed.
    for (FILE* stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
#else
    // A reader that goes away makes a write fail with a reason, as a full disk
    // does, instead of ending the program without a word.
    std::signal(SIGPIPE, SIG_IGN);
    // Export and print render text, which needs a GUI application; without a
    // display, Qt's offscreen platform serves.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // QGuiApplication takes the options it knows (-style, -title, -display,
    // -reverse, ...) out of the arguments it is handed, and lexigrove-cli has
    // options of such names (export --style, make --title): it is handed the
    // program's name alone.
    const QStringList arguments = CommandArguments(argc, argv);
    int applicationArgc = 1;
    QGuiApplication app(applicationArgc, argv);
    QGuiApplication::setApplicationName(Diagnostic::ProgramName);
    QGuiApplication::setApplicationVersion(ProgramVersion);
    return CommandLine().Execute(arguments);
}
