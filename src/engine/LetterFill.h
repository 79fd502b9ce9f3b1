#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <span>
#include <vector>

class CellAlphabet;
class LanguageProfile;
class RandomSource;

// The letters that fill the cells no word covers, drawn as often as the
// language uses them, so that no rare letter gives a word away. English
// draws A to Z all alike, one draw a cell, as every puzzle always has; the
// generic profile draws the words' own letters as often as they have them.
class LetterFill
{
public:
    // Words are the stripped words as codes of Alphabet. TowardWords draws
    // half the letters, on average, from the words' own letters as often as
    // they have them, so that false starts abound.
    LetterFill(const LanguageProfile& Profile, const CellAlphabet& Alphabet, std::span<const QByteArrayView> Words,
               bool TowardWords = false);

    // A to Z, each as likely: the draw is Draw(26) plus 'A'.
    bool Uniform() const { return Total == 0; }
    // One filler letter's code.
    char Draw(RandomSource& Random) const;
    // Out.size() filler letters' codes in one batch, for a whole grid: A to Z
    // as that many Draw calls give them, a language's letters from two bytes
    // of the generator each (their shares then rounded to 1 / 65536).
    void DrawMany(RandomSource& Random, std::span<char> Out) const;
    // Every code the fill can draw, most frequent first.
    const QByteArray& Codes() const { return Letters; }

private:
    void Add(char Code, int Weight);

    QByteArray Letters;
    std::vector<int> Cumulative; // Cumulative[i]: the weights of Letters[0] to Letters[i]
    int Total = 0;
    // Guide[g]: the first letter whose share reaches past g / GuideSize of
    // Total, where the search for a draw there starts.
    static constexpr int GuideSize = 256;
    std::vector<std::uint8_t> Guide;
    // The same shares out of 65536, for the batch, and its guide by a draw's high byte.
    std::vector<std::uint32_t> Cumulative16;
    std::vector<std::uint8_t> Guide16;
};
