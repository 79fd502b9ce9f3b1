#include "TAboutBox.h"

#include "Defaults.h"
#include "ProgramVersion.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

TAboutBox::TAboutBox(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFont(Defaults::Font()); // the window's font
    setFixedSize(298, 213);

    // A groove: lowered outside, raised inside.
    auto* Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 281, 161);

    auto* ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setGeometry(8, 8, 65, 57);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(QIcon(QStringLiteral(":/icons/lexigrove.svg")).pixmap(65, 57));

    QFont nameFont = Defaults::Font();
    nameFont.setPixelSize(13);
    lblProgName = new QLabel(QStringLiteral("Lexigrove Free"), Panel1);
    lblProgName->setFont(nameFont);
    lblProgName->move(88, 16);
    lblProgVersion = new QLabel(ProgramVersion, Panel1);
    lblProgVersion->setFont(nameFont);
    lblProgVersion->move(88, 40);

    auto* notice = new QLabel(QStringLiteral("Copyright (c) 2026 The Lexigrove developers"), Panel1);
    notice->move(8, 80);

    auto* Comments = new QLabel(QStringLiteral("\"Both design and play wordsearch puzzles on your PC\"."), Panel1);
    Comments->setWordWrap(true);
    Comments->setGeometry(8, 120, 263, Comments->heightForWidth(263));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(111, 180, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    for (QLabel* label : {lblProgName, lblProgVersion, notice})
        label->adjustSize();
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    lblProgName->setObjectName(QStringLiteral("lblProgName"));
    lblProgVersion->setObjectName(QStringLiteral("lblProgVersion"));
    notice->setObjectName(QStringLiteral("lblNotice"));
    Comments->setObjectName(QStringLiteral("Comments"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
}
