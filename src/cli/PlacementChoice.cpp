#include "PlacementChoice.h"

#include "CliError.h"

#include <QCommandLineParser>

namespace {

const QString SeedOption = QStringLiteral("seed");
const QString StrategyOption = QStringLiteral("strategy");
const QString UniqueOption = QStringLiteral("unique");

} // namespace

void PlacementChoice::AddOptions(QCommandLineParser& parser)
{
    parser.addOption({SeedOption, QStringLiteral("Seed of the random placement (0 to 4294967295), for a reproducible puzzle."),
                      QStringLiteral("N")});
    parser.addOption({StrategyOption,
                      QStringLiteral("'random' (default): random positions, as the window places words; "
                                     "'dense': every fitting position, long words first, crossings preferred."),
                      QStringLiteral("random|dense")});
    parser.addOption({UniqueOption, QStringLiteral("A fair puzzle: no listed word can be read anywhere but where it lies.")});
}

PlacementChoice PlacementChoice::FromParser(const QCommandLineParser& parser)
{
    PlacementChoice choice;
    if (parser.isSet(SeedOption)) {
        bool ok = false;
        const uint seed = parser.value(SeedOption).toUInt(&ok);
        if (!ok)
            throw CliError::Usage(QStringLiteral("The seed must be a number from 0 to 4294967295, not '%1'.").arg(parser.value(SeedOption)));
        choice.Seed = seed;
    }
    if (parser.isSet(StrategyOption)) {
        const QString strategy = parser.value(StrategyOption);
        if (strategy == QLatin1String("random"))
            choice.Strategy = PlacementStrategy::Random;
        else if (strategy == QLatin1String("dense"))
            choice.Strategy = PlacementStrategy::Dense;
        else
            throw CliError::Usage(QStringLiteral("Unknown strategy '%1' (use random or dense).").arg(strategy));
    }
    choice.Unique = parser.isSet(UniqueOption);
    return choice;
}

void PlacementChoice::Place(TWSGrid& grid) const
{
    grid.Random.SetFixedSeed(Seed);
    if (!grid.PlaceWords(PlacementOptions{Strategy, Unique})) {
        const QString letterless = grid.LetterlessWordFailure();
        throw CliError::Failure(QString(), !letterless.isEmpty() ? letterless : TWSGrid::PlacementFailure);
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
