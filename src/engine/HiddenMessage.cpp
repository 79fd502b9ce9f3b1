#include "HiddenMessage.h"

#include "TWSGrid.h"
#include "WordWalk.h"

namespace HiddenMessage {

namespace {

    bool Kept(QChar c)
    {
        return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    }

    // Message with its accents taken off (É to E) and in capitals.
    QString Folded(const QString& Message)
    {
        return Message.normalized(QString::NormalizationForm_KD).toUpper();
    }

    void Cover(CellBlock<std::uint8_t>& Covered, const WordPlace& Place, qsizetype Length)
    {
        const int d = DirectionIndex(Place.Dir);
        for (qsizetype k = 0; k < Length; ++k)
            Covered[Place.StartCol + k * DirectionDeltaCol[d]][Place.StartRow + k * DirectionDeltaRow[d]] = 1;
    }

} // namespace

QByteArray Letters(const QString& Message)
{
    QByteArray letters;
    for (const QChar c : Folded(Message)) {
        if (Kept(c))
            letters += c.toLatin1();
    }
    return letters;
}

QList<int> WordLengths(const QString& Message)
{
    QList<int> lengths;
    for (const QString& word : Folded(Message).split(u' ', Qt::SkipEmptyParts)) {
        const auto letters = int(std::count_if(word.cbegin(), word.cend(), Kept));
        if (letters > 0)
            lengths.append(letters);
    }
    return lengths;
}

QString CheckText(const QString& Message)
{
    if (Message.isEmpty())
        return {};
    if (Message.size() > MaxLength)
        return QStringLiteral("The hidden message is longer than %1 characters.").arg(MaxLength);
    if (std::any_of(Message.cbegin(), Message.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("The hidden message must be one line of text.");
    if (Letters(Message).isEmpty())
        return QStringLiteral("The hidden message has no letter or digit.");
    return {};
}

QList<QPoint> FreeCells(const TWSGrid& Grid)
{
    CellBlock<std::uint8_t> covered{};
    for (int i = 0; i < Grid.PlacedWords.Count(); ++i) {
        const PlacedWord& entry = Grid.PlacedWordTable[i];
        if (Grid.PlacedWordInGrid(i))
            Cover(covered, {entry.StartCol, entry.StartRow, entry.EndCol, entry.EndRow, entry.Dir},
                  Grid.WordCells(Grid.PlacedWords[i]).size());
    }
    for (const PlacedSecret& secret : Grid.Extras.PlacedSecrets) {
        const qsizetype length = Grid.WordCells(secret.Word).size();
        if (WalkFits(secret.Place, length, Grid.GridWidth, Grid.GridHeight))
            Cover(covered, secret.Place, length);
    }
    QList<QPoint> cells;
    for (int row = 0; row < Grid.GridHeight; ++row) {
        for (int col = 0; col < Grid.GridWidth; ++col) {
            if (Grid.CellMask[col][row] && !covered[col][row])
                cells.append({col, row});
        }
    }
    return cells;
}

bool Spelled(const TWSGrid& Grid)
{
    QByteArray leftover;
    for (const QPoint& cell : FreeCells(Grid))
        leftover += Grid.Letters[cell.x()][cell.y()];
    return leftover == Letters(Grid.Extras.Message);
}

QString CompletionLine(const TWSGrid& Grid)
{
    if (Grid.Extras.Message.isEmpty())
        return {};
    return QStringLiteral("\r\n\r\nHidden message: ") + Grid.Extras.Message;
}

QString FitFailure(int Letters, int NearestFree)
{
    const QString letters = QStringLiteral("The hidden message has %1 letters").arg(Letters);
    if (NearestFree < 0)
        return letters
               + QStringLiteral(", and the words do not fit in the grid: use fewer or shorter words or a "
                                "larger grid.");
    if (NearestFree > Letters)
        return letters
               + QStringLiteral(", but the words leave at least %1 cells free: use more or longer words, a smaller "
                                "grid or a longer message.")
                     .arg(NearestFree);
    return letters
           + QStringLiteral(", but the words leave at most %1 cells free: use fewer or shorter words, a larger grid "
                            "or a shorter message.")
                 .arg(NearestFree);
}

} // namespace HiddenMessage
