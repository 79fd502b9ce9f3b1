#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include "LanguageChoice.h"
#include "WordList.h"

#include <optional>
#include <vector>

#include <cstdint>

class QCommandLineParser;

// The --words lists of lexigrove-cli, read as people have them: each line in
// UTF-8, or in Latin-1 where it is not UTF-8, in the capitals of the list's
// language with the accents it folds folded (see LanguageProfile), then held
// to the window's word rules. Blank lines are passed over; every other line
// that gives no word (a word with a letter of another script than the list's
// among them), and every word whose spelling had to change, is named on
// standard error.
namespace WordListImport {

// What the import says of one line of a list.
struct LineNote {
    int Line = 0; // counted from 1
    QString Text; // "CAFÉ placed as CAFE", "skipped \"DON'T\": ..."
};

// A list of any length gets at most this many notes; one line counts the rest.
inline constexpr int MaxShownNotes = 100;

// What the import says of a list.
struct Notes {
    QList<LineNote> Shown; // the first MaxShownNotes
    qsizetype Count = 0;   // lines skipped or changed in all
};

// A list's words as a grid holds them, and as the list wrote them.
struct ImportedList {
    WordList Words;
    // Each word of Words as its line spelled it, in the line's own capitals (CAFÉ for CAFE).
    QHash<QString, QString> Written;
    // The code of the language the list was read in.
    QString Language;
};

// Adds the words of List, read in the language Language gives for it, to
// Words and notes the lines skipped or changed.
Notes AddWords(ImportedList& words, const QByteArray& list, const LanguageChoice& language = LanguageChoice());

// --strict: a line skipped or changed fails the command; --pick N: N words
// drawn from the lists.
void AddOptions(QCommandLineParser& parser);
bool Strict(const QCommandLineParser& parser);
// The --pick count; none without the option, wrong usage for a count that is no word count.
std::optional<int> PickCount(const QCommandLineParser& parser);

// How a ready word list is named where a file is taken: @animals.
inline constexpr QChar ReadyListMark = u'@';

// Count words of Lists together, drawn at random with Seed (none: from the
// clock); throws CliError when they hold fewer.
ImportedList Pick(const std::vector<ImportedList>& lists, int count, std::optional<std::uint32_t> seed);

// The words of the list in a file ("-": standard input; @NAME: the ready list NAME), with a line on
// standard error for each note shown and one for the rest; throws CliError
// when the file cannot be read, gives no word at all, or, when Strict, has
// any note.
ImportedList ReadFile(const QString& fileName, bool strict, const LanguageChoice& language);

} // namespace WordListImport
