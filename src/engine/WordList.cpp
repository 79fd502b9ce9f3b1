#include "WordList.h"

#include <algorithm>

int WordList::Compare(const QString& a, const QString& b)
{
    // Case-folded ordinal order: a total order that ignores case and is the
    // same on every machine, so files written anywhere list words alike.
    return QString::compare(a, b, Qt::CaseInsensitive);
}

int WordList::LowerBound(const QString& word) const
{
    // Lists are mostly built in order (files list their words sorted): try the end first.
    if (Words.isEmpty() || Compare(Words.constLast(), word) < 0)
        return Count();
    const auto it = std::lower_bound(Words.cbegin(), Words.cend(), word,
                                     [](const QString& item, const QString& key) { return Compare(item, key) < 0; });
    return static_cast<int>(it - Words.cbegin());
}

int WordList::IndexOf(const QString& word) const
{
    const int index = LowerBound(word);
    return (index < Count() && Compare(Words[index], word) == 0) ? index : -1;
}

int WordList::Add(const QString& word)
{
    const int index = LowerBound(word);
    if (index < Count() && Compare(Words[index], word) == 0)
        return -1;
    Words.insert(index, word);
    Notify();
    return index;
}

void WordList::Delete(int index)
{
    Words.removeAt(index);
    Notify();
}

void WordList::Clear()
{
    Words.clear();
    Notify();
}

void WordList::Assign(const WordList& other)
{
    Words = other.Words;
    Notify();
}

void WordList::Notify() const
{
    if (OnChange)
        OnChange();
}
