#pragma once

#include <QMainWindow>

// The main window: design mode and play mode of one puzzle.
class TMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMain(QWidget* parent = nullptr);
};
