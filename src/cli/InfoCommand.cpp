#include "InfoCommand.h"

#include "CliError.h"
#include "CliFiles.h"
#include "Diagnostic.h"
#include "HiddenMessage.h"
#include "LanguageProfile.h"
#include "Languages.h"
#include "Puzzle.h"
#include "PuzzleJson.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

const QString JsonOption = QStringLiteral("json");
const QString CheckOption = QStringLiteral("check");

// A cell's letter: '.' for none, '?' for a code that no puzzle should hold.
QString LetterCharacter(const TWSGrid& grid, char letter)
{
    if (letter == 0)
        return QStringLiteral(".");
    const QString shown = grid.Alphabet.Letter(letter);
    return shown.isEmpty() ? QStringLiteral("?") : shown;
}

QString MaskRow(const TWSGrid& grid, int row)
{
    QString text;
    for (int col = 0; col < grid.GridWidth; ++col)
        text += grid.CellMask[col][row] ? u'1' : u'0';
    return text;
}

QString LetterRow(const TWSGrid& grid, int row)
{
    QString text;
    for (int col = 0; col < grid.GridWidth; ++col)
        text += LetterCharacter(grid, grid.Letters[col][row]);
    return text;
}

QString DirectionName(Direction direction)
{
    return QLatin1String(DirectionNames[DirectionIndex(direction)]);
}

QJsonObject InfoJson(const TWSGrid& grid)
{
    QJsonArray mask;
    QJsonArray letters;
    for (int row = 0; row < grid.GridHeight; ++row) {
        mask.append(MaskRow(grid, row));
        letters.append(LetterRow(grid, row));
    }
    return {
        {QStringLiteral("title"), grid.Title},
        {QStringLiteral("language"), grid.Language},
        {QStringLiteral("width"), grid.GridWidth},
        {QStringLiteral("height"), grid.GridHeight},
        {QStringLiteral("mask"), mask},
        {QStringLiteral("letters"), letters},
        {QStringLiteral("allowed"), grid.AllowedDirections},
        {QStringLiteral("placed"), PuzzleJson::PlacedWords(grid)},
        {QStringLiteral("design"), QJsonArray::fromStringList(grid.DesignWords.Items())},
        {QStringLiteral("mode"), grid.PlayMode},
        {QStringLiteral("level"), grid.Extras.Level},
        {QStringLiteral("message"), grid.Extras.Message},
        {QStringLiteral("secret"), QJsonArray::fromStringList(grid.Extras.SecretWords.Items())},
        {QStringLiteral("secretWords"), PuzzleJson::SecretWords(grid)},
    };
}

QString AllowedNames(std::uint8_t allowed)
{
    QStringList names;
    for (int d = 0; d < DirectionCount; ++d) {
        if (allowed & (1u << d))
            names.append(QLatin1String(DirectionNames[d]));
    }
    return names.isEmpty() ? QStringLiteral("none") : names.join(u' ');
}

// The summary and the readings go to a terminal, so the title and the words,
// which a file may fill with any bytes, are shown as Diagnostic::Printable
// shows them; --json escapes them by its own rules.
QStringList PrintableWords(const WordList& words)
{
    QStringList shown;
    for (const QString& word : words.Items())
        shown.append(Diagnostic::Printable(word));
    return shown;
}

void WriteSummary(QTextStream& out, const TWSGrid& grid)
{
    out << "Title:      " << Diagnostic::Printable(grid.Title) << '\n';
    // Puzzles of A to Z say nothing of their language, as they always have.
    if (grid.Language != Languages::EnglishCode)
        out << "Language:   " << grid.Profile().Name() << " (" << grid.Language << ")\n";
    out << "Size:       " << grid.GridWidth << " x " << grid.GridHeight << " (" << grid.SetCellCount()
        << " set cells)\n"
        << "Directions: " << AllowedNames(grid.AllowedDirections) << '\n'
        << "Mode:       " << (grid.PlayMode ? "play" : "design") << '\n';

    out << "Placed words (" << grid.PlacedWords.Count() << "):\n";
    const QStringList placedWords = PrintableWords(grid.PlacedWords);
    qsizetype wordWidth = 0;
    for (const QString& word : placedWords)
        wordWidth = qMax(wordWidth, word.size());
    for (int i = 0; i < grid.PlacedWords.Count(); ++i) {
        const PlacedWord& entry = grid.PlacedWordTable[i];
        out << "  " << placedWords[i].leftJustified(wordWidth) << "  " << DirectionName(entry.Dir).leftJustified(2)
            << "  (" << entry.StartCol << ", " << entry.StartRow << ") to (" << entry.EndCol << ", " << entry.EndRow
            << ")\n";
    }
    out << "Design words (" << grid.DesignWords.Count()
        << "): " << PrintableWords(grid.DesignWords).join(QStringLiteral(", ")) << '\n';
    if (grid.Extras.Level != 0)
        out << "Level:      " << grid.Extras.Level << '\n';
    if (!grid.Extras.Message.isEmpty())
        out << "Message:    " << Diagnostic::Printable(grid.Extras.Message) << '\n';
    if (!grid.Extras.SecretWords.IsEmpty())
        out << "Secret words (" << grid.Extras.SecretWords.Count()
            << "): " << PrintableWords(grid.Extras.SecretWords).join(QStringLiteral(", ")) << '\n';
    for (const PlacedSecret& secret : grid.Extras.PlacedSecrets)
        out << "  *" << Diagnostic::Printable(secret.Word) << "  " << DirectionName(secret.Place.Dir) << "  ("
            << secret.Place.StartCol << ", " << secret.Place.StartRow << ") to (" << secret.Place.EndCol << ", "
            << secret.Place.EndRow << ")\n";
    out << '\n';

    // The grid as the puzzle shows it: letters of set cells, blanks for clear ones.
    for (int row = 0; row < grid.GridHeight; ++row) {
        out << ' ';
        for (int col = 0; col < grid.GridWidth; ++col)
            out << ' '
                << (grid.CellMask[col][row] ? LetterCharacter(grid, grid.Letters[col][row]) : QStringLiteral(" "));
        out << '\n';
    }
}

// Every placed word with the number of places it can be read from, or
// "outside the grid" for a word beyond a grid made smaller after placement.
// Returns why the puzzle is not fair, or an empty text when it reads each word
// exactly once where it lies.
QString WriteReadings(QTextStream& out, const TWSGrid& grid)
{
    const QList<int> readings = grid.PlacedWordReadings();
    bool outside = false;
    bool repeated = false;
    for (int i = 0; i < grid.PlacedWords.Count(); ++i) {
        out << Diagnostic::Printable(grid.PlacedWords[i]) << '\t';
        if (!grid.PlacedWordInGrid(i)) {
            out << "outside the grid\n";
            outside = true;
            continue;
        }
        out << readings[i] << '\n';
        repeated = repeated || readings[i] != 1;
    }
    const bool message = !grid.Extras.Message.isEmpty();
    const bool spelled = !message || HiddenMessage::Spelled(grid);
    if (message)
        out << "Hidden message\t" << (spelled ? "spelled" : "not spelled") << '\n';
    if (!spelled)
        return QStringLiteral("The leftover letters do not spell the hidden message.");
    if (outside)
        return repeated
                   ? QStringLiteral("Some words lie outside the grid, and some can be read in more than one place.")
                   : QStringLiteral("Some words lie outside the grid.");
    return repeated ? QStringLiteral("Some words can be read in more than one place.") : QString();
}

} // namespace

void InfoCommand::AddOptions(QCommandLineParser& parser) const
{
    parser.addOption({JsonOption, QStringLiteral("Print one JSON object instead of the summary. Not with --check.")});
    parser.addOption(
        {CheckOption, QStringLiteral("List every placed word with the number of places it can be read from, and "
                                     "whether the leftover letters spell the hidden message; exit code 1 when a "
                                     "word is not read exactly once or lies outside the grid, or the message is "
                                     "not spelled.")});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The puzzle file; - reads standard input."),
                                 QStringLiteral("FILE.wsp"));
}

void InfoCommand::Run(const QCommandLineParser& parser) const
{
    const QString fileName = SingleArgument(parser, QStringLiteral("FILE.wsp"));
    if (parser.isSet(JsonOption) && parser.isSet(CheckOption))
        throw CliError::Usage(QStringLiteral("Choose only one of --json and --check."));
    Puzzle puzzle;
    puzzle.Load(fileName);
    QString text;
    QTextStream out(&text);
    QString unfair;
    if (parser.isSet(CheckOption))
        unfair = WriteReadings(out, puzzle.Grid());
    else if (parser.isSet(JsonOption))
        out << QJsonDocument(InfoJson(puzzle.Grid())).toJson(QJsonDocument::Compact) << '\n';
    else
        WriteSummary(out, puzzle.Grid());
    out.flush();
    CliFiles::WriteStandardOutput(text.toUtf8());
    if (!unfair.isEmpty())
        throw CliError::Failure(CliFiles::InputName(fileName), unfair);
}
