#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

// How one language writes a word search: its alphabet in capitals, how text
// becomes those capitals (case rules, the marks it folds away and the letters
// it keeps), how often each letter appears in its texts, for a fill that
// looks like it, and which way its lines run.
class LanguageProfile
{
public:
    enum class Casing : std::uint8_t {
        Unicode, // Unicode's full upper-casing: ß to SS, ς to Σ
        Turkish, // i to İ and ı to I, then Unicode's
        Greek,   // Unicode's, and capitals carry no tonos
        English, // today's A-Z: accents folded (see AccentFolding), then only a-z changes
    };

    // Everything a built-in profile is made of.
    struct Definition {
        QString Code;         // a BCP 47 language code: "es", "ru"
        QString Name;         // "Spanish"
        QChar::Script Script; // the script its letters belong to
        bool RightToLeft = false;
        // Its capitals, one code point each; empty for the generic profile,
        // which holds any letter.
        QString Alphabet;
        // For each letter of Alphabet, its share of the letters of the
        // language's texts in hundredths of a percent; 0 keeps it out of the fill.
        std::vector<int> Frequencies;
        // Letters that make a word list this language's when the language is
        // chosen from the words; none for a language chosen only by name.
        QString Markers;
        // Letters it writes otherwise than their decomposition says (Ё as Е).
        std::vector<std::pair<QString, QString>> Folds;
        Casing Case = Casing::Unicode;
    };

    explicit LanguageProfile(Definition definition);

    const QString& Code() const { return Def.Code; }
    const QString& Name() const { return Def.Name; }
    QChar::Script Script() const { return Def.Script; }
    bool RightToLeft() const { return Def.RightToLeft; }
    // Any letter as written, in capitals where its script has them.
    bool IsGeneric() const { return Def.Alphabet.isEmpty(); }
    // Today's A-Z, with a fill in which every letter is as likely.
    bool IsPlain() const { return Def.Case == Casing::English; }
    // The alphabet's letters in order, and how often each is drawn for the fill.
    const QStringList& Letters() const { return AlphabetLetters; }
    const std::vector<int>& Frequencies() const { return Def.Frequencies; }
    const QString& Markers() const { return Def.Markers; }

    // Whether a cell of this language can hold Letter (one letter in capitals).
    bool Holds(const QString& Letter) const;
    // Text in this language's capitals: cased by its rules, composed (NFC),
    // each letter it does not hold folded to the ones it does where its
    // marks or a fold of its own lead there. What cannot be folded stays as
    // written, for the word rules to refuse.
    QString Capitals(const QString& Text) const;
    // Text in this language's capitals with every mark it was written with,
    // composed: the word as its list wrote it (CAFÉ where the grid holds CAFE).
    QString Cased(const QString& Text) const;

private:
    QString FoldedLetter(const QString& Letter) const;

    Definition Def;
    QStringList AlphabetLetters;
};
