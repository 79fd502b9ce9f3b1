#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

class LanguageProfile;

// The letters a puzzle's cells hold, one byte a cell: A to Z and 0 to 9 as
// their own codes, every other letter (Ñ, Ж, א, a letter with a combining
// mark) as 128 plus its place in Extra; 0 is no letter. A puzzle of A to Z
// has no extra letters, so its cells are the bytes they always were.
class CellAlphabet
{
public:
    static constexpr int MaxExtra = 128;
    static constexpr unsigned char FirstExtraCode = 128;

    CellAlphabet() = default;
    // The non-ASCII letters of Profile's alphabet in its order, then those of
    // Words (already in its capitals) that it lacks, as many as fit.
    static CellAlphabet For(const LanguageProfile& Profile, const QStringList& Words);

    // Letter's code, or 0 when it has none.
    char Code(const QString& Letter) const;
    char Code(QChar Letter) const;
    // Letter's code, giving it one when it is new; 0 when the alphabet is full.
    char Add(const QString& Letter);
    // The letter of Code; empty for 0 and for a code without a letter.
    QString Letter(char Code) const;
    // The text a cell of Code is drawn with: its letter, and for a code that
    // is none the byte as a Latin-1 character, as a damaged file's cells have
    // always been drawn.
    QString CellText(char Code) const;
    // The codes of a word's letters (a word already stripped); empty when one
    // of them has no code.
    QByteArray Encode(const QString& Stripped) const;

    const QStringList& Extra() const { return ExtraLetters; }
    bool IsPlain() const { return ExtraLetters.isEmpty(); }
    bool operator==(const CellAlphabet& Other) const { return ExtraLetters == Other.ExtraLetters; }

private:
    QStringList ExtraLetters;
    // The codes of the extra letters of one character, looked up for every
    // letter of every word: Latin, Greek, Cyrillic, Hebrew and Arabic in a
    // table, the rest in a hash.
    static constexpr char16_t TableEnd = 0x800;
    std::array<char, TableEnd> TableCodes{};
    QHash<char16_t, char> OtherCodes;
};
