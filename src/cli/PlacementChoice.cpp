#include "PlacementChoice.h"

#include "CliError.h"
#include "CliUsage.h"
#include "DifficultyLevel.h"
#include "HiddenMessage.h"
#include "WholeNumber.h"

#include <QCommandLineParser>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString SeedOption = QStringLiteral("seed");
const QString StrategyOption = QStringLiteral("strategy");
const QString UniqueOption = QStringLiteral("unique");
const QString LevelOption = QStringLiteral("level");
const QString DirectionsOption = QStringLiteral("directions");
constexpr qint64 LargestSeed = std::numeric_limits<std::uint32_t>::max();

// What would place the words, after Choice failed on Grid: the smallest
// square the dense strategy fills with the same seed, or, when the shape is
// fixed, that it is too small.
QString Advice(const TWSGrid& grid, const PlacementChoice& choice)
{
    if (grid.AllowedDirections == 0)
        return QStringLiteral("No direction is allowed: name some with --directions.");
    QString advice;
    if (grid.SetCellCount() < grid.GridWidth * grid.GridHeight) {
        advice = QStringLiteral("The shape has too few cells for the list.");
    } else {
        // Without --seed the search takes one of its own and names it, so that the advice holds.
        const std::uint32_t seed = choice.Seed.value_or(QRandomGenerator::global()->generate());
        const QString seedOption = choice.Seed ? QString() : QStringLiteral(" --seed %1").arg(seed);
        const std::optional<int> size = grid.SmallestDenseSquare(choice.Unique, seed);
        advice = size ? QStringLiteral("The list fits at %1 x %1 with --strategy dense%2.").arg(*size).arg(seedOption)
                      : QStringLiteral("The list does not fit even at %1 x %1 with --strategy dense.").arg(MaxGridSize);
    }
    if (choice.Strategy == PlacementStrategy::Random)
        advice.prepend(QStringLiteral("--strategy dense may fit where random does not. "));
    return advice;
}

} // namespace

void PlacementChoice::AddOptions(QCommandLineParser& parser)
{
    parser.addOption(
        {SeedOption,
         QStringLiteral("Seed of the random placement (0 to %1), for a reproducible puzzle.").arg(LargestSeed),
         QStringLiteral("N")});
    parser.addOption({StrategyOption,
                      QStringLiteral("'random' (default): random positions, as the window places words; "
                                     "'dense': every fitting position, long words first, crossings preferred."),
                      QStringLiteral("random|dense")});
    parser.addOption(
        {UniqueOption, QStringLiteral("A fair puzzle: no listed word can be read anywhere but where it lies.")});
    parser.addOption({LevelOption,
                      QStringLiteral("Difficulty %1 to %2: 1 across and down only; 2 also diagonally down and up to "
                                     "the right; 3 all eight directions; 4 all eight, --unique, and a fill drawn "
                                     "toward the words' own letters. --directions overrides its directions.")
                          .arg(DifficultyLevel::Easiest)
                          .arg(DifficultyLevel::Hardest),
                      QStringLiteral("N")});
}

PlacementChoice PlacementChoice::FromParser(const QCommandLineParser& parser)
{
    PlacementChoice choice;
    if (parser.isSet(SeedOption)) {
        const QString text = parser.value(SeedOption);
        const std::optional<qint64> seed = WholeNumber(text, 0, LargestSeed);
        if (!seed)
            throw CliError::Usage(
                QStringLiteral("The seed must be a number from 0 to %1, not '%2'.").arg(LargestSeed).arg(text));
        choice.Seed = std::uint32_t(*seed);
    }
    choice.Strategy = CliUsage::Choice<PlacementStrategy>(
        parser, StrategyOption, QStringLiteral("strategy"),
        {{"random", PlacementStrategy::Random}, {"dense", PlacementStrategy::Dense}});
    choice.Unique = parser.isSet(UniqueOption);
    if (parser.isSet(LevelOption)) {
        const QString text = parser.value(LevelOption);
        const std::optional<qint64> level = WholeNumber(text, DifficultyLevel::Easiest, DifficultyLevel::Hardest);
        if (!level)
            throw CliError::Usage(QStringLiteral("The level must be %1, 2, 3 or %2, not '%3'.")
                                      .arg(DifficultyLevel::Easiest)
                                      .arg(DifficultyLevel::Hardest)
                                      .arg(text));
        choice.Level = int(*level);
    }
    // Only the commands that design a grid have --directions; optionNames asks without a warning.
    choice.DirectionsGiven = parser.optionNames().contains(DirectionsOption);
    return choice;
}

bool PlacementChoice::TryPlace(TWSGrid& grid) const
{
    const int level = Level.value_or(grid.Extras.Level);
    if (Level && !DirectionsGiven)
        grid.AllowedDirections = DifficultyLevel::Directions(*Level);
    grid.Extras.Level = level;
    grid.Random.SetFixedSeed(Seed);
    if (!grid.PlaceWords(PlacementOptions{Strategy, Unique || DifficultyLevel::Unique(level),
                                          DifficultyLevel::WordLetterFill(level)}))
        return false;
    grid.SetHighlight(HighlightMode::AllWords);
    return true;
}

void PlacementChoice::Fail(const TWSGrid& grid) const
{
    const QString letterless = grid.LetterlessWordFailure();
    if (!letterless.isEmpty())
        throw CliError::Failure(QString(), letterless);
    if (!grid.MessageFailure.isEmpty())
        throw CliError::Failure(QString(), grid.MessageFailure);
    PlacementChoice used = *this;
    used.Unique = Unique || DifficultyLevel::Unique(grid.Extras.Level);
    throw CliError::Failure(QString(), TWSGrid::PlacementFailure + QLatin1Char(' ') + Advice(grid, used));
}

void PlacementChoice::Place(TWSGrid& grid) const
{
    if (!TryPlace(grid))
        Fail(grid);
}

void PlacementChoice::PlaceOnSmallestSquare(TWSGrid& grid, const std::function<void(int side)>& layOut) const
{
    qsizetype longest = 0;
    for (const QString& word : grid.DesignWords.Items() + grid.Extras.SecretWords.Items())
        longest = std::max(longest, TWSGrid::StripWord(word).size());
    const auto letters = int(HiddenMessage::Letters(grid.Extras.Message).size());
    int side = std::max({MinGridSize, int(longest), int(std::ceil(std::sqrt(letters + longest)))});
    for (;; ++side) {
        layOut(side);
        if (TryPlace(grid))
            return;
        // A larger square leaves more cells free, so once the words leave
        // too many, no larger one helps.
        if (side >= MaxGridSize || grid.MessageFailure.isEmpty() || grid.MessageNearestFree > letters)
            Fail(grid);
    }
}

PlacementChoice PlacementChoice::ForPuzzle(int index) const
{
    PlacementChoice choice = *this;
    if (choice.Seed)
        *choice.Seed += static_cast<std::uint32_t>(index);
    return choice;
}
