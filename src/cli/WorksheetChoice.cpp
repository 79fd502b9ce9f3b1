#include "WorksheetChoice.h"

#include "CliError.h"
#include "CliUsage.h"
#include "PdfOutput.h"
#include "PrintJob.h"

#include <QCommandLineParser>

#include <algorithm>
#include <optional>

namespace {

const QString NoNameOption = QStringLiteral("no-name");
const QString TitleOption = QStringLiteral("title");
const QString FooterOption = QStringLiteral("footer");
const QString LargePrintOption = QStringLiteral("large-print");
const QString PerPageOption = QStringLiteral("per-page");
const QString KeysOption = QStringLiteral("keys");

// The text of a title or footer given for the paper: one line of at most
// WorksheetPage::MostTextLength characters.
std::optional<QString> PaperText(const QCommandLineParser& parser, const QString& option)
{
    if (!parser.isSet(option))
        return std::nullopt;
    const QString text = parser.value(option);
    const qsizetype length = text.toUcs4().size();
    if (length > WorksheetPage::MostTextLength)
        throw CliError::Usage(QStringLiteral("--%1 takes up to %2 characters, not %3.")
                                  .arg(option)
                                  .arg(WorksheetPage::MostTextLength)
                                  .arg(length));
    const bool oneLine = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
               || c.category() == QChar::Separator_Paragraph;
    });
    if (!oneLine)
        throw CliError::Usage(QStringLiteral("--%1 must be one line of text, without control characters.").arg(option));
    return text;
}

} // namespace

void WorksheetChoice::AddOptions(QCommandLineParser& parser, bool SeveralPuzzles)
{
    parser.addOption({NoNameOption, QStringLiteral("Leave out the line for the pupil's name and the date.")});
    const QString title =
        QStringLiteral("The title printed at the top of every puzzle, as given: any text of up to %1 characters")
            .arg(WorksheetPage::MostTextLength);
    parser.addOption({TitleOption,
                      SeveralPuzzles
                          ? title
                                + QStringLiteral(". The puzzle files of --wsp-dir hold it in capitals, with only "
                                                 "A-Z, 0-9, spaces, '-' and '!' (up to 32).")
                          : title + QStringLiteral(", instead of the puzzle file's own."),
                      QStringLiteral("TEXT")});
    parser.addOption({FooterOption,
                      QStringLiteral("A line at the foot of every page, such as the school's name: up to %1 "
                                     "characters. Sheets of several pages are numbered there too (\"Page 3 of 12\").")
                          .arg(WorksheetPage::MostTextLength),
                      QStringLiteral("TEXT")});
    parser.addOption({LargePrintOption,
                      QStringLiteral("Large print, for young and elderly solvers: one puzzle a page, capitals of %1 "
                                     "pt or more and the words in %2 pt or more, for grids of up to %3 x %3 cells "
                                     "(sheet makes them that size unless told otherwise).")
                          .arg(WorksheetPage::LargePrintLetterPt)
                          .arg(WorksheetPage::LargePrintListPt)
                          .arg(WorksheetPage::LargePrintMostCells)});
    if (!SeveralPuzzles)
        return;
    parser.addOption({PerPageOption,
                      QStringLiteral("Puzzles on a page, for puzzles and keys alike: 1 (default), 2 (one above the "
                                     "other, side by side on a landscape page) or 4 (2 x 2)."),
                      QStringLiteral("1|2|4")});
    parser.addOption({KeysOption,
                      QStringLiteral("Answer keys: after all the puzzles (end, default), each after its "
                                     "puzzle's page (after), or none."),
                      QStringLiteral("end|after|none")});
}

WorksheetChoice WorksheetChoice::FromParser(const QCommandLineParser& parser, bool SeveralPuzzles)
{
    WorksheetChoice choice;
    choice.Options.NameLine = !parser.isSet(NoNameOption);
    choice.Options.Title = PaperText(parser, TitleOption);
    choice.Options.Footer = PaperText(parser, FooterOption).value_or(QString());
    choice.Options.LargePrint = parser.isSet(LargePrintOption);
    if (!SeveralPuzzles)
        return choice;
    if (parser.isSet(PerPageOption)) {
        const QString text = parser.value(PerPageOption);
        if (text != QLatin1String("1") && text != QLatin1String("2") && text != QLatin1String("4"))
            throw CliError::Usage(QStringLiteral("The puzzles a page must be 1, 2 or 4, not '%1'.").arg(text));
        choice.Options.PerPage = text.toInt();
    }
    if (choice.Options.LargePrint && choice.Options.PerPage > 1)
        throw CliError::Usage(
            QStringLiteral("--large-print prints one puzzle a page, not %1.").arg(choice.Options.PerPage));
    choice.KeyPlacement = CliUsage::Choice<Keys>(parser, KeysOption, QStringLiteral("place for the keys"),
                                                 {{"end", Keys::End}, {"after", Keys::After}, {"none", Keys::None}});
    return choice;
}

QString WorksheetChoice::GivenOption(const QCommandLineParser& parser)
{
    for (const QString& option : {NoNameOption, TitleOption, FooterOption, LargePrintOption}) {
        if (parser.isSet(option))
            return QStringLiteral("--") + option;
    }
    return {};
}

std::vector<WorksheetChoice::Item> WorksheetChoice::Sheet(int Count) const
{
    struct Entry {
        int Puzzle = 0;
        bool AnswerKey = false;
        int Slot = 0;
    };
    std::vector<Entry> entries;
    const int perPage = Options.PerPage;
    // A run of puzzles (or of their keys) fills pages from a new one.
    const auto addRun = [&](int first, int last, bool keys) {
        for (int i = first; i < last; ++i)
            entries.push_back({i, keys, (i - first) % perPage});
    };
    switch (KeyPlacement) {
    case Keys::End:
        addRun(0, Count, false);
        addRun(0, Count, true);
        break;
    case Keys::After:
        for (int first = 0; first < Count; first += perPage) {
            addRun(first, std::min(first + perPage, Count), false);
            addRun(first, std::min(first + perPage, Count), true);
        }
        break;
    case Keys::None:
        addRun(0, Count, false);
        break;
    }
    const auto pages = int(std::count_if(entries.cbegin(), entries.cend(), [](const Entry& e) { return e.Slot == 0; }));
    std::vector<Item> items;
    int page = 0;
    for (const Entry& entry : entries) {
        page += entry.Slot == 0 ? 1 : 0;
        const SheetPlace place{entry.Slot, Count > 1 ? entry.Puzzle + 1 : 0, page, pages};
        items.push_back({entry.Puzzle, entry.AnswerKey, WorksheetPage(Options, place, entry.AnswerKey)});
    }
    return items;
}

void WorksheetChoice::Print(PrintJob& Job, const TWSGrid& Grid, const WorksheetPage& Page, const QString& Subject,
                            const PdfOutput& Pdf) const
{
    switch (Job.Print(Grid, Page)) {
    case PrintJob::Outcome::Printed:
        return;
    case PrintJob::Outcome::DoesNotFit:
        throw CliError::Failure(
            Subject, WorksheetPage::ListFailure
                         + (Options.PerPage > 1 ? QStringLiteral(" Print fewer puzzles a page.") : QString()));
    case PrintJob::Outcome::DeviceFailed:
        Pdf.Fail();
    }
}
