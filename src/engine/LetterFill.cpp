#include "LetterFill.h"

#include "CellAlphabet.h"
#include "LanguageProfile.h"
#include "RandomSource.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

namespace {

// How often each letter of Words occurs, digits left out.
std::map<char, int> WordLetterCounts(std::span<const QByteArrayView> Words)
{
    std::map<char, int> counts;
    for (const QByteArrayView word : Words) {
        for (const char code : word) {
            if (code < '0' || code > '9')
                ++counts[code];
        }
    }
    return counts;
}

// Weights whose half comes from Base and half from Counts, each half scaled
// to the same total.
std::vector<std::pair<int, char>> TowardWordLetters(const std::vector<std::pair<int, char>>& Base,
                                                    const std::map<char, int>& Counts)
{
    constexpr int HalfTotal = 10000;
    int baseTotal = 0;
    for (const auto& [weight, code] : Base)
        baseTotal += weight;
    int countTotal = 0;
    for (const auto& [code, count] : Counts)
        countTotal += count;
    std::map<char, int> merged;
    for (const auto& [weight, code] : Base)
        merged[code] += std::max(1, weight * HalfTotal / baseTotal);
    for (const auto& [code, count] : Counts)
        merged[code] += count * HalfTotal / countTotal;
    std::vector<std::pair<int, char>> weights;
    for (const auto& [code, weight] : merged)
        weights.emplace_back(weight, code);
    return weights;
}

} // namespace

LetterFill::LetterFill(const LanguageProfile& Profile, const CellAlphabet& Alphabet,
                       std::span<const QByteArrayView> Words, bool TowardWords)
{
    std::vector<std::pair<int, char>> weights;
    if (Profile.IsGeneric()) {
        for (const auto& [code, count] : WordLetterCounts(Words))
            weights.emplace_back(count, code);
    } else if (!Profile.IsPlain()) {
        const QStringList& letters = Profile.Letters();
        for (qsizetype i = 0; i < letters.size(); ++i) {
            if (const int weight = Profile.Frequencies()[std::size_t(i)]; weight > 0)
                weights.emplace_back(weight, Alphabet.Code(letters[i]));
        }
    }
    if (TowardWords && !Profile.IsGeneric() && !WordLetterCounts(Words).empty()) {
        if (weights.empty()) {
            for (char letter = 'A'; letter <= 'Z'; ++letter)
                weights.emplace_back(1, letter);
        }
        weights = TowardWordLetters(weights, WordLetterCounts(Words));
    }
    if (weights.empty()) {
        // Also a list of digits alone, which gives the generic fill no letter.
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            Letters.append(letter);
        return;
    }
    // Most frequent first: the draw's search ends soonest on the likely letters.
    std::stable_sort(weights.begin(), weights.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [weight, code] : weights)
        Add(code, weight);
    Guide.resize(GuideSize);
    Guide16.resize(GuideSize);
    for (const int share : Cumulative)
        Cumulative16.push_back(std::uint32_t(std::int64_t(share) * 65536 / Total));
    std::size_t letter = 0;
    std::size_t letter16 = 0;
    for (int g = 0; g < GuideSize; ++g) {
        while (Cumulative[letter] <= std::int64_t(g) * Total / GuideSize)
            ++letter;
        Guide[std::size_t(g)] = static_cast<std::uint8_t>(letter);
        while (Cumulative16[letter16] <= std::uint32_t(g) * 256)
            ++letter16;
        Guide16[std::size_t(g)] = static_cast<std::uint8_t>(letter16);
    }
}

void LetterFill::DrawMany(RandomSource& Random, std::span<char> Out) const
{
    if (Uniform()) {
        const auto draws = reinterpret_cast<std::uint8_t*>(Out.data());
        Random.DrawMany(int(Letters.size()), std::span(draws, Out.size()));
        for (char& code : Out)
            code = static_cast<char>('A' + code);
        return;
    }
    std::vector<std::uint8_t> bytes(2 * Out.size());
    Random.DrawMany(256, bytes);
    for (std::size_t i = 0; i < Out.size(); ++i) {
        const std::uint32_t value = std::uint32_t(bytes[2 * i]) << 8u | bytes[2 * i + 1];
        std::size_t letter = Guide16[bytes[2 * i]];
        while (Cumulative16[letter] <= value)
            ++letter;
        Out[i] = Letters[qsizetype(letter)];
    }
}

void LetterFill::Add(char Code, int Weight)
{
    Letters.append(Code);
    Total += Weight;
    Cumulative.push_back(Total);
}

char LetterFill::Draw(RandomSource& Random) const
{
    if (Uniform())
        return static_cast<char>('A' + Random.Draw(int(Letters.size())));
    const int drawn = Random.Draw(Total);
    std::size_t letter = Guide[std::size_t(std::int64_t(drawn) * GuideSize / Total)];
    while (Cumulative[letter] <= drawn)
        ++letter;
    return Letters.at(qsizetype(letter));
}
