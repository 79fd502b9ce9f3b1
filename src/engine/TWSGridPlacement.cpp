#include "TWSGrid.h"

#include "DensePlacer.h"
#include "HiddenMessage.h"
#include "Languages.h"
#include "LetterFill.h"
#include "MessagePacker.h"
#include "RudeWords.h"
#include "StrippedWords.h"
#include "UniqueGuard.h"
#include "WordWalk.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <span>

namespace {

// Candidates drawn for one word before it counts as unplaceable.
constexpr int MaxDraws = 5000;

// What a placement works on: the shape, the directions allowed and the generator.
struct PlacementSpace {
    const CellBlock<std::uint8_t>& Mask;
    int Width = 0;
    int Height = 0;
    std::uint8_t Allowed = AllDirections;
    RandomSource& Random;
};

// Random candidates for one stripped word into Letters: column, row and
// direction drawn in that order, every draw counted, also those that fail the
// direction or the bounds test. With a guard, Word is its word Id.
bool PlaceAtRandom(const PlacementSpace& Space, CellBlock<char>& Letters, QByteArrayView Word, WordPlace& Place,
                   UniqueGuard* Guard = nullptr, int Id = 0)
{
    if (Word.isEmpty())
        return false; // it would cover no cell
    // Locals, so that the generator and the grid's size stay in registers.
    RandomSource random = Space.Random;
    const int width = Space.Width;
    const int height = Space.Height;
    const std::uint8_t allowed = Space.Allowed;
    for (int draws = 1;; ++draws) {
        const int col = random.Draw(width);
        const int row = random.Draw(height);
        const int d = random.Draw(DirectionCount);
        const Direction dir = DirectionFromIndex(d);
        int endCol = 0;
        int endRow = 0;
        WalkEnd(col, row, dir, Word.size(), endCol, endRow);
        if (draws >= MaxDraws)
            break;
        if (!(allowed & (1u << d)) || endCol < 0 || endCol >= width || endRow < 0 || endRow >= height)
            continue;
        if (CountCrossings(Space.Mask, Letters, Word, col, row, dir, 0) < 0)
            continue;
        const WordPlace candidate{col, row, endCol, endRow, dir};
        if (Guard && !Guard->Allows(Letters, Id, candidate))
            continue;
        if (Guard)
            Guard->Commit(Id, candidate);
        WriteWord(Letters, Word, col, row, dir);
        Place = candidate;
        Space.Random = random;
        return true;
    }
    Space.Random = random;
    return false;
}

// A filler letter for (Col, Row) that the guard allows: drawn again until one
// fits, which gives every fitting letter the same chance. None when no letter fits.
std::optional<char> FairLetter(CellBlock<char>& Letters, int Col, int Row, char Drawn, const UniqueGuard& Guard,
                               const LetterFill& Fill, RandomSource& Random)
{
    char& cell = Letters[Col][Row];
    cell = Drawn;
    if (Guard.AllowsLetter(Letters, Col, Row))
        return Drawn;
    std::array<char, 256> fitting{};
    int count = 0;
    for (const char letter : Fill.Codes()) {
        cell = letter;
        if (Guard.AllowsLetter(Letters, Col, Row))
            fitting[count++] = letter;
    }
    cell = 0;
    if (count == 0)
        return std::nullopt;
    return fitting[Random.Draw(count)];
}

// Letters for one whole row. Vectorised, GCC would pass every byte of these
// column-strided stores through the stack.
#if defined(__GNUC__) && !defined(__clang__)
[[gnu::optimize("no-tree-vectorize")]]
#endif
void WriteRow(CellBlock<char>& Letters, int Row, const char* Codes)
{
    for (int col = 0; col < MaxGridSize; ++col)
        Letters[col][Row] = Codes[col];
}

bool NeedsFiller(const CellBlock<std::uint8_t>& Mask, const CellBlock<char>& Letters, int Col, int Row)
{
    // No short-circuit: the counting loop below stays free of branches.
    return Mask[Col][Row] & (Letters[Col][Row] == 0);
}

// Every set cell of the whole block without a letter gets one of the fill's,
// row by row, one draw each. The draws are taken in one batch beforehand.
void FillEmptyCells(const CellBlock<std::uint8_t>& Mask, CellBlock<char>& Letters, const LetterFill& Fill,
                    RandomSource& Random)
{
    std::array<int, MaxGridSize> rowNeeds{};
    for (int col = 0; col < MaxGridSize; ++col) {
        for (int row = 0; row < MaxGridSize; ++row)
            rowNeeds[row] += int(NeedsFiller(Mask, Letters, col, row));
    }
    int count = 0;
    for (const int needs : rowNeeds)
        count += needs;
    std::array<char, MaxGridSize * MaxGridSize> codes; // the first count are drawn below
    Fill.DrawMany(Random, std::span(codes.data(), std::size_t(count)));
    const char* next = codes.data();
    for (int row = 0; row < MaxGridSize; ++row) {
        if (rowNeeds[row] == MaxGridSize) {
            // Most rows of a puzzle lie beyond its width and height, wholly set and empty.
            WriteRow(Letters, row, next);
            next += MaxGridSize;
            continue;
        }
        for (int col = 0; col < MaxGridSize; ++col) {
            if (NeedsFiller(Mask, Letters, col, row))
                Letters[col][row] = *next++;
        }
    }
}

// The same fill, where each letter must also keep every word to its one reading.
// Fails only when the guard allows no letter in some cell.
bool FillEmptyCellsFairly(const CellBlock<std::uint8_t>& Mask, CellBlock<char>& Letters, const UniqueGuard& Guard,
                          const LetterFill& Fill, RandomSource& Random)
{
    for (int row = 0; row < MaxGridSize; ++row) {
        for (int col = 0; col < MaxGridSize; ++col) {
            if (!NeedsFiller(Mask, Letters, col, row))
                continue;
            const char drawn = Fill.Draw(Random);
            const std::optional<char> letter = FairLetter(Letters, col, row, drawn, Guard, Fill, Random);
            if (!letter)
                return false;
            Letters[col][row] = *letter;
        }
    }
    return true;
}

// The whole placement but its commit: the stripped words into Letters, which
// starts empty, then the filler letters. On success Places[i] tells where
// Words[i] lies; on failure both hold partial work. The dense strategy gives
// up after DenseAttempts tries of the whole list.
// The set cells of the grid that no word has a letter in yet.
CellBlock<std::uint8_t> FillerCells(const PlacementSpace& Space, const CellBlock<char>& Letters)
{
    CellBlock<std::uint8_t> filler{};
    for (int col = 0; col < Space.Width; ++col) {
        for (int row = 0; row < Space.Height; ++row)
            filler[col][row] = NeedsFiller(Space.Mask, Letters, col, row) ? 1 : 0;
    }
    return filler;
}

bool PlaceAndFill(const PlacementSpace& Space, std::span<const QByteArrayView> Words, const LetterFill& Fill,
                  const PlacementOptions& Options, CellBlock<char>& Letters, std::array<WordPlace, MaxWords>& Places,
                  int DenseAttempts = DensePlacer::MaxAttempts, const RudeWords* Rude = nullptr)
{
    FillBlock<char>(Letters, 0);
    std::optional<UniqueGuard> guard;
    if (Options.Unique)
        guard.emplace(Words, Space.Mask, Space.Width, Space.Height);
    UniqueGuard* const fairness = guard ? &*guard : nullptr;

    if (Options.Strategy == PlacementStrategy::Dense) {
        DensePlacer placer(Space.Mask, Space.Width, Space.Height, Space.Allowed, Space.Random, fairness);
        if (!placer.Place(Words, Letters, Places, DenseAttempts))
            return false;
    } else {
        for (int i = 0; i < int(Words.size()); ++i) {
            if (!PlaceAtRandom(Space, Letters, Words[i], Places[i], fairness, i))
                return false;
        }
    }
    const CellBlock<std::uint8_t> filler = Rude ? FillerCells(Space, Letters) : CellBlock<std::uint8_t>{};
    if (!guard)
        FillEmptyCells(Space.Mask, Letters, Fill, Space.Random);
    else if (!FillEmptyCellsFairly(Space.Mask, Letters, *guard, Fill, Space.Random))
        return false;
    if (Rude) {
        // A filler letter that spells an offensive word is drawn again, by the fill's own rules.
        Rude->Clean(Space.Mask, Space.Width, Space.Height, Letters, filler, [&](int col, int row) {
            const char drawn = Fill.Draw(Space.Random);
            if (!guard) {
                Letters[col][row] = drawn;
                return;
            }
            const char kept = Letters[col][row];
            Letters[col][row] = FairLetter(Letters, col, row, drawn, *guard, Fill, Space.Random).value_or(kept);
        });
    }
    return true;
}

// The number of places Word can be read from on the set cells, a place being
// the cells it covers (a palindrome read both ways over the same cells counts once).
int ReadingCount(const CellBlock<std::uint8_t>& Mask, const CellBlock<char>& Letters, QByteArrayView Word, int Width,
                 int Height)
{
    std::set<CellSpan> places;
    for (int col = 0; col < Width && !Word.isEmpty(); ++col) {
        for (int row = 0; row < Height; ++row) {
            for (int d = 0; d < DirectionCount; ++d) {
                if (const auto span = ReadingAt(Mask, Letters, Word, col, row, DirectionFromIndex(d), Width, Height))
                    places.insert(*span);
            }
        }
    }
    return int(places.size());
}

// The words packed around the message's letters into Letters, which the
// filler letters then complete beyond the grid; when Unique, only a packing
// that reads every word once is taken. On failure, Failure says why and
// NearestFree is the packer's.
bool PlaceAroundMessage(const PlacementSpace& Space, std::span<const QByteArrayView> Words, QByteArrayView Message,
                        const LetterFill& Fill, bool Unique, CellBlock<char>& Letters,
                        std::array<WordPlace, MaxWords>& Places, QString& Failure, int& NearestFree)
{
    MessagePacker packer(Space.Mask, Space.Width, Space.Height, Space.Allowed, Space.Random);
    const auto readOnce = [&](const CellBlock<char>& letters) {
        return std::all_of(Words.begin(), Words.end(), [&](QByteArrayView word) {
            return ReadingCount(Space.Mask, letters, word, Space.Width, Space.Height) == 1;
        });
    };
    if (!packer.Place(Words, Message, Letters, Places, Unique ? MessagePacker::Acceptance(readOnce) : nullptr)) {
        NearestFree = packer.NearestFree();
        Failure = HiddenMessage::FitFailure(int(Message.size()), NearestFree);
        return false;
    }
    FillEmptyCells(Space.Mask, Letters, Fill, Space.Random);
    return true;
}

} // namespace

bool TWSGrid::PlaceWords()
{
    return PlaceWords(PlacementOptions{});
}

bool TWSGrid::PlaceWords(const PlacementOptions& Options)
{
    MessageFailure.clear();
    MessageNearestFree = -1;
    const int listed = DesignWords.Count();
    if (listed + Extras.SecretWords.Count() > MaxWords || !LetterlessWordFailure().isEmpty())
        return false; // the placed-word table holds no more, or a word would cover no cell
    Random.Reseed();
    // The secret words are placed with the listed ones, after them in the table.
    const QStringList words = DesignWords.Items() + Extras.SecretWords.Items();
    const CellAlphabet alphabet = CellAlphabet::For(Profile(), words);
    const StrippedWords stripped(words, alphabet);
    const LetterFill fill(Profile(), alphabet, stripped.Views(), Options.WordLetterFill);
    std::array<WordPlace, MaxWords> places{};
    const PlacementSpace space{CellMask, GridWidth, GridHeight, AllowedDirections, Random};
    static const RudeWords rude; // the English list: the only one yet
    const QByteArray message = HiddenMessage::Letters(Extras.Message);
    const bool placed =
        message.isEmpty() ? PlaceAndFill(space, stripped.Views(), fill, Options, PlacementLetters, places,
                                         DensePlacer::MaxAttempts, Language == Languages::EnglishCode ? &rude : nullptr)
                          : PlaceAroundMessage(space, stripped.Views(), message, fill, Options.Unique, PlacementLetters,
                                               places, MessageFailure, MessageNearestFree);
    if (!placed)
        return false;

    Alphabet = alphabet;
    Letters = PlacementLetters;
    PlacedWords.Assign(DesignWords);
    Extras.PlacedSecrets.clear();
    for (int i = 0; i < Extras.SecretWords.Count(); ++i)
        Extras.PlacedSecrets.append({Extras.SecretWords[i], places[listed + i], false});
    for (int i = 0; i < listed; ++i) {
        PlacedWord& entry = PlacedWordTable[i];
        entry = {places[i], entry.Found, {}};
    }
    return true;
}

std::optional<int> TWSGrid::SmallestDenseSquare(bool Unique, std::uint32_t Seed) const
{
    if (DesignWords.IsEmpty() || DesignWords.Count() > MaxWords || AllowedDirections == 0
        || !LetterlessWordFailure().isEmpty())
        return std::nullopt;
    const CellAlphabet alphabet = CellAlphabet::For(Profile(), DesignWords.Items());
    const StrippedWords stripped(DesignWords.Items(), alphabet);
    const LetterFill fill(Profile(), alphabet, stripped.Views());
    qsizetype longest = 0;
    for (const QByteArrayView word : stripped.Views())
        longest = std::max(longest, word.size());
    CellBlock<std::uint8_t> everyCell;
    FillBlock<std::uint8_t>(everyCell, 1); // as a new grid's mask
    CellBlock<char> letters;
    std::array<WordPlace, MaxWords> places{};
    const auto fits = [&](int size, int attempts) {
        // The generator as PlaceWords seeds it, so that a placement at this size gives the same puzzle.
        RandomSource random;
        random.SetFixedSeed(Seed);
        random.Reseed();
        return PlaceAndFill({everyCell, size, size, AllowedDirections, random}, stripped.Views(), fill,
                            {PlacementStrategy::Dense, Unique}, letters, places, attempts);
    };

    // A whole placement that fails costs every attempt; the first attempt alone
    // finds a size that fits at a fraction of that. Only the sizes just below
    // it, where a later attempt may still succeed, are tried in full.
    const int smallest = std::max<int>(MinGridSize, int(longest));
    int size = smallest;
    while (size < MaxGridSize && !fits(size, 1))
        ++size;
    if (size == MaxGridSize && !fits(size, DensePlacer::MaxAttempts))
        return std::nullopt;
    while (size > smallest && fits(size - 1, DensePlacer::MaxAttempts))
        --size;
    return size;
}

std::optional<WordPlace> TWSGrid::PlaceWord(const QString& Word)
{
    WordPlace place;
    if (!PlaceAtRandom({CellMask, GridWidth, GridHeight, AllowedDirections, Random}, PlacementLetters, WordCells(Word),
                       place))
        return std::nullopt;
    return place;
}

QString TWSGrid::LetterlessWordFailure() const
{
    for (const QString& word : DesignWords.Items()) {
        if (StripWord(word).isEmpty())
            return QStringLiteral("Unable to place '%1' in puzzle: the word has no letters.").arg(word);
    }
    return {};
}

QList<int> TWSGrid::PlacedWordReadings() const
{
    QList<int> readings;
    readings.reserve(PlacedWords.Count());
    for (const QString& placed : PlacedWords.Items())
        readings.append(ReadingCount(CellMask, Letters, WordCells(placed), GridWidth, GridHeight));
    return readings;
}
