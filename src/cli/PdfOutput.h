#pragma once

#include <QPdfWriter>
#include <QSaveFile>
#include <QString>

#include <optional>

class QCommandLineParser;
struct PrintOptions;

// The PDF that print and sheet write: the options --pdf and --page, the page
// set-up of a 300 dpi printer whose whole page is printable, and the file,
// written through a temporary one so that a failure leaves nothing behind.
// Failures throw CliError with the window's print message.
class PdfOutput
{
public:
    static void AddOptions(QCommandLineParser& parser);
    // Checks the options (wrong usage) and creates the file.
    explicit PdfOutput(const QCommandLineParser& parser);

    QPdfWriter& Writer() { return *Pdf; }

    // What the window's Print command prints with by default; Highlighted
    // prints the letters of the placed words in the highlight colour.
    static PrintOptions Printing(bool highlighted);

    // Throws the print failure for this file.
    [[noreturn]] void Fail() const;
    // Replaces the file with what was written; call after the last painter has ended.
    void Commit();

private:
    QString Name;
    QSaveFile File;
    std::optional<QPdfWriter> Pdf;
};
