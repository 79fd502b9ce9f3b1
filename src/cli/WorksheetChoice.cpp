#include "WorksheetChoice.h"

#include "CliError.h"
#include "CliUsage.h"
#include "PdfOutput.h"
#include "PrintJob.h"

#include <QCommandLineParser>

#include <algorithm>

namespace {

const QString NoNameOption = QStringLiteral("no-name");
const QString PerPageOption = QStringLiteral("per-page");
const QString KeysOption = QStringLiteral("keys");

} // namespace

void WorksheetChoice::AddOptions(QCommandLineParser& parser, bool SeveralPuzzles)
{
    parser.addOption({NoNameOption, QStringLiteral("Leave out the line for the pupil's name and the date.")});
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
    if (!SeveralPuzzles)
        return choice;
    if (parser.isSet(PerPageOption)) {
        const QString text = parser.value(PerPageOption);
        if (text != QLatin1String("1") && text != QLatin1String("2") && text != QLatin1String("4"))
            throw CliError::Usage(QStringLiteral("The puzzles a page must be 1, 2 or 4, not '%1'.").arg(text));
        choice.Options.PerPage = text.toInt();
    }
    choice.KeyPlacement = CliUsage::Choice<Keys>(parser, KeysOption, QStringLiteral("place for the keys"),
                                                 {{"end", Keys::End}, {"after", Keys::After}, {"none", Keys::None}});
    return choice;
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

void WorksheetChoice::Print(PrintJob& Job, TWSGrid& Grid, const WorksheetPage& Page, const QString& Subject,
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
