#include "DesignOptions.h"

#include "BuiltInShapes.h"
#include "CliError.h"
#include "CliFiles.h"
#include "CliUsage.h"
#include "Defaults.h"
#include "Direction.h"
#include "Graphemes.h"
#include "Languages.h"
#include "ShapeReader.h"
#include "TWSGrid.h"
#include "WordRules.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

const QString WidthOption = QStringLiteral("width");
const QString HeightOption = QStringLiteral("height");
const QString TitleOption = QStringLiteral("title");
const QString DirectionsOption = QStringLiteral("directions");
const QString ShapeOption = QStringLiteral("shape");

int GridSize(const QCommandLineParser& parser, const QString& option, const QString& what, int defaultSize)
{
    if (!parser.isSet(option))
        return defaultSize;
    const QString text = parser.value(option);
    const std::optional<int> size = TWSGrid::ParseGridSize(text);
    if (!size)
        throw CliError::Usage(QStringLiteral("--%1 '%2': %3").arg(option, text, TWSGrid::GridSizeFailure(what)));
    return *size;
}

// The title in Profile's capitals, held to its rules.
QString CheckedTitle(const QString& text, const LanguageProfile& profile)
{
    const QString title = profile.Capitals(text);
    const WordRules::Check check = WordRules::CheckText(title, true, WordRules::MaxLength, profile);
    if (check.Result != WordRules::Verdict::Acceptable)
        throw CliError::Usage(QStringLiteral("--title: ")
                              + WordRules::RefusalText(check, title, WordRules::MaxLength, profile));
    return title;
}

// "N, NE, E, SE, S, SW, W, NW".
QStringList DirectionList()
{
    QStringList names;
    for (const char* name : DirectionNames)
        names.append(QLatin1String(name));
    return names;
}

const QString ForwardPreset = QStringLiteral("forward");

std::uint8_t DirectionBits(const QString& text)
{
    if (text.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
        return AllDirections;
    if (text.compare(ForwardPreset, Qt::CaseInsensitive) == 0)
        return ForwardDirections(false);
    std::uint8_t bits = 0;
    for (const QString& name : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        int index = 0;
        while (index < DirectionCount
               && name.trimmed().compare(QLatin1String(DirectionNames[index]), Qt::CaseInsensitive) != 0)
            ++index;
        if (index == DirectionCount)
            throw CliError::Usage(
                QStringLiteral("Unknown direction '%1' (use %2).")
                    .arg(name, CliUsage::Alternatives(DirectionList() << QStringLiteral("all") << ForwardPreset)));
        bits |= static_cast<std::uint8_t>(1u << index);
    }
    return bits;
}

} // namespace

void DesignOptions::AddOptions(QCommandLineParser& parser, TitleRule title)
{
    const QString size = QStringLiteral("%1 to %2 (default %3, or the shape's).").arg(MinGridSize).arg(MaxGridSize);
    parser.addOptions({
        {WidthOption, QStringLiteral("Columns of the grid, ") + size.arg(Defaults::GridWidth), QStringLiteral("N")},
        {HeightOption, QStringLiteral("Rows of the grid, ") + size.arg(Defaults::GridHeight), QStringLiteral("N")},
    });
    if (title == TitleRule::PuzzleFile)
        parser.addOption(
            {TitleOption,
             QStringLiteral("Puzzle title: up to %1 of A-Z, 0-9, space, '-' and '!' (letters become capitals).")
                 .arg(WordRules::MaxLength),
             QStringLiteral("T")});
    parser.addOptions({
        {DirectionsOption,
         QStringLiteral("Directions words may run in, as a comma-separated list of %1, 'forward' (across, down and "
                        "diagonally down as the words' language reads: W, S and SW from right to left), or 'all' "
                        "(default).")
             .arg(DirectionList().join(QStringLiteral(", "))),
         QStringLiteral("LIST")},
        {ShapeOption,
         QStringLiteral("Outline of the grid: a text file of rows of 1 or # (set cell) and 0 or . (clear cell), "
                        "or a PNG or BMP image whose non-black pixels are set cells, its size the grid's; or a "
                        "built-in shape drawn at the grid's size (see shapes), unless a file has its name."),
         QStringLiteral("SHAPE")},
    });
}

DesignOptions DesignOptions::FromParser(const QCommandLineParser& parser, TitleRule title, QSize defaultSize)
{
    DesignOptions design;
    design.SizeGiven = parser.isSet(WidthOption) || parser.isSet(HeightOption);
    design.Width = GridSize(parser, WidthOption, QStringLiteral("width"), defaultSize.width());
    design.Height = GridSize(parser, HeightOption, QStringLiteral("height"), defaultSize.height());
    if (title == TitleRule::PuzzleFile) {
        // Letters of any alphabet for now; the words' language decides in ApplyTo.
        design.Title = parser.value(TitleOption);
        CheckedTitle(design.Title, Languages::Generic());
    }
    if (parser.isSet(DirectionsOption)) {
        design.AllowedDirections = DirectionBits(parser.value(DirectionsOption));
        design.Forwards = parser.value(DirectionsOption).compare(ForwardPreset, Qt::CaseInsensitive) == 0;
    }
    if (parser.isSet(ShapeOption)) {
        const QString name = parser.value(ShapeOption);
        if (BuiltInShapes::Names().contains(name) && !QFileInfo::exists(name))
            design.BuiltInShape = name;
        else
            design.ReadShapeFile(parser, name);
    }
    return design;
}

void DesignOptions::ReadShapeFile(const QCommandLineParser& parser, const QString& fileName)
{
    ShapeReader reader;
    Shape = reader.Read(CliFiles::Read(fileName, QString()));
    if (!Shape)
        throw CliError::Failure(CliFiles::InputName(fileName), reader.ErrorString());
    const auto mustMatch = [&](const QString& option, int size, int shapeSize) {
        if (parser.isSet(option) && size != shapeSize)
            throw CliError::Failure(CliFiles::InputName(fileName),
                                    QStringLiteral("the shape is %1 x %2 cells, but --%3 is %4.")
                                        .arg(Shape->Width)
                                        .arg(Shape->Height)
                                        .arg(option)
                                        .arg(size));
    };
    mustMatch(WidthOption, Width, Shape->Width);
    mustMatch(HeightOption, Height, Shape->Height);
    Width = Shape->Width;
    Height = Shape->Height;
    SizeGiven = true;
}

QStringList DesignOptions::InputFiles(const QCommandLineParser& parser)
{
    return parser.values(ShapeOption);
}

void DesignOptions::SetSquare(int side)
{
    Width = side;
    Height = side;
}

void DesignOptions::SetFileTitle(const QString& printed)
{
    Title = printed;
    TitleIsPrinted = true;
}

QString DesignOptions::FileTitle(const LanguageProfile& profile) const
{
    if (!TitleIsPrinted)
        return CheckedTitle(Title, profile);
    QStringList kept;
    for (const QString& letter : Graphemes::Split(profile.Capitals(Title))) {
        if (WordRules::CheckText(letter, false, 1, profile).Result == WordRules::Verdict::Acceptable)
            kept.append(letter);
    }
    const QStringList letters = Graphemes::Split(kept.join(QString()).simplified());
    return letters.mid(0, WordRules::MaxLength).join(QString()).trimmed();
}

void DesignOptions::ApplyTo(TWSGrid& grid) const
{
    grid.Title = FileTitle(grid.Profile());
    grid.GridWidth = Width;
    grid.GridHeight = Height;
    grid.FillMask(1);
    if (!BuiltInShape.isEmpty()) {
        const CellBlock<std::uint8_t> mask = BuiltInShapes::Mask(BuiltInShape, Width, Height).value();
        for (int col = 0; col < Width; ++col) {
            for (int row = 0; row < Height; ++row)
                grid.CellMask[col][row] = mask[col][row];
        }
    } else if (Shape) {
        for (int col = 0; col < Width; ++col) {
            for (int row = 0; row < Height; ++row)
                grid.CellMask[col][row] = Shape->Mask[col][row];
        }
    }
    // Forwards is as the language reads: W rather than E from right to left.
    grid.AllowedDirections = Forwards ? ForwardDirections(grid.Profile().RightToLeft()) : AllowedDirections;
}
