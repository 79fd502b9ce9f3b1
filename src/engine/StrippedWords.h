#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>

#include <span>

class CellAlphabet;

// Design words as placement sees them: without their spaces, '!' and '-',
// as codes of the puzzle's alphabet, all in one buffer, so that a placement
// allocates twice rather than once per word. A word with a letter the
// alphabet lacks is empty, and cannot be placed.
class StrippedWords
{
public:
    StrippedWords(const QStringList& Design, const CellAlphabet& Alphabet);

    StrippedWords(const StrippedWords&) = delete; // the views point into Letters
    StrippedWords& operator=(const StrippedWords&) = delete;

    std::span<const QByteArrayView> Views() const { return {Words.cbegin(), Words.cend()}; }

private:
    QByteArray Letters;
    QList<QByteArrayView> Words;
};
