#include "TMain.h"

TMain::TMain(QWidget* parent) : QMainWindow(parent)
{
    setMinimumSize(640, 452);
}
