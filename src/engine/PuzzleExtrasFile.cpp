#include "PuzzleExtrasFile.h"

#include "DifficultyLevel.h"
#include "Graphemes.h"
#include "HiddenMessage.h"
#include "Languages.h"
#include "TextReader.h"
#include "WordRules.h"

#include <QStringList>

#include <array>

namespace PuzzleExtrasFile {

namespace {

    constexpr QByteArrayView LevelTag = "Level: ";
    constexpr QByteArrayView MessageTag = "Message: ";
    constexpr QByteArrayView SecretTag = "Secret: ";
    constexpr QByteArrayView PlacedTag = "Secret placed: ";
    constexpr qsizetype MaxLine = 1000;

    void WriteLine(QByteArray& Out, QByteArrayView Tag, QByteArrayView Value)
    {
        Out.append(Tag);
        Out.append(Value);
        Out.append("\r\n");
    }

    std::optional<int> Number(const QString& Text, int Lowest, int Highest)
    {
        bool ok = false;
        const int value = Text.toInt(&ok);
        return ok && value >= Lowest && value <= Highest ? std::optional(value) : std::nullopt;
    }

    // A word as the word rules take it: the file's other lines hold no other.
    bool IsWord(const QString& Word)
    {
        return WordRules::CheckText(Word, false, WordRules::MaxLength, Languages::Generic()).Result
                   == WordRules::Verdict::Acceptable
               && !WordRules::StripWord(Word).isEmpty();
    }

    // "3 4 3 8 4 ICE CREAM!": start, end and direction, then the word.
    std::optional<PlacedSecret> ReadPlaced(const QString& Text)
    {
        const QStringList fields = Text.split(u' ');
        if (fields.size() < 6)
            return std::nullopt;
        std::array<int, 5> numbers{};
        for (int k = 0; k < 5; ++k) {
            const std::optional<int> value = Number(fields[k], 0, k == 4 ? DirectionCount - 1 : MaxGridSize - 1);
            if (!value)
                return std::nullopt;
            numbers[k] = *value;
        }
        const QString word = fields.mid(5).join(u' ');
        const WordPlace place{numbers[0], numbers[1], numbers[2], numbers[3], DirectionFromIndex(numbers[4])};
        if (!IsWord(word)
            || !WalkFits(place, Graphemes::Split(WordRules::StripWord(word)).size(), MaxGridSize, MaxGridSize))
            return std::nullopt;
        return PlacedSecret{word, place, false};
    }

} // namespace

void Write(QByteArray& Out, const PuzzleExtras& Extras)
{
    if (Extras.Level != 0)
        WriteLine(Out, LevelTag, QByteArray::number(Extras.Level));
    if (!Extras.Message.isEmpty())
        WriteLine(Out, MessageTag, Extras.Message.toUtf8());
    for (const QString& word : Extras.SecretWords.Items())
        WriteLine(Out, SecretTag, word.toUtf8());
    for (const PlacedSecret& secret : Extras.PlacedSecrets) {
        const WordPlace& place = secret.Place;
        WriteLine(Out, PlacedTag,
                  QStringLiteral("%1 %2 %3 %4 %5 %6")
                      .arg(place.StartCol)
                      .arg(place.StartRow)
                      .arg(place.EndCol)
                      .arg(place.EndRow)
                      .arg(DirectionIndex(place.Dir))
                      .arg(secret.Word)
                      .toUtf8());
    }
}

std::optional<PuzzleExtras> Read(TextReader& Reader)
{
    PuzzleExtras extras;
    while (!Reader.AtEnd()) {
        const QByteArrayView line = Reader.ReadLine();
        if (line.size() > MaxLine)
            return std::nullopt;
        if (line.startsWith(LevelTag)) {
            const std::optional<int> level = Number(QString::fromLatin1(line.sliced(LevelTag.size())),
                                                    DifficultyLevel::Easiest, DifficultyLevel::Hardest);
            if (!level)
                return std::nullopt;
            extras.Level = *level;
        } else if (line.startsWith(MessageTag)) {
            extras.Message = QString::fromUtf8(line.sliced(MessageTag.size()));
            if (!HiddenMessage::CheckText(extras.Message).isEmpty())
                return std::nullopt;
        } else if (line.startsWith(SecretTag)) {
            const QString word = QString::fromUtf8(line.sliced(SecretTag.size()));
            if (!IsWord(word) || extras.SecretWords.Count() >= MaxWords)
                return std::nullopt;
            extras.SecretWords.Add(word);
        } else if (line.startsWith(PlacedTag)) {
            const std::optional<PlacedSecret> secret = ReadPlaced(QString::fromUtf8(line.sliced(PlacedTag.size())));
            if (!secret || extras.PlacedSecrets.size() >= MaxWords)
                return std::nullopt;
            extras.PlacedSecrets.append(*secret);
        }
    }
    return extras;
}

} // namespace PuzzleExtrasFile
