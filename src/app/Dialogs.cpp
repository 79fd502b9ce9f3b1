#include "Dialogs.h"

#include "WordRules.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStyle>

#ifdef Q_OS_WIN
#include <QPageSetupDialog>
#endif

#include <utility>
#include <vector>

QString Dialogs::Title(MessageKind Kind)
{
    switch (Kind) {
    case MessageKind::Warning:
        return QStringLiteral("Warning");
    case MessageKind::Error:
        return QStringLiteral("Error");
    case MessageKind::Information:
        break;
    }
    return QStringLiteral("Information");
}

namespace {

QMessageBox::Icon IconOf(Dialogs::MessageKind Kind)
{
    switch (Kind) {
    case Dialogs::MessageKind::Warning:
        return QMessageBox::Warning;
    case Dialogs::MessageKind::Error:
        return QMessageBox::Critical;
    case Dialogs::MessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

// The width a box needs for its title to show whole in the window manager's
// title bar, beside the box's icon and its buttons there: a box as narrow as
// a short message gets its title cut ("Inf...ion").
int TitleRoom(const QWidget& Box, const QString& Title)
{
    QFont titleFont = Box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    return metrics.horizontalAdvance(Title) + 10 * metrics.height();
}

// "Description|pattern|..." as Qt's name filters. Patterns match either case,
// since the file system here is case-sensitive, and "*.*" matches every name.
QStringList NameFilters(const QString& Filter)
{
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (pattern == QLatin1String("*.*")) {
                patterns << QStringLiteral("*");
                continue;
            }
            patterns << pattern.toUpper();
            if (pattern.toLower() != pattern.toUpper())
                patterns << pattern.toLower();
        }
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

bool RunFileDialog(Dialogs::FileRequest& Request, QFileDialog::AcceptMode Mode)
{
    QFileDialog dialog(QApplication::activeWindow(), Request.Title, Request.InitialFolder);
#ifndef Q_OS_WIN
    // Windows users expect the system's own file dialog; elsewhere Qt's is the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(Mode);
    dialog.setFileMode(Mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !Request.ConfirmOverwrite);
    dialog.setDefaultSuffix(Request.DefaultExtension);
    const QStringList filters = NameFilters(Request.Filter);
    dialog.setNameFilters(filters);
    if (Request.FilterIndex >= 1 && Request.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[Request.FilterIndex - 1]);
    if (!Request.FileName.isEmpty())
        dialog.selectFile(Request.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    Request.FileName = dialog.selectedFiles().constFirst();
    // With the details hidden the dialog names its filter by the description alone.
    const QString chosen = dialog.selectedNameFilter();
    for (qsizetype i = 0; i < filters.size(); ++i) {
        if (filters[i] == chosen || filters[i].left(filters[i].lastIndexOf(QStringLiteral(" ("))) == chosen)
            Request.FilterIndex = static_cast<int>(i) + 1;
    }
    return true;
}

} // namespace

Dialogs::MessageAnswer QtDialogs::Message(MessageKind Kind, const QString& Text, MessageButtons Buttons)
{
    QMessageBox box(IconOf(Kind), Title(Kind), Text, QMessageBox::NoButton, QApplication::activeWindow());
    const auto add = [&box](const char* caption, QMessageBox::ButtonRole role) {
        return box.addButton(QString::fromLatin1(caption), role);
    };
    std::vector<std::pair<QAbstractButton*, MessageAnswer>> answers;
    switch (Buttons) {
    case MessageButtons::OK: {
        QPushButton* ok = add("OK", QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        answers = {{ok, MessageAnswer::OK}};
        break;
    }
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: {
        QPushButton* yes = add("&Yes", QMessageBox::YesRole);
        QPushButton* no = add("&No", QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        answers = {{yes, MessageAnswer::Yes}, {no, MessageAnswer::No}};
        if (Buttons == MessageButtons::YesNoCancel) {
            QPushButton* cancel = add("Cancel", QMessageBox::RejectRole);
            box.setEscapeButton(cancel);
            answers.emplace_back(cancel, MessageAnswer::Cancel);
        }
        break;
    }
    }
    // The box sizes itself to its layout, which this spacer widens.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleRoom(box, box.windowTitle()), 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
    box.exec();
    for (const auto& [button, answer] : answers) {
        if (box.clickedButton() == button)
            return answer;
    }
    return answers.back().second;
}

std::optional<QString> QtDialogs::Input(const QString& Title, const QString& Prompt, const QString& Text)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(Title);
    dialog.setLabelText(Prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(Text);
    // Room for a whole word or title: 32 of the widest capital.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(WordRules::MaxLength, QLatin1Char('W')))
                              + 4 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 16);
    }
    dialog.setMinimumWidth(TitleRoom(dialog, Title));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

bool QtDialogs::OpenFile(FileRequest& Request)
{
    return RunFileDialog(Request, QFileDialog::AcceptOpen);
}

bool QtDialogs::SaveFile(FileRequest& Request)
{
    return RunFileDialog(Request, QFileDialog::AcceptSave);
}

bool QtDialogs::Print(QPrinter& Printer)
{
    QPrintDialog dialog(&Printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::PrinterSetup(QPrinter& Printer)
{
#ifdef Q_OS_WIN
    // Windows' own page setup dialog chooses the printer too (its Printer... button).
    QPageSetupDialog dialog(&Printer, QApplication::activeWindow());
#else
    // Qt's page setup dialog chooses no printer here. The print dialog, set up
    // as a setup dialog, chooses the printer (the same ones, a PDF file among
    // them) and, under Properties, the paper;
    // Print starts from them, since both dialogs work on the same printer.
    QPrintDialog dialog(&Printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
            const QDialogButtonBox::ButtonRole role = buttons->buttonRole(button);
            if (role == QDialogButtonBox::AcceptRole)
                button->setText(QStringLiteral("OK"));
            else if (role != QDialogButtonBox::RejectRole)
                button->hide(); // the copies and pages of a print job
        }
    }
#endif
    dialog.exec();
}
