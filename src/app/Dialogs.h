#pragma once

#include "PlainTextBoxes.h"

#include <QString>

#include <optional>

class QPrinter;
class QWidget;

// Every modal box the main window shows: message boxes, input boxes, the file
// dialogs and the print dialogs. The window talks to this interface only, so
// tests can answer the boxes from a script.
class Dialogs
{
public:
    enum class MessageKind { Warning, Error, Information };
    enum class MessageButtons { OK, YesNo, YesNoCancel };
    enum class MessageAnswer { OK, Yes, No, Cancel };

    // One use of the open or save dialog.
    struct FileRequest {
        QString Title;
        // Pairs of description and pattern joined by '|':
        // "Word Search Puzzle files (*.wsp)|*.WSP|All files (*.*)|*.*".
        QString Filter;
        int FilterIndex = 1;      // 1-based; in: the choice shown first, out: the choice made
        QString DefaultExtension; // without the dot; added to a name typed without one
        QString FileName;         // in: the name proposed, out: the full path chosen
        QString InitialFolder;
        bool ConfirmOverwrite = false; // save dialog only
    };

    virtual ~Dialogs() = default;

    // Title "Warning", "Error" or "Information" with the matching icon. In a
    // Yes/No box Yes is the default and Escape answers No; in a Yes/No/Cancel box
    // Escape answers Cancel.
    virtual MessageAnswer Message(MessageKind Kind, const QString& Text, MessageButtons Buttons) = 0;
    // The text entered, or nothing when cancelled.
    virtual std::optional<QString> Input(const QString& Title, const QString& Prompt, const QString& Text) = 0;
    // True when a file was chosen; Request then holds the name and the filter chosen.
    virtual bool OpenFile(FileRequest& Request) = 0;
    virtual bool SaveFile(FileRequest& Request) = 0;
    // The print dialog on Printer (copies and printer chosen there); false when cancelled.
    virtual bool Print(QPrinter& Printer) = 0;
    // The printer set-up dialog on Printer; its result is not used.
    virtual void PrinterSetup(QPrinter& Printer) = 0;

    static QString Title(MessageKind Kind);
};

// The dialogs as Qt shows them, owned by the active window. Every message
// box, also those Qt's dialogs ask, shows its text as plain text.
class QtDialogs : public Dialogs
{
public:
    MessageAnswer Message(MessageKind Kind, const QString& Text, MessageButtons Buttons) override;
    std::optional<QString> Input(const QString& Title, const QString& Prompt, const QString& Text) override;
    bool OpenFile(FileRequest& Request) override;
    bool SaveFile(FileRequest& Request) override;
    bool Print(QPrinter& Printer) override;
    void PrinterSetup(QPrinter& Printer) override;

private:
    PlainTextBoxes PlainText;
};
