#include "Ipuz.h"

#include "TWSGrid.h"
#include "WordRules.h"
#include "WordWalk.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The first ipuz cell, [1, 1], is the grid's (0, 0).
constexpr int IpuzOrigin = 1;

// ipuz's texts are HTML: the three characters it asks to be entities.
QString IpuzText(const QString& Text)
{
    QString escaped = Text;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    escaped.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    escaped.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return escaped;
}

// An ipuz text as plain text: tags dropped, the common entities read.
QString PlainText(QString Html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression number(QStringLiteral("&#(x[0-9A-Fa-f]+|[0-9]+);"));
    Html.remove(tag);
    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : number.globalMatch(Html)) {
        const QString digits = match.captured(1);
        bool ok = false;
        const uint code = digits.startsWith(u'x') ? digits.mid(1).toUInt(&ok, 16) : digits.toUInt(&ok, 10);
        text += Html.mid(copied, match.capturedStart() - copied);
        const char32_t character = code;
        text += ok && QChar::isPrint(character) ? QString::fromUcs4(&character, 1) : QString();
        copied = match.capturedEnd();
    }
    text += Html.mid(copied);
    for (const auto& [entity, character] :
         {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}})
        text.replace(QLatin1String(entity), QLatin1String(character));
    return text;
}

QJsonArray Cells(const TWSGrid& Grid, int Index)
{
    const PlacedWord& entry = Grid.PlacedWordTable[Index];
    const int dCol = DirectionDeltaCol[DirectionIndex(entry.Dir)];
    const int dRow = DirectionDeltaRow[DirectionIndex(entry.Dir)];
    QJsonArray cells;
    const qsizetype length = WordRules::StripWord(Grid.PlacedWords[Index]).size();
    for (qsizetype k = 0; k < length; ++k)
        cells.append(
            QJsonArray{entry.StartCol + int(k) * dCol + IpuzOrigin, entry.StartRow + int(k) * dRow + IpuzOrigin});
    return cells;
}

// A word of the file: as the list holds it, and its cells as the file gives them.
struct FileWord {
    QString Word;
    QList<std::pair<int, int>> Cells;
};

struct Content {
    int Width = 0;
    int Height = 0;
    CellBlock<std::uint8_t> Mask{};
    CellBlock<char> Letters{};
};

// The cell's letter, 0 for a clear cell, or none for a value that is neither.
std::optional<char> CellLetter(const QJsonValue& Value, const QString& Block)
{
    if (Value.isNull())
        return 0;
    if (Value.isDouble()) {
        const double number = Value.toDouble();
        if (number == 0)
            return 0; // ipuz's empty cell
        if (number >= 1 && number <= 9 && number == int(number))
            return char('0' + int(number));
        return std::nullopt;
    }
    const QString text = Value.isObject() ? Value[QLatin1String("value")].toString() : Value.toString();
    if (Value.isObject() && !Value[QLatin1String("value")].isString())
        return 0;
    if (text == Block)
        return 0;
    const QString letter = WordRules::ToCapitals(text.trimmed());
    if (letter.size() != 1 || !(letter[0].isDigit() || (letter[0] >= u'A' && letter[0] <= u'Z')))
        return std::nullopt;
    return char(letter[0].unicode());
}

// Where Word lies when its cells are counted from Origin, or why it cannot.
std::optional<WordPlace> Place(const FileWord& Word, const Content& Grid, int Origin, QString& Why)
{
    const QString letters = WordRules::StripWord(Word.Word);
    if (Word.Cells.size() != letters.size()) {
        Why = QStringLiteral("the word '%1' has %2 letters but %3 cells.")
                  .arg(Word.Word)
                  .arg(letters.size())
                  .arg(Word.Cells.size());
        return std::nullopt;
    }
    WordPlace place;
    place.StartCol = Word.Cells.first().first - Origin;
    place.StartRow = Word.Cells.first().second - Origin;
    place.EndCol = Word.Cells.last().first - Origin;
    place.EndRow = Word.Cells.last().second - Origin;
    if (Word.Cells.size() > 1) {
        const int dCol = Word.Cells[1].first - Word.Cells[0].first;
        const int dRow = Word.Cells[1].second - Word.Cells[0].second;
        int d = 0;
        while (d < DirectionCount && (DirectionDeltaCol[d] != dCol || DirectionDeltaRow[d] != dRow))
            ++d;
        if (d == DirectionCount) {
            Why = QStringLiteral("the cells of the word '%1' are not a straight line.").arg(Word.Word);
            return std::nullopt;
        }
        place.Dir = DirectionFromIndex(d);
    }
    for (qsizetype k = 0; k < Word.Cells.size(); ++k) {
        const int col = Word.Cells[k].first - Origin;
        const int row = Word.Cells[k].second - Origin;
        if (col != place.StartCol + int(k) * DirectionDeltaCol[DirectionIndex(place.Dir)]
            || row != place.StartRow + int(k) * DirectionDeltaRow[DirectionIndex(place.Dir)]) {
            Why = QStringLiteral("the cells of the word '%1' are not a straight line.").arg(Word.Word);
            return std::nullopt;
        }
        if (col < 0 || row < 0 || col >= Grid.Width || row >= Grid.Height || !Grid.Mask[col][row]
            || Grid.Letters[col][row] != letters[k].toLatin1()) {
            Why = QStringLiteral("the cells of the word '%1' do not spell it in the grid.").arg(Word.Word);
            return std::nullopt;
        }
    }
    return place;
}

std::optional<std::pair<int, int>> CellOf(const QJsonValue& Value)
{
    const QJsonArray pair = Value.toArray();
    if (pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble())
        return std::nullopt;
    const double col = pair[0].toDouble();
    const double row = pair[1].toDouble();
    // Far outside any grid is as wrong as just outside, and stays an int.
    if (!(std::abs(col) <= 1000 && std::abs(row) <= 1000) || col != int(col) || row != int(row))
        return std::nullopt;
    return std::pair{int(col), int(row)};
}

Ipuz::Reading Refusal(const QString& Why)
{
    return {Why, {}};
}

} // namespace

QByteArray Ipuz::Write(const TWSGrid& Grid)
{
    QJsonArray rows;
    for (int row = 0; row < Grid.GridHeight; ++row) {
        QJsonArray cells;
        for (int col = 0; col < Grid.GridWidth; ++col) {
            const QString letter = Grid.ShownLetter(col, row);
            cells.append(letter.isEmpty() ? QJsonValue() : QJsonValue(letter));
        }
        rows.append(cells);
    }
    QJsonObject solution;
    for (int i = 0; i < Grid.PlacedWords.Count(); ++i)
        solution.insert(Grid.PlacedWords[i], QJsonObject{{QStringLiteral("cells"), Cells(Grid, i)}});
    QJsonObject puzzle{
        {QStringLiteral("version"), QStringLiteral("http://ipuz.org/v2")},
        {QStringLiteral("kind"), QJsonArray{Kind}},
        {QStringLiteral("origin"), QStringLiteral("Lexigrove")},
        {QStringLiteral("dimensions"),
         QJsonObject{{QStringLiteral("width"), Grid.GridWidth}, {QStringLiteral("height"), Grid.GridHeight}}},
        {QStringLiteral("puzzle"), rows},
        {QStringLiteral("solution"), solution},
    };
    if (!Grid.Title.isEmpty())
        puzzle.insert(QStringLiteral("title"), IpuzText(Grid.Title));
    return QJsonDocument(puzzle).toJson(QJsonDocument::Compact) + '\n';
}

Ipuz::Reading Ipuz::Read(const QByteArray& Bytes, TWSGrid& Grid)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(Bytes, &parse);
    if (parse.error != QJsonParseError::NoError)
        return Refusal(
            QStringLiteral("the file is not JSON (%1 at byte %2).").arg(parse.errorString()).arg(parse.offset));
    const QJsonObject root = document.object();
    if (!document.isObject() || !root[QLatin1String("version")].toString().startsWith(u"http://ipuz.org/v"))
        return Refusal(QStringLiteral("the file is not an ipuz puzzle (it names no ipuz version)."));
    const QJsonArray kinds = root[QLatin1String("kind")].toArray();
    const bool wordSearch = std::any_of(kinds.begin(), kinds.end(), [](const QJsonValue& kind) {
        return kind.toString().startsWith(QLatin1String("http://ipuz.org/wordsearch"));
    });
    if (!wordSearch)
        return Refusal(QStringLiteral("the puzzle is not a word search (its kind is '%1').")
                           .arg(kinds.isEmpty() ? QString() : kinds.first().toString()));

    Content content;
    const QJsonObject dimensions = root[QLatin1String("dimensions")].toObject();
    const double width = dimensions[QLatin1String("width")].toDouble(-1);
    const double height = dimensions[QLatin1String("height")].toDouble(-1);
    if (width < MinGridSize || width > MaxGridSize || height < MinGridSize || height > MaxGridSize
        || width != int(width) || height != int(height))
        return Refusal(QStringLiteral("the grid is %1 x %2 cells; a puzzle has %3 to %4 each way.")
                           .arg(dimensions[QLatin1String("width")].toVariant().toString(),
                                dimensions[QLatin1String("height")].toVariant().toString())
                           .arg(MinGridSize)
                           .arg(MaxGridSize));
    content.Width = int(width);
    content.Height = int(height);

    const QJsonArray rows = root[QLatin1String("puzzle")].toArray();
    if (rows.size() != content.Height)
        return Refusal(QStringLiteral("the puzzle has %1 rows of letters for a grid %2 rows high.")
                           .arg(rows.size())
                           .arg(content.Height));
    const QString block = root[QLatin1String("block")].toString(QStringLiteral("#"));
    for (int row = 0; row < content.Height; ++row) {
        const QJsonArray cells = rows[row].toArray();
        if (cells.size() != content.Width)
            return Refusal(QStringLiteral("row %1 of the puzzle has %2 cells for a grid %3 cells wide.")
                               .arg(row + 1)
                               .arg(cells.size())
                               .arg(content.Width));
        for (int col = 0; col < content.Width; ++col) {
            const std::optional<char> letter = CellLetter(cells[col], block);
            if (!letter)
                return Refusal(QStringLiteral("the cell in row %1, column %2 holds no letter or digit.")
                                   .arg(row + 1)
                                   .arg(col + 1));
            content.Mask[col][row] = *letter != 0 ? 1 : 0;
            content.Letters[col][row] = *letter;
        }
    }

    const QJsonValue solution = root[QLatin1String("solution")];
    if (!solution.isObject())
        return Refusal(solution.isUndefined() || solution.isNull()
                           ? QStringLiteral("the puzzle has no solution, so its words are not known.")
                           : QStringLiteral("the solution gives no cells for its words."));
    WordList names;
    QList<FileWord> words;
    const QJsonObject entries = solution.toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (words.size() == MaxWords)
            return Refusal(
                QStringLiteral("the puzzle has %1 words; it may have at most %2.").arg(entries.size()).arg(MaxWords));
        FileWord word{WordRules::ToCapitals(PlainText(it.key()).trimmed()), {}};
        const WordRules::Check check = WordRules::CheckNewWord(names, word.Word);
        if (check.Result != WordRules::Verdict::Acceptable)
            return Refusal(QStringLiteral("the word '%1': %2").arg(it.key(), WordRules::RefusalText(check, word.Word)));
        names.Add(word.Word);
        for (const QJsonValue cell : it.value()[QLatin1String("cells")].toArray()) {
            const std::optional<std::pair<int, int>> position = CellOf(cell);
            if (!position)
                return Refusal(QStringLiteral("a cell of the word '%1' is not [column, row].").arg(word.Word));
            word.Cells.append(*position);
        }
        if (word.Cells.isEmpty())
            return Refusal(QStringLiteral("the solution gives no cells for the word '%1'.").arg(word.Word));
        words.append(word);
    }
    if (words.isEmpty())
        return Refusal(QStringLiteral("the puzzle has no words."));

    // Cells counted from 1 as ipuz counts them; those of a tool that counts from 0 where only they fit.
    QString why;
    QList<WordPlace> places;
    for (const int origin : {IpuzOrigin, 0}) {
        places.clear();
        QString firstWhy;
        for (const FileWord& word : words) {
            const std::optional<WordPlace> place = Place(word, content, origin, firstWhy);
            if (!place)
                break;
            places.append(*place);
        }
        if (places.size() == words.size())
            break;
        if (origin == IpuzOrigin)
            why = firstWhy;
    }
    if (places.size() != words.size())
        return Refusal(why);

    Reading reading;
    const QString title = WordRules::ToCapitals(PlainText(root[QLatin1String("title")].toString()).simplified());
    QString kept;
    for (const QChar c : title) {
        if (WordRules::IsAllowedCharacter(c))
            kept += c;
    }
    // Cut to the limit, a title may end in a space, which a puzzle file does not keep.
    kept = kept.simplified().left(WordRules::MaxLength).trimmed();
    if (kept != title)
        reading.Warnings.append(QStringLiteral("the title \"%1\" is kept as \"%2\".").arg(title, kept));

    Grid.Title = kept;
    Grid.GridWidth = content.Width;
    Grid.GridHeight = content.Height;
    Grid.FillMask(1);
    Grid.ClearLetters();
    for (int col = 0; col < content.Width; ++col) {
        for (int row = 0; row < content.Height; ++row) {
            Grid.CellMask[col][row] = content.Mask[col][row];
            Grid.Letters[col][row] = content.Letters[col][row];
        }
    }
    Grid.AllowedDirections = AllDirections;
    Grid.PlacedWords.Assign(names);
    Grid.DesignWords.Assign(names);
    for (qsizetype k = 0; k < words.size(); ++k) {
        Grid.PlacedWordTable[names.IndexOf(words[k].Word)] = {places[k], false, {}};
    }
    return reading;
}
