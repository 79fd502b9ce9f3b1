#include "PdfDocument.h"

#include <QPageLayout>

PdfDocument::PdfDocument(const QPageLayout& Layout, int Resolution)
{
    // A buffer in memory opens whatever happens; the writer fills it as it prints.
    Buffer.open(QIODevice::WriteOnly);
    Pdf.setResolution(Resolution);
    Pdf.setPageLayout(Layout);
    Pdf.setCreator(QStringLiteral("Lexigrove"));
}
