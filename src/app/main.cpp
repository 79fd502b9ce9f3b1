#include "CTUtils.h"
#include "CommandArguments.h"
#include "DataPaths.h"
#include "SystemFileName.h"
#include "TAboutBox.h"
#include "TMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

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
                               : QDir::toNativeSeparators(path))
            << '\n';
    }
    return complete ? 0 : 1;
}

// lexigrove [FILE.wsp]: the puzzle to open at start-up, empty for none; none
// at all after a usage error, which is reported on standard error.
std::optional<QString> PuzzleArgument(const QStringList& Arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Both design and play wordsearch puzzles on your PC."));
    const QCommandLineOption help = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A puzzle to open at start-up."),
                                 QStringLiteral("[FILE.wsp]"));
    const bool parsed = parser.parse(Arguments);
    if (parsed && parser.isSet(help))
        parser.showHelp(); // exits
    const QStringList files = parser.positionalArguments();
    if (!parsed || files.size() > 1) {
        QTextStream(stderr) << "lexigrove: "
                            << (parsed ? QStringLiteral("One puzzle at a time, not %1.").arg(files.size())
                                       : parser.errorText())
                            << '\n';
        return std::nullopt;
    }
    return files.isEmpty() ? QString() : files.first();
}

// The arguments before "--", which Qt may take its own options from.
int QtPart(int argc, char* argv[])
{
    const auto end =
        std::find_if(argv + 1, argv + argc, [](const char* Argument) { return std::strcmp(Argument, "--") == 0; });
    return static_cast<int>(end - argv);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--check-data") == 0) {
        const QCoreApplication app(argc, argv);
        return CheckData();
    }
    // Qt takes its own options (-style, -reverse, -platform, ...) out of the
    // arguments it is handed; it is handed those before "--" only, so that
    // "lexigrove -- -reverse" opens the file "-reverse".
    const QStringList given = CommandArguments(argc, argv);
    const std::vector<char*> handed(argv, argv + argc);
    const int qtPart = QtPart(argc, argv);
    int qtArgc = qtPart;
    QApplication app(qtArgc, argv);
    QStringList arguments;
    for (int i = 0; i < qtArgc; ++i)
        arguments << given.value(
            static_cast<qsizetype>(std::find(handed.cbegin(), handed.cend(), argv[i]) - handed.cbegin()));
    arguments << given.mid(qtPart);
    // The application's title. Set as its name, not as its display name: Qt
    // would append a display name to every window caption and box title.
    QApplication::setApplicationName(QStringLiteral("Lexigrove Free"));
    const std::optional<QString> puzzle = PuzzleArgument(arguments);
    if (!puzzle)
        return 2;
    // The ad library reads its house ads from where the program finds its other data.
    if (const QString ads = DataPaths().Find(QStringLiteral("Ads")); !ads.isEmpty())
        CT_UtilSetAdFolder(ads.toUtf8().constData());
    // Shows itself at the end of its start-up.
    TMain Main;
    TAboutBox AboutBox;
    Main.AboutBox = &AboutBox;
    // As the desktop opens a puzzle file with the program.
    if (!puzzle->isEmpty())
        Main.OpenPuzzleFile(SystemFileName::Absolute(*puzzle));
    return app.exec();
}
