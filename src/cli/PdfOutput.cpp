#include "PdfOutput.h"

#include "CliError.h"
#include "CliFiles.h"
#include "CliUsage.h"
#include "PageLayout.h"
#include "ReproduciblePdf.h"
#include "TSettings.h"
#include "TWSGrid.h"
#include "WholeNumber.h"

#include <QCommandLineParser>
#include <QPageLayout>
#include <QTimeZone>

namespace {

const QString PdfOption = QStringLiteral("pdf");
const QString PageOption = QStringLiteral("page");
const QString LandscapeOption = QStringLiteral("landscape");

// Printer pixels per inch: the margins of 100 printer pixels are then 8.5 mm.
constexpr int Resolution = 300;

QPageSize PageSize(const QCommandLineParser& parser)
{
    return QPageSize(CliUsage::Choice<QPageSize::PageSizeId>(parser, PageOption, QStringLiteral("page size"),
                                                             {{"A4", QPageSize::A4}, {"Letter", QPageSize::Letter}}));
}

// The date reproducible builds agree on: whole seconds since 1970 in
// SOURCE_DATE_EPOCH, up to the last second of the year 9999.
std::optional<QDateTime> SourceDate()
{
    const char* const variable = "SOURCE_DATE_EPOCH";
    if (!qEnvironmentVariableIsSet(variable))
        return std::nullopt;
    const QString text = qEnvironmentVariable(variable);
    constexpr qint64 latest = 253402300799;
    const std::optional<qint64> seconds = WholeNumber(text, 0, latest);
    if (!seconds)
        throw CliError::Usage(
            QStringLiteral("SOURCE_DATE_EPOCH must be a whole number of seconds from 0 to %1, not '%2'.")
                .arg(latest)
                .arg(text));
    return QDateTime::fromSecsSinceEpoch(*seconds, QTimeZone::utc());
}

} // namespace

void PdfOutput::AddOptions(QCommandLineParser& parser)
{
    parser.addOption({PdfOption, QStringLiteral("The PDF file to write (required); - writes standard output."),
                      QStringLiteral("OUT.pdf")});
    parser.addOption({PageOption, QStringLiteral("Paper size: A4 (default) or Letter."), QStringLiteral("A4|Letter")});
    parser.addOption({LandscapeOption, QStringLiteral("Turn the paper sideways.")});
}

PdfOutput::PdfOutput(const QCommandLineParser& parser)
{
    Name = CliUsage::RequiredValue(parser, PdfOption);
    const QPageSize pageSize = PageSize(parser);
    const auto orientation = parser.isSet(LandscapeOption) ? QPageLayout::Landscape : QPageLayout::Portrait;
    Date = SourceDate();
    Document.emplace(QPageLayout(pageSize, orientation, QMarginsF()), Resolution);
}

PrintOptions PdfOutput::Printing(bool highlighted)
{
    PrintOptions options = TSettings(QSize()).Printing();
    options.PrintHighlighted = highlighted;
    return options;
}

void PdfOutput::Fail() const
{
    throw CliError::Failure(Name, TWSGrid::PrintFailure);
}

void PdfOutput::Commit()
{
    QByteArray pdf = Document->Bytes();
    if (Date && !ReproduciblePdf::SetCreationDate(pdf, *Date))
        Fail();
    CliFiles::Write(Name, pdf, TWSGrid::PrintFailure);
}
