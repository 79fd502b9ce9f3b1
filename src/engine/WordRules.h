#pragma once

#include "Languages.h"

#include <QChar>
#include <QString>

class WordList;

// The rules a word or title must meet before it enters a puzzle. The window
// shows messages for them; the word-list import and lexigrove-cli apply them
// silently.
namespace WordRules {

inline constexpr int MaxLength = 32;
inline constexpr char AllowedCharacters[] = " !-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// a to z become A to Z; nothing else changes.
QString ToCapitals(const QString& text);
// Text in Profile's capitals, its letters folded as Profile folds them (see
// LanguageProfile::Capitals); English's are ToCapitals after folding accents.
QString ToCapitals(const QString& text, const LanguageProfile& profile);

bool IsAllowedCharacter(QChar c);

// A space, '!' or '-': typed in a word, but it occupies no cell.
constexpr bool IsStrippedCharacter(QChar c)
{
    return c == u' ' || c == u'!' || c == u'-';
}

// The word without its spaces, '!' and '-': the letters that occupy cells.
QString StripWord(const QString& word);

// "letters of the Spanish alphabet (ABC...)", or "letters" for the generic
// profile: what Profile's words may hold besides digits, spaces, '-' and '!'.
QString AllowedLetters(const LanguageProfile& profile);

enum class Verdict {
    Acceptable,
    ListFull,         // the list already holds MaxWords words
    BadLength,        // empty or longer than MaxLength
    InvalidCharacter, // see Check::Offending
    NoLetters,        // only spaces, '!' and '-': it would cover no cell
    Duplicate,        // the list already holds it, ignoring case
};

struct Check {
    Verdict Result = Verdict::Acceptable;
    QString Offending; // the first character that is not allowed, with its marks
};

// Length and character check of a text already in capitals. Its length is
// counted in letters (a letter with its marks is one), each of which
// Profile's alphabet must hold.
Check CheckText(const QString& capitals, bool allowEmpty, int maxLength = MaxLength,
                const LanguageProfile& profile = Languages::English());

// Everything AddWord checks, in its order, for a word already in capitals.
Check CheckNewWord(const WordList& list, const QString& capitals, int maxLength = MaxLength,
                   const LanguageProfile& profile = Languages::English());

// Why check refuses word, as the window and lexigrove-cli say it; empty for an
// acceptable word and for a full list, which is refused without a word.
QString RefusalText(const Check& check, const QString& word, int maxLength = MaxLength,
                    const LanguageProfile& profile = Languages::English());

} // namespace WordRules
