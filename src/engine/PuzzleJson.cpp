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
        words.append(QJsonObject{
            {QStringLiteral("word"), Grid.PlacedWords[i]},
            {QStringLiteral("start"), Cell(entry.StartCol, entry.StartRow)},
            {QStringLiteral("end"), Cell(entry.EndCol, entry.EndRow)},
            {QStringLiteral("direction"), QLatin1String(DirectionNames[DirectionIndex(entry.Dir)])},
        });
    }
    return words;
}

QJsonObject PuzzleJson::Export(const TWSGrid& Grid)
{
    return {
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
}

QByteArray PuzzleJson::ExportBytes(const TWSGrid& Grid)
{
    return QJsonDocument(Export(Grid)).toJson(QJsonDocument::Compact) + '\n';
}
