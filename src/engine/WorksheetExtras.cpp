#include "WorksheetExtras.h"

#include "LanguageProfile.h"

#include "DifficultyLevel.h"
#include "GridPainter.h"
#include "GridStyle.h"
#include "HiddenMessage.h"
#include "TWSGrid.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

const QString Star = QStringLiteral("\u2605 ");

} // namespace

WorksheetExtras::WorksheetExtras(const TWSGrid& Grid, bool AnswerKey, const QFont& Font, const QPaintDevice& Device,
                                 double Width)
    : Font(Font), Device(Device)
{
    const QFontMetricsF metrics(Font, &Device);
    LineHeight = metrics.height() * 1.8;
    const double letter = metrics.horizontalAdvance(QLatin1Char('M')) * 1.1;
    const double gap = letter * 0.35;

    const QByteArray letters = HiddenMessage::Letters(Grid.Extras.Message);
    if (!letters.isEmpty()) {
        std::vector<std::vector<Blank>> words;
        qsizetype next = 0;
        for (const int length : HiddenMessage::WordLengths(Grid.Extras.Message)) {
            std::vector<Blank>& word = words.emplace_back();
            for (int k = 0; k < length; ++k, ++next)
                word.push_back({QPointF(k * (letter + gap), 0), letter,
                                AnswerKey ? QString(QLatin1Char(letters[next])) : QString()});
        }
        AddLine(QStringLiteral("Hidden message:"), words, Width);
    }
    if (!Grid.Extras.PlacedSecrets.isEmpty()) {
        // Every blank as long as the longest answer, so that the puzzle tells nothing of the words' lengths.
        double longest = 6 * letter;
        for (const PlacedSecret& secret : Grid.Extras.PlacedSecrets)
            longest = std::max(longest, metrics.horizontalAdvance(Star + secret.Word));
        std::vector<std::vector<Blank>> words;
        for (const PlacedSecret& secret : Grid.Extras.PlacedSecrets)
            words.push_back({{QPointF(0, 0), longest, AnswerKey ? Star + secret.Word : QString()}});
        AddLine(QStringLiteral("Secret words:"), words, Width);
    }
}

void WorksheetExtras::AddLine(const QString& Label, const std::vector<std::vector<Blank>>& Groups, double Width)
{
    const QFontMetricsF metrics(Font, &Device);
    const double space = metrics.horizontalAdvance(QLatin1Char(' '));
    double y = TotalHeight + metrics.ascent();
    Labels.push_back({QPointF(0, y), Label});
    const double indent = metrics.horizontalAdvance(Label) + 2 * space;
    double x = indent;
    for (const std::vector<Blank>& group : Groups) {
        const double groupWidth = group.back().At.x() + group.back().Width;
        if (x > indent && x + groupWidth > Width) {
            x = indent;
            y += LineHeight;
        }
        for (const Blank& blank : group)
            Blanks.push_back({QPointF(x + blank.At.x(), y), blank.Width, blank.Answer});
        x += groupWidth + 3 * space;
    }
    TotalHeight = y - metrics.ascent() + LineHeight;
}

QString WorksheetExtras::Sentence(const TWSGrid& Grid)
{
    QString sentence = DirectionsSentence(Grid.AllowedDirections, Grid.Profile().RightToLeft());
    if (const QString level = DifficultyLevel::Name(Grid.Extras.Level); !level.isEmpty())
        sentence.prepend(level + QStringLiteral(". "));
    if (const auto secrets = Grid.Extras.PlacedSecrets.size(); secrets > 0)
        sentence += secrets == 1 ? QStringLiteral(" Find the words in the list and 1 secret word.")
                                 : QStringLiteral(" Find the words in the list and %1 secret words.").arg(secrets);
    return sentence.trimmed();
}

void WorksheetExtras::Draw(QPainter& Painter, QPointF TopLeft, double LineWidth) const
{
    const QFontMetricsF metrics(Font, &Device);
    Painter.save();
    Painter.setFont(Font);
    Painter.setPen(Qt::black);
    for (const Text& label : Labels)
        Painter.drawText(TopLeft + label.At, label.Shown);
    const QPen rule(Qt::black, LineWidth);
    for (const Blank& blank : Blanks) {
        const QPointF at = TopLeft + blank.At;
        Painter.setPen(rule);
        const double ruleY = at.y() + metrics.descent();
        Painter.drawLine(QPointF(at.x(), ruleY), QPointF(at.x() + blank.Width, ruleY));
        if (blank.Answer.isEmpty())
            continue;
        Painter.setPen(Qt::black);
        const double advance = metrics.horizontalAdvance(blank.Answer);
        Painter.drawText(QPointF(at.x() + (blank.Width - advance) / 2, at.y()), blank.Answer);
    }
    Painter.restore();
}

void WorksheetExtras::DrawKeyMarks(QPainter& Painter, const TWSGrid& Grid, const GridGeometry& Geometry, QPointF Origin,
                                   double LineWidth)
{
    const double cell = Geometry.CellSize;
    const auto centre = [&](int col, int row) { return Origin + QRectF(Geometry.CellRect(col, row)).center(); };
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setBrush(Qt::NoBrush);
    // Rings and dashes in black: a 1-bit copy keeps them where it would break a grey into dots.
    Painter.setPen(QPen(Qt::black, LineWidth));
    if (!Grid.Extras.Message.isEmpty()) {
        for (const QPoint& free : HiddenMessage::FreeCells(Grid))
            Painter.drawEllipse(centre(free.x(), free.y()), 0.42 * cell, 0.42 * cell);
    }
    const double width = 0.8 * cell;
    Painter.setPen(QPen(Qt::black, LineWidth, Qt::DashLine));
    for (const PlacedSecret& secret : Grid.Extras.PlacedSecrets) {
        Painter.drawPath(GridPainter::BandPath(centre(secret.Place.StartCol, secret.Place.StartRow),
                                               centre(secret.Place.EndCol, secret.Place.EndRow), width));
    }
    Painter.restore();
}
