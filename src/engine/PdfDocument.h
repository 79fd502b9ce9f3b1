#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>

class QPageLayout;

// A PDF made in memory: printed on Writer, then taken whole with Bytes and
// written out through SafeFile, so that a failed write never leaves a cut-off
// document behind (and the bytes can be looked at before they go out).
class PdfDocument
{
public:
    // Pages of Layout, Resolution printer pixels per inch.
    PdfDocument(const QPageLayout& Layout, int Resolution);
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    QPdfWriter& Writer() { return Pdf; }
    const QPdfWriter& Writer() const { return Pdf; }
    // The whole document once the last painter on Writer has ended.
    QByteArray Bytes() const { return Buffer.data(); }

private:
    QBuffer Buffer;
    QPdfWriter Pdf{&Buffer};
};
