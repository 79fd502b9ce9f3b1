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
    const auto at = std::upper_bound(Cumulative.cbegin(), Cumulative.cend(), drawn);
    return Letters.at(qsizetype(at - Cumulative.cbegin()));
}
