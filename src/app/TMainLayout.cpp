// Placing the controls: the window rule, the two panel rules and the splitters.
#include "TMain.h"

#include "SplitterHandle.h"
#include "TAdManager.h"
#include "TSettings.h"
#include "UpDown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr int PanelMargin = 8; // the panels keep this much from the client's sides
constexpr int TopAdBarHeight = 68;
constexpr int BottomAdBarHeight = 39;
constexpr int SplitterWidth = 3;
constexpr int MinimumLeftWidth = 310;  // of the grid's group box
constexpr int MinimumRightWidth = 220; // of the words' group box, with the splitter
constexpr int StatusPanelWidth = 90;   // panels 1 to 3; panel 0 takes the rest

void Place(QWidget* Control, int Left, int Top)
{
    Control->move(Left, Top);
}

void Place(QWidget* Control, int Left, int Top, int Width, int Height)
{
    Control->setGeometry(Left, Top, Width, Height);
}

int RightEdge(const QWidget* Control)
{
    return Control->x() + Control->width();
}

int BottomEdge(const QWidget* Control)
{
    return Control->y() + Control->height();
}

// The rule's left edge for the edit or bar beside a caption, moved right only
// where the caption, in this platform's font, would reach into it.
int BesideCaption(int Left, const QWidget* Caption)
{
    return std::max(Left, RightEdge(Caption) + 4);
}

// The puzzle title's caption and edit along the top of a words group box Width wide.
void PlaceTitle(QLabel* Caption, QLineEdit* Title, int Width)
{
    Place(Caption, 8, 16);
    const int titleLeft = BesideCaption(72, Caption);
    Place(Title, titleLeft, 16, Width - 8 - titleLeft, Title->height());
}

// Shown only while the button ends above the list's bottom edge.
void PlaceIfRoom(QPushButton* Button, int Left, int Top, const QWidget* List)
{
    Button->setVisible(Top + Button->height() <= BottomEdge(List));
    Button->move(Left, Top);
}

} // namespace

void TMain::FormResize()
{
    const int clientWidth = Client->width();
    const int panelWidth = clientWidth - 2 * PanelMargin;
    // The ratio enters with its single-precision value; a half goes to the even neighbour.
    const int leftWidth = static_cast<int>(std::nearbyint(panelWidth * static_cast<double>(Settings->SplitRatio)));
    grpDesign1->resize(leftWidth, grpDesign1->height());
    grpPlay1->resize(leftWidth, grpPlay1->height());

    Place(tbMainToolbar, 0, TopAdBarHeight, clientWidth, tbMainToolbar->height());
    const int top = Settings->ShowMainToolbar ? BottomEdge(tbMainToolbar) + PanelMargin : TopAdBarHeight + PanelMargin;
    const int statusBarTop = Client->height();
    const int panelHeight = statusBarTop - PanelMargin - top - BottomAdBarHeight;
    Place(pnlDesign, PanelMargin, top, panelWidth, panelHeight);
    pnlDesignResize();
    Place(pnlPlay, PanelMargin, top, panelWidth, panelHeight);
    pnlPlayResize();
    PlaceStatusPanels();
    AdManager->LayoutAds(clientWidth, statusBarTop);
}

void TMain::PlaceStatusPanels()
{
    const int height = StatusBar->height();
    int left = 0;
    for (QLabel* panel : StatusPanel) {
        const int width = panel == StatusPanel[0] ? StatusBar->width() - 3 * StatusPanelWidth : StatusPanelWidth;
        Place(panel, left, 0, std::max(0, width), height);
        left += width;
    }
}

void TMain::PlaceGroupBoxes(QWidget* Panel, QGroupBox* Left, SplitterHandle* Splitter, QGroupBox* Right, int LeftWidth)
{
    const int height = Panel->height();
    Place(Left, 0, 0, LeftWidth, height);
    Place(Splitter, LeftWidth, 0, SplitterWidth, height);
    Place(Right, LeftWidth + SplitterWidth, 0, Panel->width() - LeftWidth - SplitterWidth, height);
}

void TMain::pnlDesignResize()
{
    PlaceGroupBoxes(pnlDesign, grpDesign1, splDesign, grpDesign2, grpDesign1->width());
    const int w1 = grpDesign1->width();
    const int h1 = grpDesign1->height();
    const int w2 = grpDesign2->width();
    const int h2 = grpDesign2->height();
    const int d = Settings->ShowDrawingTools ? 0 : 32;

    Place(scrDesign, 8, 16, w1 - 16, h1 - 81 + d);
    const int y = h1 - 59 + d;
    Place(lblWidth, 8, y);
    Place(txtWidth, 48, y);
    Place(udWidth, RightEdge(txtWidth), y);
    Place(lblHeight, 96, y);
    Place(txtHeight, BesideCaption(136, lblHeight), y);
    Place(udHeight, RightEdge(txtHeight), y);
    Place(ckLetters, 184, y);
    Place(ckSolution, 248, y);
    Place(tbDrawingTools, 8, h1 - 32, w1 - 16, tbDrawingTools->height());

    Place(ckSW, 8, h2 - 24);
    Place(ckS, 24, h2 - 24);
    Place(ckSE, 40, h2 - 24);
    Place(ckW, 8, h2 - 40);
    Place(ckE, 40, h2 - 40);
    Place(ckNW, 8, h2 - 56);
    Place(ckN, 24, h2 - 56);
    Place(ckNE, 40, h2 - 56);
    Place(lblAllowableDirections, 8, h2 - 72);
    Place(cmdPlaceWords, 112, ckN->y(), w2 - 120, h2 - ckN->y() - 8);

    PlaceTitle(lblDesignPuzzleTitle, txtDesignPuzzleTitle, w2);
    Place(lstDesignWords, 8, 48, w2 - 24 - cmdDeleteWords->width(), h2 - 160);
    const int x = RightEdge(lstDesignWords) + 7;
    Place(cmdDeleteWords, x, 48);
    Place(cmdClearAllWords, x, 80);
    PlaceIfRoom(cmdImportWords, x, 112, lstDesignWords);
    PlaceIfRoom(cmdExportPuzzle, x, 144, lstDesignWords);
    Place(txtAddWord, 8, h2 - 104, lstDesignWords->width(), txtAddWord->height());
    Place(cmdAddWord, x, h2 - 104);
}

void TMain::pnlPlayResize()
{
    PlaceGroupBoxes(pnlPlay, grpPlay1, splPlay, grpPlay2, grpPlay1->width());
    const int w1 = grpPlay1->width();
    const int h1 = grpPlay1->height();
    const int w2 = grpPlay2->width();
    const int h2 = grpPlay2->height();

    Place(scrPlay, 8, 16, w1 - 16, h1 - 72);
    Place(lblTimeLeft, 8, h1 - 48);
    Place(lblWordsLeft, 8, h1 - 24);
    const int barLeft = std::max(BesideCaption(72, lblTimeLeft), BesideCaption(72, lblWordsLeft));
    Place(prgTimeLeft, barLeft, h1 - 48, w1 - 8 - barLeft, prgTimeLeft->height());
    Place(prgWordsLeft, barLeft, h1 - 24, w1 - 8 - barLeft, prgWordsLeft->height());

    PlaceTitle(lblPlayPuzzleTitle, txtPlayPuzzleTitle, w2);
    Place(lstPlayWords, 8, 48, w2 - 24 - cmdNewGame->width(), h2 - 56);
    const int x = RightEdge(lstPlayWords) + 7;
    Place(cmdNewGame, x, 48);
    Place(cmdPause, x, 80);
    Place(cmdHint, x, 112);
    Place(cmdQuitGame, x, 144);
}

bool TMain::splDesignCanResize(int NewSize) const
{
    return NewSize >= MinimumLeftWidth && NewSize <= Client->width() - 2 * PanelMargin - MinimumRightWidth;
}

bool TMain::splPlayCanResize(int NewSize) const
{
    return splDesignCanResize(NewSize);
}

void TMain::splDesignMoved()
{
    ShareSplit(grpDesign1);
}

void TMain::splPlayMoved()
{
    ShareSplit(grpPlay1);
}

void TMain::ShareSplit(const QGroupBox* Moved)
{
    const int leftWidth = Moved->width();
    Settings->SplitRatio = static_cast<float>(leftWidth) / static_cast<float>(Client->width() - 2 * PanelMargin);
    grpDesign1->resize(leftWidth, grpDesign1->height());
    grpPlay1->resize(leftWidth, grpPlay1->height());
    pnlDesignResize();
    pnlPlayResize();
}
