#pragma once

#include "Dialogs.h"

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Dialogs answered from a script, for window tests. Queue the answers in the
// order the boxes will appear; every box shown is recorded. A box with no
// queued answer (or with an answer of the wrong kind) is answered as Escape
// would (No, Cancel, OK; input and file dialogs cancelled) and noted in
// Mismatches, so a test can check that the script matched what happened.
class ScriptedDialogs : public Dialogs
{
public:
    enum class Kind { Message, Input, OpenFile, SaveFile, Print, PrinterSetup };

    struct Shown {
        Kind BoxKind;
        QString Title; // message title ("Warning"...), input or file dialog title
        QString Text;  // message text, input prompt
        MessageButtons Buttons = MessageButtons::OK;
        QString InitialText; // input box text
        FileRequest Request; // file dialogs: the request as the window made it
        QPageLayout Paper{}; // print and printer setup: the printer's paper as the box opened
    };

    // ---- Scripting ----------------------------------------------------------
    void AnswerMessage(MessageAnswer Answer) { Queue.push_back({Kind::Message, Answer, {}, {}, 0, true}); }
    void AnswerInput(std::optional<QString> Text) { Queue.push_back({Kind::Input, {}, std::move(Text), {}, 0, true}); }
    // A chosen file; FilterIndex 0 keeps the filter the window selected.
    void AnswerOpen(const QString& FileName, int FilterIndex = 0)
    {
        Queue.push_back({Kind::OpenFile, {}, {}, FileName, FilterIndex, true});
    }
    void AnswerSave(const QString& FileName, int FilterIndex = 0)
    {
        Queue.push_back({Kind::SaveFile, {}, {}, FileName, FilterIndex, true});
    }
    void CancelOpen() { Queue.push_back({Kind::OpenFile, {}, {}, {}, 0, false}); }
    void CancelSave() { Queue.push_back({Kind::SaveFile, {}, {}, {}, 0, false}); }
    void AnswerPrint(bool Accept, int Copies = 1) { Queue.push_back({Kind::Print, {}, {}, {}, Copies, Accept}); }
    // The printer setup accepted with this paper chosen, or cancelled.
    void AnswerPrinterSetup(std::optional<QPageLayout> Paper)
    {
        Queue.push_back({Kind::PrinterSetup, {}, {}, {}, 0, Paper.has_value(), Paper});
    }
    // Runs Action once, while the next message box is open (before it is answered),
    // as if time passed with the box on screen: timers fire under a modal box.
    void WhileNextMessage(std::function<void()> Action) { NextMessageAction = std::move(Action); }

    // Runs while each box is open, before it is answered (to look at the
    // window's state behind the box, such as a stopped clock).
    std::function<void(const Shown& Box)> WhileShown;

    // ---- Random answers (monkey tests) --------------------------------------
    // With Draw set (it returns 0 to n - 1 for n), a box with no queued answer is
    // answered at random and no mismatch is noted: a message with one of its
    // buttons; an input box with up to 36 characters of InputAlphabet, or
    // cancelled; a file dialog with one of FileChoices and any filter, or
    // cancelled; the print dialog accepted into the PDF file PrintFile, or cancelled.
    std::function<int(int)> Draw;
    QString InputAlphabet = QStringLiteral("AEIOURSTN019 -!az?*\u00e9");
    QStringList FileChoices;
    QString PrintFile;

    // ---- Inspection ---------------------------------------------------------
    std::vector<Shown> Boxes;
    QStringList Mismatches;
    int Pending() const { return static_cast<int>(Queue.size()); }
    // The texts of the message boxes shown, in order.
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const Shown& box : Boxes) {
            if (box.BoxKind == Kind::Message)
                texts << box.Text;
        }
        return texts;
    }
    void Clear()
    {
        Boxes.clear();
        Mismatches.clear();
        Queue.clear();
    }

    // ---- Dialogs ------------------------------------------------------------
    MessageAnswer Message(MessageKind MsgKind, const QString& Text, MessageButtons Buttons) override
    {
        Record({Kind::Message, Title(MsgKind), Text, Buttons, {}, {}});
        if (auto action = std::exchange(NextMessageAction, {}))
            action();
        if (const auto answer = Take(Kind::Message))
            return answer->Button;
        switch (Buttons) {
        case MessageButtons::OK:
            return MessageAnswer::OK;
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        case MessageButtons::YesNoCancel:
            break;
        }
        return MessageAnswer::Cancel;
    }

    std::optional<QString> Input(const QString& BoxTitle, const QString& Prompt, const QString& Text) override
    {
        Record({Kind::Input, BoxTitle, Prompt, MessageButtons::OK, Text, {}});
        if (const auto answer = Take(Kind::Input))
            return answer->Text;
        return std::nullopt;
    }

    bool OpenFile(FileRequest& Request) override { return File(Kind::OpenFile, Request); }
    bool SaveFile(FileRequest& Request) override { return File(Kind::SaveFile, Request); }

    bool Print(QPrinter& Printer) override
    {
        Record({Kind::Print, {}, {}, MessageButtons::OK, {}, {}, Printer.pageLayout()});
        const auto answer = Take(Kind::Print);
        if (!answer || !answer->Accept)
            return false;
        Printer.setCopyCount(answer->Number);
        if (!PrintFile.isEmpty()) {
            Printer.setOutputFormat(QPrinter::PdfFormat);
            Printer.setOutputFileName(PrintFile);
        }
        return true;
    }

    void PrinterSetup(QPrinter& Printer) override
    {
        Record({Kind::PrinterSetup, {}, {}, MessageButtons::OK, {}, {}, Printer.pageLayout()});
        const auto answer = Take(Kind::PrinterSetup);
        if (answer && answer->Paper)
            Printer.setPageLayout(*answer->Paper);
    }

private:
    struct Answer {
        Kind BoxKind;
        MessageAnswer Button = MessageAnswer::OK;
        std::optional<QString> Text;
        QString FileName;
        int Number = 0; // filter index or copies
        bool Accept = true;
        std::optional<QPageLayout> Paper{}; // printer setup
    };

    void Record(Shown Box)
    {
        Boxes.push_back(std::move(Box));
        if (WhileShown)
            WhileShown(Boxes.back());
    }

    std::optional<Answer> Take(Kind Wanted)
    {
        if (Queue.empty() && Draw)
            return RandomAnswer(Wanted);
        if (Queue.empty()) {
            Mismatches << QStringLiteral("no answer queued for box %1").arg(Boxes.size());
            return std::nullopt;
        }
        Answer answer = Queue.front();
        if (answer.BoxKind != Wanted) {
            Mismatches << QStringLiteral("box %1 is of another kind than the answer queued").arg(Boxes.size());
            return std::nullopt;
        }
        Queue.pop_front();
        return answer;
    }

    Answer RandomAnswer(Kind Wanted) const
    {
        Answer answer;
        answer.BoxKind = Wanted;
        switch (Wanted) {
        case Kind::Message: {
            static constexpr MessageAnswer choices[] = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
            const MessageButtons buttons = Boxes.back().Buttons;
            answer.Button = buttons == MessageButtons::OK      ? MessageAnswer::OK
                            : buttons == MessageButtons::YesNo ? choices[Draw(2)]
                                                               : choices[Draw(3)];
            break;
        }
        case Kind::Input:
            if (Draw(5) > 0) {
                QString text;
                for (int length = Draw(37); length > 0; --length)
                    text += InputAlphabet[Draw(static_cast<int>(InputAlphabet.size()))];
                answer.Text = text;
            }
            break;
        case Kind::OpenFile:
        case Kind::SaveFile:
            answer.Accept = !FileChoices.isEmpty() && Draw(4) > 0;
            if (answer.Accept)
                answer.FileName = FileChoices[Draw(static_cast<int>(FileChoices.size()))];
            answer.Number = Draw(4);
            break;
        case Kind::Print:
            answer.Accept = Draw(3) == 0;
            answer.Number = 1;
            break;
        case Kind::PrinterSetup:
            break;
        }
        return answer;
    }

    bool File(Kind FileKind, FileRequest& Request)
    {
        Record({FileKind, Request.Title, {}, MessageButtons::OK, {}, Request});
        const auto answer = Take(FileKind);
        if (!answer || !answer->Accept)
            return false;
        Request.FileName = answer->FileName;
        if (answer->Number > 0)
            Request.FilterIndex = answer->Number;
        return true;
    }

    std::deque<Answer> Queue;
    std::function<void()> NextMessageAction;
};
