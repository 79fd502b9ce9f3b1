#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

#include <vector>

class QPaintDevice;
class QPainter;
class TWSGrid;
struct GridGeometry;

// What a worksheet shows of a puzzle's level, hidden message and secret
// words: the level and the count of secret words in its directions sentence;
// under the word list a line "Hidden message:" with one blank a letter,
// grouped by the message's words, and a line "Secret words:" with a blank
// each; an answer key fills the blanks (each secret word after a star), rings
// the message's cells and draws a dashed band along each secret word. Puzzle
// and key take the same room, so that the two can be laid one over the other.
class WorksheetExtras
{
public:
    // The lines laid out for Width pixels of Device in Font.
    WorksheetExtras(const TWSGrid& Grid, bool AnswerKey, const QFont& Font, const QPaintDevice& Device, double Width);

    // "Level 1 (easy). Words run across and down. Find the words in the list and 3 secret words."
    static QString Sentence(const TWSGrid& Grid);

    // The lines' height; 0 for a puzzle without message or secret words.
    double Height() const { return TotalHeight; }
    void Draw(QPainter& Painter, QPointF TopLeft, double LineWidth) const;

    // The key's marks over the grid drawn with Geometry from Origin, in lines LineWidth wide.
    static void DrawKeyMarks(QPainter& Painter, const TWSGrid& Grid, const GridGeometry& Geometry, QPointF Origin,
                             double LineWidth);

private:
    struct Text {
        QPointF At; // its baseline's left end
        QString Shown;
    };
    struct Blank {
        QPointF At; // the left end of the line written on
        double Width = 0;
        QString Answer; // filled in on the key, centred over the line
    };
    // A label, then blanks of the widths given, wrapped under the label's end.
    void AddLine(const QString& Label, const std::vector<std::vector<Blank>>& Groups, double Width);

    QFont Font;
    const QPaintDevice& Device;
    double LineHeight = 0;
    double TotalHeight = 0;
    std::vector<Text> Labels;
    std::vector<Blank> Blanks;
};
