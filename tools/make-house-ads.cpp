// Draws the house ads that the ad spaces show when no other ads come in: tips
// for using Lexigrove, in the colours of its grid. Each ad is an 8-bit
// Windows bitmap with a colour table, NAME.bmp, and a text file NAME.txt with
// its location type and the page a click leads to. Usage:
//
//     make-house-ads OUTPUT-FOLDER
//
// The results are kept in resources/ads/; run this again after changing it.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The grid's own colours.
const QColor Teal(0x00, 0x80, 0x80);
const QColor Yellow(0xFF, 0xFF, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Red(0xFF, 0x00, 0x00);
const QColor Green(0x00, 0x80, 0x00);
const QColor Grey(0x80, 0x80, 0x80);
const QColor DarkTeal(0x00, 0x50, 0x50);

// The program's web site, whose pages the ads lead to.
const QString WebSite = QStringLiteral("https://lexigrove.example.org/");

constexpr QSize BannerSize(468, 60);
constexpr QSize BoxSize(55, 25);
constexpr QSize ButtonSize(88, 31);
// Location types of the ad library.
constexpr int BannerType = 1;
constexpr int ButtonType = 7;
constexpr int BoxType = 10;

QFont Font(int PixelSize, bool Bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(PixelSize);
    font.setBold(Bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The largest font from Largest down to Smallest pixels in which Text fits Width.
QFont FittingFont(const QString& Text, int Width, int Largest, int Smallest, bool Bold)
{
    for (int size = Largest; size > Smallest; --size) {
        const QFont font = Font(size, Bold);
        if (QFontMetrics(font).horizontalAdvance(Text) <= Width)
            return font;
    }
    return Font(Smallest, Bold);
}

void DrawText(QPainter& Painter, const QRect& Box, const QFont& Font, const QColor& Colour, const QString& Text,
              Qt::Alignment Alignment = Qt::AlignCenter)
{
    Painter.setFont(Font);
    Painter.setPen(Colour);
    Painter.drawText(Box, Alignment, Text);
}

// A piece of puzzle grid: set cells in yellow, clear ones in teal, grey lines,
// a blue border, and letters where Letters has them (' ' for none).
struct GridPiece {
    QPoint TopLeft;
    int Cell;
    QStringList Rows;       // one string per row; '.' marks a clear cell
    QList<QPoint> Solution; // cells whose letters are red
};

QRect CellRect(const GridPiece& Grid, int Column, int Row)
{
    return QRect(Grid.TopLeft + QPoint(Column * Grid.Cell, Row * Grid.Cell), QSize(Grid.Cell, Grid.Cell));
}

void DrawGrid(QPainter& Painter, const GridPiece& Grid)
{
    const int columns = int(Grid.Rows.first().size());
    const int rows = int(Grid.Rows.size());
    const QFont letters = Font(Grid.Cell * 2 / 3, true);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QChar letter = Grid.Rows[row][column];
            const QRect cell = CellRect(Grid, column, row);
            Painter.fillRect(cell, letter == u'.' ? Teal : Yellow);
            if (letter != u'.' && letter != u' ')
                DrawText(Painter, cell, letters, Grid.Solution.contains(QPoint(column, row)) ? Red : Qt::black,
                         QString(letter));
        }
    }
    Painter.setPen(Grey);
    for (int column = 1; column < columns; ++column)
        Painter.drawLine(CellRect(Grid, column, 0).topLeft(), CellRect(Grid, column, rows - 1).bottomLeft());
    for (int row = 1; row < rows; ++row)
        Painter.drawLine(CellRect(Grid, 0, row).topLeft(), CellRect(Grid, columns - 1, row).topRight());
    Painter.setPen(QPen(Blue, 2));
    Painter.drawRect(QRect(Grid.TopLeft, QSize(columns * Grid.Cell, rows * Grid.Cell)).adjusted(-1, -1, 0, 0));
}

// The outline the player's drag leaves around a found word, from one cell to another in a row.
void DrawSelection(QPainter& Painter, const GridPiece& Grid, QPoint From, QPoint To, const QColor& Colour)
{
    const QRectF word =
        QRectF(CellRect(Grid, From.x(), From.y()).united(CellRect(Grid, To.x(), To.y()))).adjusted(1, 1, -1, -1);
    Painter.setPen(QPen(Colour, 2));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRoundedRect(word, word.height() / 2, word.height() / 2);
}

// A banner: a picture at the left, headline and line of explanation beside it.
QImage Banner(const std::function<void(QPainter&)>& Picture, const QString& Headline, const QString& Explanation)
{
    QImage image(BannerSize, QImage::Format_RGB32);
    image.fill(Teal);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, 118, 60), DarkTeal);
    Picture(painter);
    const QRect text(128, 6, 468 - 128 - 8, 48);
    DrawText(painter, text.adjusted(0, 0, 0, -22), FittingFont(Headline, text.width(), 20, 13, true), Qt::white,
             Headline, Qt::AlignLeft | Qt::AlignVCenter);
    DrawText(painter, text.adjusted(0, 28, 0, 0), FittingFont(Explanation, text.width(), 12, 10, false), Yellow,
             Explanation, Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage DragBanner()
{
    return Banner(
        [](QPainter& Painter) {
            const GridPiece grid{QPoint(11, 6), 16, {"QWORDK", "PLAYEX", "FINDSZ"}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}};
            DrawGrid(Painter, grid);
            DrawSelection(Painter, grid, {0, 2}, {3, 2}, Green);
        },
        QStringLiteral("Drag from the first letter to the last"),
        QStringLiteral("That is how you find each word of the puzzle."));
}

QImage ShapeBanner()
{
    return Banner(
        [](QPainter& Painter) {
            // A square and a circle of set cells, as the rectangle and
            // ellipse tools draw them with Shift held.
            QStringList rows;
            for (int row = 0; row < 6; ++row) {
                QString line;
                for (int column = 0; column < 13; ++column) {
                    const bool square = column >= 1 && column <= 4 && row >= 1 && row <= 4;
                    const double dx = (column - 9.0) / 3.2;
                    const double dy = (row - 2.5) / 3.2;
                    line += square || dx * dx + dy * dy <= 1.0 ? u' ' : u'.';
                }
                rows << line;
            }
            DrawGrid(Painter, {QPoint(7, 6), 8, rows, {}});
        },
        QStringLiteral("Shift draws squares and circles"),
        QStringLiteral("Shape your puzzle with the rectangle and ellipse tools."));
}

QImage PrintBanner()
{
    return Banner(
        [](QPainter& Painter) {
            // A printed page: title, letter grid, word list.
            const QRect page(40, 4, 38, 52);
            Painter.fillRect(page, Qt::white);
            Painter.setPen(Grey);
            Painter.drawRect(page.adjusted(0, 0, -1, -1));
            Painter.fillRect(QRect(46, 8, 26, 3), Qt::black);
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 5; ++column)
                    Painter.fillRect(QRect(47 + column * 5, 15 + row * 5, 3, 3), Qt::black);
            for (int line = 0; line < 4; ++line) {
                Painter.fillRect(QRect(46, 39 + line * 4, 10, 2), Blue);
                Painter.fillRect(QRect(61, 39 + line * 4, 11, 2), Blue);
            }
        },
        QStringLiteral("Print puzzles for your class"),
        QStringLiteral("Title, letter grid and word list, laid out on the page."));
}

QImage HintBanner()
{
    return Banner(
        [](QPainter& Painter) {
            const GridPiece grid{QPoint(27, 6), 8, {"      ", "      ", "      ", "      ", "      ", "      "}, {}};
            DrawGrid(Painter, grid);
            // The hint's quarter: the top right.
            Painter.fillRect(QRect(51, 6, 24, 24), QColor(0xFF, 0x80, 0x80));
            Painter.setPen(QPen(Blue, 2));
            Painter.drawLine(51, 6, 51, 54);
            Painter.drawLine(27, 30, 75, 30);
            DrawText(Painter, QRect(78, 6, 36, 48), Font(30, true), Yellow, QStringLiteral("?"));
        },
        QStringLiteral("Stuck? Ask for a hint"), QStringLiteral("Hint names the quarter where a word starts."));
}

// A box: one word on a set cell's yellow.
QImage Box(const QString& Word)
{
    QImage image(BoxSize, QImage::Format_RGB32);
    image.fill(Yellow);
    QPainter painter(&image);
    painter.setPen(Blue);
    painter.drawRect(0, 0, BoxSize.width() - 1, BoxSize.height() - 1);
    DrawText(painter, image.rect(), FittingFont(Word, BoxSize.width() - 8, 13, 9, true), Blue, Word);
    return image;
}

// A button: two short lines on teal.
QImage Button(const QString& First, const QString& Second)
{
    QImage image(ButtonSize, QImage::Format_RGB32);
    image.fill(Teal);
    QPainter painter(&image);
    painter.setPen(Yellow);
    painter.drawRect(0, 0, ButtonSize.width() - 1, ButtonSize.height() - 1);
    const int width = ButtonSize.width() - 6;
    DrawText(painter, QRect(3, 2, width, 14), FittingFont(First, width, 12, 9, true), Qt::white, First);
    DrawText(painter, QRect(3, 15, width, 14), FittingFont(Second, width, 11, 9, false), Yellow, Second);
    return image;
}

// The picture's colours as a table of at most 256: exact when it has no more,
// otherwise the most frequent ones, every other colour taking its nearest.
QImage Indexed(const QImage& Picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < Picture.height(); ++y)
        for (int x = 0; x < Picture.width(); ++x)
            ++counts[Picture.pixel(x, y)];
    std::vector<std::pair<int, QRgb>> byCount;
    for (auto entry = counts.cbegin(); entry != counts.cend(); ++entry)
        byCount.emplace_back(-entry.value(), entry.key());
    std::sort(byCount.begin(), byCount.end());
    QList<QRgb> table;
    for (size_t i = 0; i < byCount.size() && i < 256; ++i)
        table << byCount[i].second;

    const auto nearest = [&table](QRgb Colour) {
        const auto distance = [Colour](QRgb Other) {
            const int r = qRed(Colour) - qRed(Other), g = qGreen(Colour) - qGreen(Other),
                      b = qBlue(Colour) - qBlue(Other);
            return r * r + g * g + b * b;
        };
        return int(
            std::min_element(table.cbegin(), table.cend(), [&](QRgb a, QRgb b) { return distance(a) < distance(b); })
            - table.cbegin());
    };
    QImage indexed(Picture.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    QHash<QRgb, int> indexOf;
    for (int y = 0; y < Picture.height(); ++y) {
        for (int x = 0; x < Picture.width(); ++x) {
            const QRgb colour = Picture.pixel(x, y);
            auto found = indexOf.find(colour);
            if (found == indexOf.end())
                found = indexOf.insert(colour, nearest(colour));
            indexed.setPixel(x, y, uint(found.value()));
        }
    }
    return indexed;
}

void Put16(QByteArray& Bytes, quint16 Value)
{
    Bytes.append(char(Value & 0xFF)).append(char(Value >> 8));
}

void Put32(QByteArray& Bytes, quint32 Value)
{
    for (int shift = 0; shift < 32; shift += 8)
        Bytes.append(char((Value >> shift) & 0xFF));
}

// An 8-bit Windows bitmap: file header, 40-byte info header, the colour
// table (blue, green, red, 0) and the rows bottom-up, padded to 4 bytes.
QByteArray BitmapFile(const QImage& Indexed)
{
    const int stride = (Indexed.width() + 3) / 4 * 4;
    const quint32 colours = quint32(Indexed.colorCount());
    const quint32 pixelOffset = 14 + 40 + 4 * colours;
    const quint32 pixelSize = quint32(stride * Indexed.height());
    QByteArray bytes("BM");
    Put32(bytes, pixelOffset + pixelSize);
    Put32(bytes, 0);
    Put32(bytes, pixelOffset);
    Put32(bytes, 40);
    Put32(bytes, quint32(Indexed.width()));
    Put32(bytes, quint32(Indexed.height()));
    Put16(bytes, 1);
    Put16(bytes, 8);
    Put32(bytes, 0);
    Put32(bytes, pixelSize);
    Put32(bytes, 2835); // 72 dots per inch
    Put32(bytes, 2835);
    Put32(bytes, colours);
    Put32(bytes, 0);
    for (const QRgb colour : Indexed.colorTable())
        bytes.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour))).append('\0');
    for (int y = Indexed.height() - 1; y >= 0; --y) {
        bytes.append(reinterpret_cast<const char*>(Indexed.constScanLine(y)), Indexed.width());
        bytes.append(QByteArray(stride - Indexed.width(), '\0'));
    }
    return bytes;
}

bool WriteFile(const QString& Path, const QByteArray& Bytes)
{
    QFile file(Path);
    return file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size();
}

struct HouseAd {
    QString Name;
    int Type;
    QString Page;
    std::function<QImage()> Draw;
};

} // namespace

int main(int argc, char* argv[])
{
    // Drawing text needs a platform; none of a screen's.
    char platformOption[] = "-platform";
    char platformName[] = "offscreen";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, {platformOption, platformName});
    int count = int(arguments.size());
    const QGuiApplication application(count, arguments.data());
    if (count != 2) {
        std::fprintf(stderr, "Usage: make-house-ads OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(arguments[1]));

    const std::vector<HouseAd> ads = {
        {"banner-drag", BannerType, "tips/find-words", DragBanner},
        {"banner-hint", BannerType, "tips/hints", HintBanner},
        {"banner-print", BannerType, "tips/printing", PrintBanner},
        {"banner-shapes", BannerType, "tips/shapes", ShapeBanner},
        {"box-hints", BoxType, "tips/hints", [] { return Box(QStringLiteral("Hints")); }},
        {"box-play", BoxType, "tips/playing", [] { return Box(QStringLiteral("Play!")); }},
        {"box-print", BoxType, "tips/printing", [] { return Box(QStringLiteral("Print")); }},
        {"box-shapes", BoxType, "tips/shapes", [] { return Box(QStringLiteral("Shapes")); }},
        {"button-clock", ButtonType, "tips/playing",
         [] { return Button(QStringLiteral("Beat"), QStringLiteral("the clock")); }},
        {"button-directions", ButtonType, "tips/directions",
         [] { return Button(QStringLiteral("Eight"), QStringLiteral("directions")); }},
        {"button-export", ButtonType, "tips/export",
         [] { return Button(QStringLiteral("Export"), QStringLiteral("as a bitmap")); }},
        {"button-import", ButtonType, "tips/import",
         [] { return Button(QStringLiteral("Import"), QStringLiteral("word lists")); }},
        {"button-size", ButtonType, "tips/design",
         [] { return Button(QStringLiteral("Grids up to"), QStringLiteral("50 x 50")); }},
        {"button-words", ButtonType, "tips/design",
         [] { return Button(QStringLiteral("Up to"), QStringLiteral("100 words")); }},
    };
    for (const HouseAd& ad : ads) {
        const QString description = QStringLiteral("Type=%1\r\nUrl=%2%3\r\n").arg(ad.Type).arg(WebSite, ad.Page);
        if (!WriteFile(folder.filePath(ad.Name + ".bmp"), BitmapFile(Indexed(ad.Draw())))
            || !WriteFile(folder.filePath(ad.Name + ".txt"), description.toLatin1())) {
            std::fprintf(stderr, "make-house-ads: cannot write %s\n", qPrintable(folder.filePath(ad.Name)));
            return 1;
        }
    }
    return 0;
}
