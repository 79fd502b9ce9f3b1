#include "WordListImport.h"

#include "AccentFolding.h"
#include "CellBlock.h"
#include "CliError.h"
#include "CliFiles.h"
#include "Diagnostic.h"
#include "WordListFile.h"
#include "WordRules.h"

#include <QCommandLineParser>
#include <QStringDecoder>

namespace WordListImport {

namespace {

    const QString StrictOption = QStringLiteral("strict");
    const QByteArray Utf8Bom = "\xEF\xBB\xBF";
    // A skipped line is shown up to this many characters.
    constexpr qsizetype ShownLength = 40;

    // UTF-8 when the line is valid UTF-8; otherwise each byte is a Latin-1 character.
    QString Decode(const QByteArray& line)
    {
        // Stateless: a sequence cut off at the end of the line is an error too.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = utf8(line);
        return utf8.hasError() ? QString::fromLatin1(line) : text;
    }

    bool IsBlank(const QString& line)
    {
        return std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c == u' ' || c == u'\t'; });
    }

    QString Quoted(const QString& line)
    {
        const QString shown = line.size() > ShownLength ? line.first(ShownLength) + QChar(u'…') : line;
        return QLatin1Char('"') + Diagnostic::Printable(shown) + QLatin1Char('"');
    }

    // Why the rules refuse a line, as the skip note says it.
    QString Reason(const WordRules::Check& check)
    {
        switch (check.Result) {
        case WordRules::Verdict::InvalidCharacter:
            return QStringLiteral("%1 is not allowed (words hold only A-Z, 0-9, spaces, '-' and '!').")
                .arg(Quoted(check.Offending));
        case WordRules::Verdict::BadLength:
            return QStringLiteral("longer than %1 characters.").arg(WordRules::MaxLength);
        case WordRules::Verdict::NoLetters:
            return QStringLiteral("no letter or digit.");
        case WordRules::Verdict::Duplicate:
            return QStringLiteral("already in the list.");
        case WordRules::Verdict::ListFull:
            return QStringLiteral("the list already holds %1 words.").arg(MaxWords);
        case WordRules::Verdict::Acceptable:
            break;
        }
        return {};
    }

} // namespace

QList<LineNote> AddWords(WordList& words, const QByteArray& list)
{
    QList<LineNote> notes;
    QByteArrayList lines = WordListFile::SplitLines(list);
    if (!lines.isEmpty() && lines.front().startsWith(Utf8Bom))
        lines.front().remove(0, Utf8Bom.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = Decode(lines.at(i));
        if (IsBlank(line))
            continue;
        const QString word = WordRules::ToCapitals(AccentFolding::Fold(line));
        const WordRules::Check check = WordRules::CheckNewWord(words, word);
        if (check.Result != WordRules::Verdict::Acceptable) {
            notes.append({i + 1, QStringLiteral("skipped %1: %2").arg(Quoted(line), Reason(check))});
            continue;
        }
        words.Add(word);
        if (word != WordRules::ToCapitals(line))
            notes.append({i + 1, QStringLiteral("%1 placed as %2").arg(Diagnostic::Printable(line), word)});
    }
    return notes;
}

void AddOptions(QCommandLineParser& parser)
{
    parser.addOption(
        {StrictOption, QStringLiteral("Fail, writing nothing, when a line of a word list is skipped or its "
                                      "spelling changed (the lines are named either way).")});
}

bool Strict(const QCommandLineParser& parser)
{
    return parser.isSet(StrictOption);
}

WordList ReadFile(const QString& fileName, bool strict)
{
    const QString name = CliFiles::InputName(fileName);
    WordList words;
    const QList<LineNote> notes = AddWords(words, CliFiles::Read(fileName, WordListFile::ReadFailure));
    for (const LineNote& note : notes)
        Diagnostic::WriteLine(QStringLiteral("%1:%2: %3").arg(name).arg(note.Line).arg(note.Text));
    if (words.IsEmpty())
        throw CliError::Failure(name, QStringLiteral("the list holds no word that can be placed."));
    if (strict && !notes.isEmpty())
        throw CliError::Failure(
            name,
            notes.size() == 1
                ? QStringLiteral("1 line was skipped or changed, and --strict allows none.")
                : QStringLiteral("%1 lines were skipped or changed, and --strict allows none.").arg(notes.size()));
    return words;
}

} // namespace WordListImport
