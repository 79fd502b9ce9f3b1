#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>

#include <span>

// Design words as placement sees them: without their spaces, '!' and '-', in
// Latin-1, all in one buffer, so that a placement allocates twice rather than
// once per word.
class StrippedWords
{
public:
    explicit StrippedWords(const QStringList& Design);

    StrippedWords(const StrippedWords&) = delete; // the views point into Letters
    StrippedWords& operator=(const StrippedWords&) = delete;

    std::span<const QByteArrayView> Views() const { return {Words.cbegin(), Words.cend()}; }

private:
    QByteArray Letters;
    QList<QByteArrayView> Words;
};
