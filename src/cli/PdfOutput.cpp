#include "PdfOutput.h"

#include "CliError.h"
#include "CliFiles.h"
#include "PageLayout.h"
#include "TSettings.h"
#include "TWSGrid.h"

#include <QCommandLineParser>
#include <QPageLayout>

namespace {

const QString PdfOption = QStringLiteral("pdf");
const QString PageOption = QStringLiteral("page");

// Printer pixels per inch: the margins of 100 printer pixels are then 8.5 mm.
constexpr int Resolution = 300;

QPageSize PageSize(const QCommandLineParser& parser)
{
    const QString name = parser.isSet(PageOption) ? parser.value(PageOption) : QStringLiteral("A4");
    if (name.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0)
        return QPageSize(QPageSize::A4);
    if (name.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0)
        return QPageSize(QPageSize::Letter);
    throw CliError::Usage(QStringLiteral("Unknown page size '%1' (use A4 or Letter).").arg(name));
}

} // namespace

void PdfOutput::AddOptions(QCommandLineParser& parser)
{
    parser.addOption({PdfOption, QStringLiteral("The PDF file to write (required); - writes standard output."),
                      QStringLiteral("OUT.pdf")});
    parser.addOption({PageOption, QStringLiteral("Paper size: A4 (default) or Letter."), QStringLiteral("A4|Letter")});
}

PdfOutput::PdfOutput(const QCommandLineParser& parser)
{
    if (!parser.isSet(PdfOption))
        throw CliError::Usage(QStringLiteral("Missing option '--pdf'."));
    Name = parser.value(PdfOption);
    const QPageSize pageSize = PageSize(parser);
    if (!Document.open(QIODevice::WriteOnly))
        Fail();
    Pdf.emplace(&Document);
    Pdf->setResolution(Resolution);
    Pdf->setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF()));
    Pdf->setCreator(QStringLiteral("Lexigrove"));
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
    CliFiles::Write(Name, Document.data(), TWSGrid::PrintFailure);
}
