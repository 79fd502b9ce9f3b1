#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The themed word lists the program comes with, for classrooms: plain text
// files of one word a line, built into the program, each known by its name
// ("animals", "sea-life") and the language its words are in.
namespace ReadyWordLists {

struct Entry {
    QString Name;
    QString Language; // ISO 639-1, "en"
    int WordCount = 0;
};

// Every list, by language and then by name.
QList<Entry> All();

// The bytes of list Name, as a word-list file holds them; none for a name that is no list.
std::optional<QByteArray> Bytes(const QString& Name);

// A puzzle title for list Name: "sea-life" gives "SEA LIFE".
QString TitleOf(const QString& Name);

} // namespace ReadyWordLists
