#pragma once

#include <QObject>

// While it lives, every message box of the program shows its text as plain
// text: the program's own boxes, and the questions Qt's file and print dialogs
// ask about a file by its name. Their texts hold words, titles and file names
// from puzzles, word lists and folders, and a message box reads a text that
// looks like markup as markup: a word "<a href=file:...>CLICK" would be a live
// link there, past every rule of the program about what may be opened.
class PlainTextBoxes : public QObject
{
public:
    PlainTextBoxes();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
