#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// A puzzle holds at most this many words: the capacity of the grid's word tables.
inline constexpr int MaxWords = 100;

// A word list kept in ascending case-insensitive order. Adding a word equal
// (ignoring case) to one already held does nothing; lookups use the same
// comparison. One observer is told after every change.
class WordList
{
public:
    using Observer = std::function<void()>;

    int Count() const { return static_cast<int>(Words.size()); }
    bool IsEmpty() const { return Words.isEmpty(); }
    const QString& operator[](int index) const { return Words[index]; }
    const QStringList& Items() const { return Words; }

    // Position of Word, or -1.
    int IndexOf(const QString& word) const;
    bool Contains(const QString& word) const { return IndexOf(word) >= 0; }

    // Inserts Word at its sorted position and returns that position,
    // or returns -1 and changes nothing when an equal word is already held.
    int Add(const QString& word);
    void Delete(int index);
    void Clear();
    void Assign(const WordList& other);

    void SetObserver(Observer observer) { OnChange = std::move(observer); }

    static int Compare(const QString& a, const QString& b);

private:
    // Index of the first word not less than Word.
    int LowerBound(const QString& word) const;
    void Notify() const;

    QStringList Words;
    Observer OnChange;
};
