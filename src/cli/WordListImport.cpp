#include "WordListImport.h"

#include "CliError.h"
#include "CliFiles.h"
#include "CliUsage.h"
#include "Diagnostic.h"
#include "LanguageProfile.h"
#include "Languages.h"
#include "RandomSource.h"
#include "ReadyWordLists.h"
#include "WholeNumber.h"
#include "WordList.h"
#include "WordListFile.h"
#include "WordRules.h"

#include <QCommandLineParser>
#include <QStringDecoder>

namespace WordListImport {

namespace {

    const QString StrictOption = QStringLiteral("strict");
    const QString PickOption = QStringLiteral("pick");
    constexpr QByteArrayView Utf8Bom = "\xEF\xBB\xBF";
    // A skipped line is shown up to this many characters.
    constexpr qsizetype ShownLength = 40;

    // UTF-8 when the line is valid UTF-8; otherwise each byte is a Latin-1 character.
    QString Decode(QByteArrayView line)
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

    // The line in its own capitals, its accents composed with their letters;
    // the word as the grid holds it when the line piles up more marks than a
    // word of the rules' length could carry.
    QString WrittenForm(const QString& line, const QString& word, const LanguageProfile& profile)
    {
        const QString written = profile.Cased(line);
        return written.size() <= WordRules::MaxLength ? written : word;
    }

    // Why the rules refuse a line, as the skip note says it.
    QString Reason(const WordRules::Check& check, const LanguageProfile& profile)
    {
        switch (check.Result) {
        case WordRules::Verdict::InvalidCharacter:
            if (!profile.IsPlain())
                return QStringLiteral("%1 is not allowed (%2 words hold only %3, 0-9, spaces, '-' and '!').")
                    .arg(Quoted(check.Offending), profile.Name(), WordRules::AllowedLetters(profile));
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

    QByteArray ListBytes(const QString& fileName)
    {
        if (!fileName.startsWith(ReadyListMark))
            return CliFiles::Read(fileName, WordListFile::ReadFailure);
        const std::optional<QByteArray> ready = ReadyWordLists::Bytes(fileName.mid(1));
        if (!ready)
            throw CliError::Usage(QStringLiteral("There is no ready word list '%1' (see 'lexigrove-cli lists'; "
                                                 "name a file ./%2).")
                                      .arg(fileName.mid(1), fileName));
        return *ready;
    }

} // namespace

Notes AddWords(ImportedList& words, const QByteArray& list, const LanguageChoice& language)
{
    Notes notes;
    const auto note = [&notes](int line, const auto& text) {
        if (notes.Count++ < MaxShownNotes)
            notes.Shown.append({line, text()});
    };
    // The whole list first: its letters choose its language and its script.
    struct Line {
        int Number = 0;
        QString Text;
    };
    QList<Line> lines;
    int lineCount = 0;
    WordListFile::ForEachLine(list, [&](QByteArrayView bytes) {
        if (++lineCount == 1 && bytes.startsWith(Utf8Bom))
            bytes = bytes.sliced(Utf8Bom.size());
        if (QString line = Decode(bytes); !IsBlank(line))
            lines.append({lineCount, std::move(line)});
    });
    QStringList texts;
    texts.reserve(lines.size());
    for (const Line& line : lines)
        texts.append(line.Text);
    const LanguageProfile& profile = language.For(texts);
    const QChar::Script script = Languages::ListScript(texts);
    words.Language = profile.Code();

    for (const Line& entry : std::as_const(lines)) {
        // Named copies rather than a structured binding: the notes' lambdas
        // capture them, which clang 14 (the fuzz build's compiler) refuses.
        const int number = entry.Number;
        const QString& line = entry.Text;
        if (const auto foreign = Languages::FindForeignLetter(line, script)) {
            note(number, [&] {
                return QStringLiteral("skipped %1: its %2.")
                    .arg(Quoted(line), Diagnostic::Printable(Languages::ForeignLetterReason(*foreign, script)));
            });
            continue;
        }
        const QString word = profile.Capitals(line);
        const WordRules::Check check = WordRules::CheckNewWord(words.Words, word, WordRules::MaxLength, profile);
        if (check.Result != WordRules::Verdict::Acceptable) {
            note(number, [&] { return QStringLiteral("skipped %1: %2").arg(Quoted(line), Reason(check, profile)); });
            continue;
        }
        words.Words.Add(word);
        words.Written.insert(word, WrittenForm(line, word, profile));
        if (word != (profile.IsPlain() ? WordRules::ToCapitals(line) : profile.Cased(line)))
            note(number, [&] { return QStringLiteral("%1 placed as %2").arg(Diagnostic::Printable(line), word); });
    }
    return notes;
}

void AddOptions(QCommandLineParser& parser)
{
    parser.addOption(
        {StrictOption, QStringLiteral("Fail, writing nothing, when a line of a word list is skipped or its "
                                      "spelling changed (the lines are named either way).")});
    parser.addOption(
        {PickOption,
         QStringLiteral("Take N words (1 to %1) at random, by the seed, from the word lists given.").arg(MaxWords),
         QStringLiteral("N")});
}

std::optional<int> PickCount(const QCommandLineParser& parser)
{
    if (!parser.isSet(PickOption))
        return std::nullopt;
    const QString text = parser.value(PickOption);
    const std::optional<qint64> count = WholeNumber(text, 1, MaxWords);
    if (!count)
        throw CliError::Usage(
            QStringLiteral("--pick takes a number of words from 1 to %1, not '%2'.").arg(MaxWords).arg(text));
    return int(*count);
}

ImportedList Pick(const std::vector<ImportedList>& lists, int count, std::optional<std::uint32_t> seed)
{
    RandomSource random;
    random.SetFixedSeed(seed);
    random.Reseed();
    QHash<QString, QString> pool; // each word once, as the first list that has it wrote it
    for (const ImportedList& list : lists) {
        for (const QString& word : list.Words.Items()) {
            if (!pool.contains(word))
                pool.insert(word, list.Written.value(word));
        }
    }
    QStringList words = pool.keys();
    words.sort();
    if (words.size() < count)
        throw CliError::Failure(
            QString(), QStringLiteral("--pick %1: the word lists hold only %2 words.").arg(count).arg(words.size()));
    // A partial shuffle: each of the first Count places gets a word not drawn before.
    ImportedList picked;
    picked.Language = lists.front().Language;
    for (int i = 0; i < count; ++i) {
        words.swapItemsAt(i, i + random.Draw(int(words.size()) - i));
        picked.Words.Add(words[i]);
        picked.Written.insert(words[i], pool.value(words[i]));
    }
    return picked;
}

bool Strict(const QCommandLineParser& parser)
{
    return parser.isSet(StrictOption);
}

ImportedList ReadFile(const QString& fileName, bool strict, const LanguageChoice& language)
{
    const QString name = CliFiles::InputName(fileName);
    ImportedList words;
    const Notes notes = AddWords(words, ListBytes(fileName), language);
    for (const LineNote& note : notes.Shown)
        Diagnostic::WriteLine(QStringLiteral("%1:%2: %3").arg(name).arg(note.Line).arg(note.Text));
    if (const qsizetype rest = notes.Count - notes.Shown.size(); rest > 0)
        Diagnostic::WriteLine(rest == 1
                                  ? QStringLiteral("%1: 1 more line was skipped or changed.").arg(name)
                                  : QStringLiteral("%1: %2 more lines were skipped or changed.").arg(name).arg(rest));
    if (words.Words.IsEmpty())
        throw CliError::Failure(name, QStringLiteral("the list holds no word that can be placed."));
    if (strict && notes.Count > 0)
        throw CliError::Failure(
            name, notes.Count == 1
                      ? QStringLiteral("1 line was skipped or changed, and --strict allows none.")
                      : QStringLiteral("%1 lines were skipped or changed, and --strict allows none.").arg(notes.Count));
    return words;
}

} // namespace WordListImport
