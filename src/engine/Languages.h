#pragma once

#include "LanguageProfile.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The built-in language profiles, and how a word list's letters choose one.
namespace Languages {

// "en": A to Z and the digits, as every puzzle was before it had a language.
inline const QString EnglishCode = QStringLiteral("en");
// "und", undetermined: any letter as written, the fill made of the words' own letters.
inline const QString GenericCode = QStringLiteral("und");
// What --language takes for the language chosen from the words.
inline const QString AutoCode = QStringLiteral("auto");

// Every profile, English first and the generic one last.
const QList<LanguageProfile>& All();
const LanguageProfile& English();
const LanguageProfile& Generic();
// The profile of Code (its letter case ignored); the generic one for a code
// no profile has, so that a file of a later version still opens.
const LanguageProfile& Find(const QString& Code);
// Whether a profile has Code.
bool Known(const QString& Code);

// The script most of the letters of Words belong to (Hiragana, Katakana and
// Han counted as one); QChar::Script_Latin when they have no letter.
QChar::Script ListScript(const QStringList& Words);
// The language of a list: by its script (Cyrillic is Russian unless a
// Ukrainian letter appears), and among the languages of a script, the one
// whose own letters (Ñ, Ł, Ğ ...) the list uses most; English for a list of
// A to Z and for one whose accents all fold away.
const LanguageProfile& Choose(const QStringList& Words);

// A letter of Word from another script than Script, the list's: a Cyrillic А
// among Latin letters looks the same but can never be found.
struct ForeignLetter {
    QString Letter;
    QChar::Script Script;
};
std::optional<ForeignLetter> FindForeignLetter(const QString& Word, QChar::Script Script);
// "Latin", "Cyrillic", ...: a script's name as a note says it.
QString ScriptName(QChar::Script Script);
// Why Letter does not belong in a list of Script: "'а' is Cyrillic, and the list is Latin".
QString ForeignLetterReason(const ForeignLetter& Letter, QChar::Script Script);

} // namespace Languages
