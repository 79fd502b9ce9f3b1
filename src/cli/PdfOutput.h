#pragma once

#include "PdfDocument.h"

#include <QDateTime>
#include <QString>

#include <optional>

class QCommandLineParser;
struct PrintOptions;

// The PDF that print and sheet write: the options --pdf, --page and
// --landscape, the page set-up of a 300 dpi printer whose whole page is
// printable, and the file. The document is made in memory and written only
// once it is complete, so that a failure leaves nothing behind; with
// SOURCE_DATE_EPOCH set it carries that date instead of the clock's, so the
// same puzzles give the same bytes. Failures throw CliError with the window's
// print message.
class PdfOutput
{
public:
    static void AddOptions(QCommandLineParser& parser);
    // Checks the options and SOURCE_DATE_EPOCH (wrong usage).
    explicit PdfOutput(const QCommandLineParser& parser);

    QPdfWriter& Writer() { return Document->Writer(); }

    // What the window's Print command prints with by default; Highlighted
    // prints the letters of the placed words in the highlight colour.
    static PrintOptions Printing(bool highlighted);

    // Throws the print failure for this file.
    [[noreturn]] void Fail() const;
    // Writes the document out; call after the last painter has ended.
    void Commit();

private:
    QString Name;
    std::optional<QDateTime> Date; // from SOURCE_DATE_EPOCH
    std::optional<PdfDocument> Document;
};
