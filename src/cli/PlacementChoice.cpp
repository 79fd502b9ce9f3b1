#include "PlacementChoice.h"

#include "CliError.h"
#include "CliUsage.h"

#include <QCommandLineParser>
#include <QRandomGenerator>

#include <limits>

namespace {

const QString SeedOption = QStringLiteral("seed");
const QString StrategyOption = QStringLiteral("strategy");
const QString UniqueOption = QStringLiteral("unique");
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
}

PlacementChoice PlacementChoice::FromParser(const QCommandLineParser& parser)
{
    PlacementChoice choice;
    if (parser.isSet(SeedOption)) {
        const QString text = parser.value(SeedOption);
        const std::optional<qint64> seed = CliUsage::WholeNumber(text, 0, LargestSeed);
        if (!seed)
            throw CliError::Usage(
                QStringLiteral("The seed must be a number from 0 to %1, not '%2'.").arg(LargestSeed).arg(text));
        choice.Seed = std::uint32_t(*seed);
    }
    choice.Strategy = CliUsage::Choice<PlacementStrategy>(
        parser, StrategyOption, QStringLiteral("strategy"),
        {{"random", PlacementStrategy::Random}, {"dense", PlacementStrategy::Dense}});
    choice.Unique = parser.isSet(UniqueOption);
    return choice;
}

void PlacementChoice::Place(TWSGrid& grid) const
{
    grid.Random.SetFixedSeed(Seed);
    if (!grid.PlaceWords(PlacementOptions{Strategy, Unique})) {
        const QString letterless = grid.LetterlessWordFailure();
        if (!letterless.isEmpty())
            throw CliError::Failure(QString(), letterless);
        throw CliError::Failure(QString(), TWSGrid::PlacementFailure + QLatin1Char(' ') + Advice(grid, *this));
    }
    grid.SetHighlight(HighlightMode::AllWords);
}

PlacementChoice PlacementChoice::ForPuzzle(int index) const
{
    PlacementChoice choice = *this;
    if (choice.Seed)
        *choice.Seed += static_cast<std::uint32_t>(index);
    return choice;
}
