#include "GridSpeech.h"

#include "PuzzleGame.h"
#include "TWSGrid.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace {

int Sign(int Value)
{
    return (Value > 0) - (Value < 0);
}

// Whether (Col, Row) lies on the straight line of cells from the first end to
// the last, in one of the eight directions; a line in no direction covers only its ends.
bool OnLine(int FirstCol, int FirstRow, int LastCol, int LastRow, int Col, int Row)
{
    if ((Col == FirstCol && Row == FirstRow) || (Col == LastCol && Row == LastRow))
        return true;
    const int dc = LastCol - FirstCol;
    const int dr = LastRow - FirstRow;
    if (dc != 0 && dr != 0 && std::abs(dc) != std::abs(dr))
        return false;
    const int steps = std::max(std::abs(dc), std::abs(dr));
    for (int k = 1; k < steps; ++k) {
        if (Col == FirstCol + k * Sign(dc) && Row == FirstRow + k * Sign(dr))
            return true;
    }
    return false;
}

QString Count(int Number, const char* One, const char* Many)
{
    return QStringLiteral("%1 %2").arg(Number).arg(QLatin1String(Number == 1 ? One : Many));
}

} // namespace

QString GridSpeech::TableName() const
{
    return QStringLiteral("Word search grid, %1 by %2").arg(Grid.GridWidth).arg(Grid.GridHeight);
}

QString GridSpeech::CellName(int Col, int Row) const
{
    if (!Grid.CellMask[Col][Row])
        return QStringLiteral("clear");
    const QString letter = Grid.ShownLetter(Col, Row);
    return letter.isEmpty() ? QStringLiteral("blank") : letter;
}

QString GridSpeech::CellDescription(int Col, int Row) const
{
    const QString place = QStringLiteral("row %1, column %2").arg(Row + 1).arg(Col + 1);
    return InFoundWord(Col, Row) ? place + QStringLiteral(", found") : place;
}

GridSpeech::CellState GridSpeech::StateOf(int Col, int Row) const
{
    const QPoint cursor = Grid.KeyCursor();
    return {Grid.CellMask[Col][Row] != 0, InFoundWord(Col, Row), InSelection(Col, Row),
            Grid.Tool == ToolPlaySelection && cursor == QPoint(Col, Row)};
}

QString GridSpeech::FirstLetterMarked(int Col, int Row) const
{
    return QStringLiteral("%1 marked, row %2, column %3").arg(CellName(Col, Row)).arg(Row + 1).arg(Col + 1);
}

QString GridSpeech::WordFound(const QString& Word, int FoundCount, int Total)
{
    return QStringLiteral("Found %1, %2 of %3").arg(Word).arg(FoundCount).arg(Total);
}

QString GridSpeech::PuzzleCompleted(const QString& LastWordFound)
{
    return LastWordFound + QStringLiteral(". ") + PuzzleGame::CompletedMessage;
}

QString GridSpeech::LittleTimeLeft(int Seconds)
{
    return QStringLiteral("Little time left, ") + TimeLeft(Seconds);
}

QString GridSpeech::TimeLeft(int Seconds)
{
    const int minutes = Seconds / 60;
    const int seconds = Seconds % 60;
    QStringList parts;
    if (minutes > 0)
        parts << Count(minutes, "minute", "minutes");
    if (seconds > 0 || minutes == 0)
        parts << Count(seconds, "second", "seconds");
    return parts.join(QLatin1Char(' ')) + QStringLiteral(" left");
}

QString GridSpeech::WordsLeft(int Left, int Total)
{
    return QStringLiteral("%1 of %2 words left").arg(Left).arg(Total);
}

bool GridSpeech::InFoundWord(int Col, int Row) const
{
    for (int i = 0; i < Grid.PlacedWords.Count(); ++i) {
        const PlacedWord& word = Grid.PlacedWordTable[i];
        if (word.Found && OnLine(word.StartCol, word.StartRow, word.EndCol, word.EndRow, Col, Row))
            return true;
    }
    return false;
}

bool GridSpeech::InSelection(int Col, int Row) const
{
    if (Grid.KeySelecting) {
        const QPoint cursor = Grid.KeyCursor();
        return OnLine(Grid.KeyStartCol, Grid.KeyStartRow, cursor.x(), cursor.y(), Col, Row);
    }
    if (Grid.Dragging && Grid.Tool == ToolPlaySelection && Grid.SelectionVisible)
        return OnLine(Grid.DragStartCol, Grid.DragStartRow, Grid.DragEndCol, Grid.DragEndRow, Col, Row);
    return false;
}
