#include "PuzzleJson.h"

#include "TWSGrid.h"

#include <QJsonDocument>
#include <QLocale>

namespace {

QJsonArray Cell(int Col, int Row)
{
    return {Col, Row};
}

QJsonArray Mask(const TWSGrid& Grid)
{
    QJsonArray rows;
    for (int row = 0; row < Grid.GridHeight; ++row) {
        QJsonArray cells;
        for (int col = 0; col < Grid.GridWidth; ++col)
            cells.append(Grid.CellMask[col][row] ? 1 : 0);
        rows.append(cells);
    }
    return rows;
}

QJsonArray AllowedDirections(std::uint8_t Allowed)
{
    QJsonArray names;
    for (int d = 0; d < DirectionCount; ++d) {
        if (Allowed & (1u << d))
            names.append(QLatin1String(DirectionNames[d]));
    }
    return names;
}

QJsonObject PlaceObject(const QString& Word, const WordPlace& Place)
{
    return {
        {QStringLiteral("word"), Word},
        {QStringLiteral("start"), Cell(Place.StartCol, Place.StartRow)},
        {QStringLiteral("end"), Cell(Place.EndCol, Place.EndRow)},
        {QStringLiteral("direction"), QLatin1String(DirectionNames[DirectionIndex(Place.Dir)])},
    };
}

} // namespace

QString PuzzleJson::TextDirection(const QString& Language)
{
    return QLocale(Language).textDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

QJsonArray PuzzleJson::Letters(const TWSGrid& Grid)
{
    QJsonArray rows;
    for (int row = 0; row < Grid.GridHeight; ++row) {
        QJsonArray cells;
        for (int col = 0; col < Grid.GridWidth; ++col)
            cells.append(Grid.ShownLetter(col, row));
        rows.append(cells);
    }
    return rows;
}

QJsonArray PuzzleJson::Words(const TWSGrid& Grid)
{
    return QJsonArray::fromStringList(Grid.PlacedWords.Items());
}

QJsonArray PuzzleJson::PlacedWords(const TWSGrid& Grid)
{
    QJsonArray words;
    for (int i = 0; i < Grid.PlacedWords.Count(); ++i) {
        const PlacedWord& entry = Grid.PlacedWordTable[i];
        words.append(
            PlaceObject(Grid.PlacedWords[i], {entry.StartCol, entry.StartRow, entry.EndCol, entry.EndRow, entry.Dir}));
    }
    return words;
}

QJsonArray PuzzleJson::SecretWords(const TWSGrid& Grid)
{
    QJsonArray words;
    for (const PlacedSecret& secret : Grid.Extras.PlacedSecrets)
        words.append(PlaceObject(secret.Word, secret.Place));
    return words;
}

QJsonObject PuzzleJson::Export(const TWSGrid& Grid)
{
    QJsonObject puzzle{
        {QStringLiteral("format"), FormatName},
        {QStringLiteral("version"), FormatVersion},
        {QStringLiteral("title"), Grid.Title},
        {QStringLiteral("language"), Grid.Language},
        {QStringLiteral("width"), Grid.GridWidth},
        {QStringLiteral("height"), Grid.GridHeight},
        {QStringLiteral("mask"), Mask(Grid)},
        {QStringLiteral("letters"), Letters(Grid)},
        {QStringLiteral("directions"), AllowedDirections(Grid.AllowedDirections)},
        {QStringLiteral("words"), PlacedWords(Grid)},
    };
    if (!Grid.Extras.Message.isEmpty())
        puzzle.insert(QStringLiteral("message"), Grid.Extras.Message);
    if (!Grid.Extras.PlacedSecrets.isEmpty())
        puzzle.insert(QStringLiteral("secretWords"), SecretWords(Grid));
    return puzzle;
}

QByteArray PuzzleJson::ExportBytes(const TWSGrid& Grid)
{
    return QJsonDocument(Export(Grid)).toJson(QJsonDocument::Compact) + '\n';
}
