#include "UniqueGuard.h"

#include <algorithm>

UniqueGuard::UniqueGuard(std::span<const QByteArrayView> Words, const CellBlock<std::uint8_t>& Mask, int Width,
                         int Height)
    : Words(Words), Mask(Mask), Width(Width), Height(Height), Inside(Words.size()), SpellsTwice(Words.size(), false)
{
    for (int id = 0; id < int(Words.size()); ++id) {
        for (int k = 0; k < Words[id].size(); ++k)
            Uses[static_cast<unsigned char>(Words[id][k])].push_back({id, k});
    }
    // Where a word lies, the words it spells read on its cells: known beforehand,
    // these readings turn most positions that cannot be fair away at once.
    for (int outer = 0; outer < int(Words.size()); ++outer) {
        const qsizetype length = Words[outer].size();
        QByteArray reversed = Words[outer].toByteArray();
        std::reverse(reversed.begin(), reversed.end());
        for (int inner = 0; inner < int(Words.size()); ++inner) {
            const QByteArrayView word = Words[inner];
            if (inner == outer || word.isEmpty())
                continue;
            int spelled = -1;
            for (qsizetype k = 0; k + word.size() <= length; ++k) {
                const bool forwards = Words[outer].sliced(k, word.size()) == word;
                const bool backwards = QByteArrayView(reversed).sliced(length - k - word.size(), word.size()) == word;
                if (!forwards && !backwards)
                    continue;
                if (spelled >= 0)
                    SpellsTwice[outer] = true;
                spelled = int(k);
                Inside[outer].push_back({inner, spelled});
            }
        }
    }
    Reset();
}

void UniqueGuard::Reset()
{
    IsPlaced.assign(Words.size(), false);
    PlacedAt.assign(Words.size(), {});
    SeenAt.assign(Words.size(), {});
    Pending.clear();
}

template <typename Visit>
void UniqueGuard::ForEachReading(const CellBlock<char>& Letters, int Col, int Row, Visit&& visit) const
{
    for (const LetterUse& use : Uses[static_cast<unsigned char>(Letters[Col][Row])]) {
        const QByteArrayView word = Words[use.Id];
        for (int d = 0; d < DirectionCount; ++d) {
            const Direction dir = DirectionFromIndex(d);
            const int startCol = Col - use.Offset * DirectionDeltaCol[d];
            const int startRow = Row - use.Offset * DirectionDeltaRow[d];
            if (const auto span = ReadingAt(Mask, Letters, word, startCol, startRow, dir, Width, Height))
                visit(Reading{use.Id, *span});
        }
    }
}

bool UniqueGuard::StillOnePlace(const Reading& Seen) const
{
    // The reading is new (it passes through a letter just written); with one
    // seen before, or another new one elsewhere, the word would read twice.
    return SeenAt[Seen.Id].empty() && std::all_of(Pending.begin(), Pending.end(), [&](const Reading& other) {
               return other.Id != Seen.Id || other.Where == Seen.Where;
           });
}

bool UniqueGuard::InnerWordsReadOnce(int Id, const WordPlace& Place) const
{
    if (SpellsTwice[Id])
        return false;
    const int dc = DirectionDeltaCol[DirectionIndex(Place.Dir)];
    const int dr = DirectionDeltaRow[DirectionIndex(Place.Dir)];
    return std::all_of(Inside[Id].begin(), Inside[Id].end(), [&](const LetterUse& inner) {
        const int last = inner.Offset + int(Words[inner.Id].size()) - 1;
        const CellSpan where = CellSpan::Between(Place.StartCol + inner.Offset * dc, Place.StartRow + inner.Offset * dr,
                                                 Place.StartCol + last * dc, Place.StartRow + last * dr);
        if (IsPlaced[inner.Id])
            return PlacedAt[inner.Id] == where;
        const std::vector<CellSpan>& seen = SeenAt[inner.Id];
        return std::all_of(seen.begin(), seen.end(), [&](const CellSpan& other) { return other == where; });
    });
}

bool UniqueGuard::Allows(CellBlock<char>& Letters, int Id, const WordPlace& Place)
{
    const CellSpan own = CellSpan::Of(Place);
    const std::vector<CellSpan>& seen = SeenAt[Id];
    if (std::any_of(seen.begin(), seen.end(), [&](const CellSpan& where) { return where != own; }))
        return false; // it already reads elsewhere
    if (!InnerWordsReadOnce(Id, Place))
        return false;

    // Written for the test, then taken out again.
    const QByteArrayView word = Words[Id];
    const int dc = DirectionDeltaCol[DirectionIndex(Place.Dir)];
    const int dr = DirectionDeltaRow[DirectionIndex(Place.Dir)];
    std::array<std::pair<int, int>, MaxGridSize> written{};
    int writtenCount = 0;
    for (qsizetype k = 0; k < word.size(); ++k) {
        const int col = Place.StartCol + static_cast<int>(k) * dc;
        const int row = Place.StartRow + static_cast<int>(k) * dr;
        if (Letters[col][row] == 0) {
            Letters[col][row] = word[k];
            written[writtenCount++] = {col, row};
        }
    }

    Pending.clear();
    bool fair = true;
    for (int i = 0; i < writtenCount && fair; ++i) {
        ForEachReading(Letters, written[i].first, written[i].second, [&](const Reading& reading) {
            if (!fair || (reading.Id == Id && reading.Where == own))
                return;
            // A placed word lies on old letters only, so a reading through a new one is a second place.
            if (reading.Id == Id || IsPlaced[reading.Id] || !StillOnePlace(reading)) {
                fair = false;
                return;
            }
            Pending.push_back(reading);
        });
    }

    for (int i = 0; i < writtenCount; ++i)
        Letters[written[i].first][written[i].second] = 0;
    if (!fair)
        Pending.clear();
    return fair;
}

void UniqueGuard::Commit(int Id, const WordPlace& Place)
{
    IsPlaced[Id] = true;
    PlacedAt[Id] = CellSpan::Of(Place);
    for (const Reading& reading : Pending) {
        std::vector<CellSpan>& seen = SeenAt[reading.Id];
        if (std::find(seen.begin(), seen.end(), reading.Where) == seen.end())
            seen.push_back(reading.Where);
    }
    Pending.clear();
}

bool UniqueGuard::AllowsLetter(const CellBlock<char>& Letters, int Col, int Row) const
{
    if (Col >= Width || Row >= Height)
        return true; // outside the grid nothing is read
    bool fair = true;
    ForEachReading(Letters, Col, Row, [&](const Reading& reading) {
        if (reading.Where != PlacedAt[reading.Id])
            fair = false;
    });
    return fair;
}
