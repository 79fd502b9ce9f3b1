#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: the program's name, version, notice and description, with OK.
// Created hidden at start-up and shown modally by the Help menu's About.
class TAboutBox : public QDialog
{
public:
    explicit TAboutBox(QWidget* Parent = nullptr);

    QLabel* lblProgName = nullptr;
    QLabel* lblProgVersion = nullptr;
    QPushButton* OKButton = nullptr;
};
