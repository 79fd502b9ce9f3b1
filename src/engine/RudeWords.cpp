#include "RudeWords.h"

#include "Direction.h"
#include "WordListFile.h"

#include <QFile>

#include <vector>

namespace {

// Rounds of redrawing before giving up: each round changes every offending
// filler cell, so one or two nearly always do.
constexpr int MaxRounds = 64;

QList<QByteArray> EnglishList()
{
    QFile file(QStringLiteral(":/rudewords/en.txt"));
    QList<QByteArray> words;
    if (!file.open(QIODevice::ReadOnly))
        return words;
    WordListFile::ForEachLine(file.readAll(), [&words](QByteArrayView line) {
        if (!line.trimmed().isEmpty())
            words.append(line.trimmed().toByteArray().toUpper());
    });
    return words;
}

} // namespace

RudeWords::RudeWords() : RudeWords(EnglishList())
{
}

RudeWords::RudeWords(QList<QByteArray> Words) : List(std::move(Words))
{
}

bool RudeWords::Contains(QByteArrayView Word) const
{
    return std::any_of(List.cbegin(), List.cend(), [&](const QByteArray& rude) { return rude == Word; });
}

bool RudeWords::Clean(const CellBlock<std::uint8_t>& Mask, int Width, int Height, CellBlock<char>& Letters,
                      const CellBlock<std::uint8_t>& Filler, const std::function<void(int Col, int Row)>& Redraw) const
{
    for (int round = 0; round < MaxRounds; ++round) {
        CellBlock<std::uint8_t> offending{};
        bool found = false;
        for (int col = 0; col < Width; ++col) {
            for (int row = 0; row < Height; ++row) {
                if (!Mask[col][row])
                    continue;
                for (const QByteArray& word : List) {
                    if (word.front() != Letters[col][row])
                        continue;
                    for (int d = 0; d < DirectionCount; ++d) {
                        const int dc = DirectionDeltaCol[d];
                        const int dr = DirectionDeltaRow[d];
                        const int endCol = col + dc * int(word.size() - 1);
                        const int endRow = row + dr * int(word.size() - 1);
                        if (endCol < 0 || endCol >= Width || endRow < 0 || endRow >= Height)
                            continue;
                        bool reads = true;
                        bool usesFiller = false;
                        for (int k = 0; k < word.size() && reads; ++k) {
                            const int c = col + k * dc;
                            const int r = row + k * dr;
                            reads = Mask[c][r] && Letters[c][r] == word[k];
                            usesFiller = usesFiller || Filler[c][r];
                        }
                        if (!reads || !usesFiller)
                            continue;
                        found = true;
                        for (int k = 0; k < word.size(); ++k)
                            offending[col + k * dc][row + k * dr] |= Filler[col + k * dc][row + k * dr];
                    }
                }
            }
        }
        if (!found)
            return true;
        for (int row = 0; row < Height; ++row) {
            for (int col = 0; col < Width; ++col) {
                if (offending[col][row])
                    Redraw(col, row);
            }
        }
    }
    return false;
}
