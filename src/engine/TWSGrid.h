#pragma once

#include "CellAlphabet.h"
#include "CellBlock.h"
#include "CellTiles.h"
#include "Color.h"
#include "Defaults.h"
#include "Direction.h"
#include "GridStyle.h"
#include "PuzzleExtras.h"
#include "RandomSource.h"
#include "WordList.h"
#include "WordWalk.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class GridPainter;
class LanguageProfile;
class GridView;
class QPagedPaintDevice;
class QFontMetrics;
class QPainter;
class QTimer;
struct PrintOptions;

enum class HighlightMode : std::uint8_t { None, FoundWords, AllWords };

// Where one placed word lies and whether the player has found it.
struct PlacedWord : WordPlace {
    bool Found = false;
    // The word as its list wrote it, in its own capitals ("CAFÉ" where the
    // grid holds CAFE); empty when only the grid's form is known, as in a
    // puzzle file. Placement and loading clear it.
    QString Written;
};

// How PlaceWords searches for positions.
enum class PlacementStrategy : std::uint8_t {
    Random, // random candidates, 5,000 draws a word, words in list order
    Dense,  // every fitting position considered, long words first, crossings preferred
};

struct PlacementOptions {
    PlacementStrategy Strategy = PlacementStrategy::Random;
    // A fair puzzle: no listed word can be read anywhere but where it lies.
    bool Unique = false;
    // Half the filler letters drawn from the words' own letters, so that false starts abound.
    bool WordLetterFill = false;
};

// Mouse tools of the grid.
enum GridTool : std::uint8_t {
    ToolNone = 0,
    ToolPlaySelection = 1,
    ToolPencil = 2,
    ToolLine = 3,
    ToolRectangle = 4,
    ToolEllipse = 5,
    ToolFill = 6,
};

// The puzzle engine: the puzzle, the game state, the display settings and the
// state of a mouse drag on the grid. It draws itself on any painter or into an
// off-screen picture, and talks to the window only through GridView,
// status-text callbacks and the two events; it knows nothing of widgets.
//
// The implementation is spread over one source file per concern:
//   TWSGrid.cpp           model and small operations
//   TWSGridPlacement.cpp  PlaceWords and the letter fill
//   TWSGridFile.cpp       the .wsp file format
//   TWSGridText.cpp       text export
//   TWSGridRender.cpp     the looks the grid is drawn in, Picture, the bitmap export
//   TWSGridTools.cpp      design drawing tools
//   TWSGridSelection.cpp  mouse drags, auto-scroll, status texts
//   TWSGridKeyboard.cpp   the play selection from the keyboard
//   TWSGridPrint.cpp      printing
// and hands the drawing to GridPainter, page layouts to ClassicPage (one
// PageLayout among any others) and print jobs to PrintJob.
class TWSGrid
{
public:
    using GridEvent = std::function<void(int StartCol, int StartRow, int EndCol, int EndRow)>;
    using StatusPanel = std::function<void(const QString& text)>;

    TWSGrid(GridView* PaintBox, int GridWidth, int GridHeight, GridEvent OnChange, GridEvent OnSelectWord);
    ~TWSGrid();
    TWSGrid(const TWSGrid&) = delete;
    TWSGrid& operator=(const TWSGrid&) = delete;

    // ---- Puzzle content -------------------------------------------------
    QString Title;
    int GridWidth = 0;
    int GridHeight = 0;
    CellBlock<std::uint8_t> CellMask{};
    CellBlock<std::uint8_t> SavedMask{};
    // Each cell's letter as a code of Alphabet; 0 for none.
    CellBlock<char> Letters{};
    CellBlock<char> PlacementLetters{};
    // The letters the cells' codes stand for: A to Z and the digits, and the
    // letters of Language beyond them, set by placement and loading.
    CellAlphabet Alphabet;
    // The language of the words, a code of Languages; its profile decides the
    // alphabet, the capitals, the word rules and the fill.
    QString Language = QStringLiteral("en");
    // Whether the user chose Language; otherwise the design words choose it.
    bool LanguageChosen = false;
    WordList DesignWords;
    WordList PlacedWords;
    std::array<PlacedWord, MaxWords> PlacedWordTable{};
    std::uint8_t AllowedDirections = AllDirections;
    std::uint8_t PlayMode = 0;
    PuzzleExtras Extras;

    // ---- Highlighting ---------------------------------------------------
    CellBlock<std::uint8_t> HighlightLayer{};
    HighlightMode Highlight = HighlightMode::None;

    // ---- Display settings -----------------------------------------------
    Color BorderColor = Defaults::BorderColor;
    int BorderWidth = Defaults::BorderWidth;
    Color GridLineColor = Defaults::GridLineColor;
    int GridLineWidth = Defaults::GridLineWidth;
    bool ShapeGridLines = false;
    Color ClearCellColor = Defaults::ClearCellColor;
    Color SetCellColor = Defaults::SetCellColor;
    bool ShowLetters = Defaults::ShowLetters;
    Color LetterColor = Defaults::LetterColor;
    bool ColorHighlightedLetters = Defaults::SolutionLetters;
    Color HighlightLetterColor = Defaults::HighlightLetterColor;
    bool ShowHighlightLines = Defaults::SolutionLines;
    std::uint8_t HighlightLineWidth = Defaults::HighlightLineWidth;
    Color HighlightLineColor = Defaults::HighlightLineColor;
    Color SelectionLineColor = Defaults::SelectionLineColor;
    int SelectionLineWidth = Defaults::SelectionLineWidth;
    int CellSize = 0;
    // The window shows the grid in GridStyle::HighContrast; prints and exports keep their looks.
    bool HighContrast = false;

    // ---- Links to the window --------------------------------------------
    GridView* PaintBox = nullptr; // the paint box of the current mode, with its scroll box
    StatusPanel PositionPanel;    // "X: c, Y: r"; empty until the window sets it
    StatusPanel SizePanel;        // "W: w, H: h"; empty until the window sets it
    // Told when slow work (a file, an export, printing, a fill) begins (true)
    // and ends (false); empty until the window sets it.
    std::function<void(bool Busy)> OnBusy;
    bool PaintEnabled = false;
    GridEvent OnChange;
    GridEvent OnSelectWord;

    // ---- Owned pictures -------------------------------------------------
    QImage Picture;
    QImage ShapeBitmap; // one pixel per cell, for the drawing tools

    // ---- Mouse and drag state -------------------------------------------
    std::uint8_t Tool = ToolNone;
    bool Dragging = false;
    int DragStartCol = 0;
    int DragStartRow = 0;
    int DragEndCol = 0;
    int DragEndRow = 0;
    Qt::MouseButton DragButton = Qt::NoButton;
    bool ShiftHeld = false;
    bool SelectionVisible = false;
    bool ShowSelectionLine = true;
    int ViewMouseX = 0;
    int ViewMouseY = 0;
    bool ScrollTimerWasEnabled = false;

    // The generator behind placement; seed it for reproducible puzzles.
    RandomSource Random;

    // ---- Model operations (TWSGrid.cpp) ---------------------------------
    void SetHighlight(HighlightMode Mode);
    void HighlightWord(const QString& Word);
    // How the screen marks the highlighted words: their letters in
    // HighlightLetterColor when Letters, a line through each when Lines. It does not redraw.
    void ShowSolution(bool Letters, bool Lines)
    {
        ColorHighlightedLetters = Letters;
        ShowHighlightLines = Lines;
    }
    void FillMask(std::uint8_t Value);
    void SaveMask();
    void RestoreMask();
    void ClearLetters();
    void MaskToBitmap();
    void MaskFromBitmap();
    static QString StripWord(const QString& Word);
    // The profile of Language.
    const LanguageProfile& Profile() const;
    // The profile Word is read in as it joins the design words: Language's
    // when the user chose it, else the one the design words with Word choose.
    const LanguageProfile& ProfileWith(const QString& Word) const;
    // Language as the design words choose it, unless the user chose it.
    void ChooseLanguage();
    // How many cells Word covers: its letters, each with its marks, without
    // spaces, '!' and '-'.
    static int WordLength(const QString& Word);
    // Word's cells as codes of Alphabet; empty when it has a letter the alphabet lacks.
    QByteArray WordCells(const QString& Word) const;
    // Largest width and largest height of the 39 word characters and the
    // letters Extra, each measured alone.
    static QSize MeasureCharCell(const QFontMetrics& Metrics, const QStringList& Extra = {});
    // Side of the square cell that holds any of them; at least 1.
    static int CharCellSide(const QFontMetrics& Metrics, const QStringList& Extra = {});
    void UpdateCellSize();
    bool InGrid(int Col, int Row) const { return Col >= 0 && Col < GridWidth && Row >= 0 && Row < GridHeight; }
    // What the window and lexigrove-cli say of a width or height (Dimension
    // "width" or "height") outside MinGridSize to MaxGridSize.
    static QString GridSizeFailure(const QString& Dimension);
    // The width or height Text gives, as the window and lexigrove-cli take it:
    // digits alone, from MinGridSize to MaxGridSize; none otherwise.
    static std::optional<int> ParseGridSize(const QString& Text);
    int SetCellCount() const;
    // The letter cell (Col, Row) shows, a capital or digit; empty for a clear
    // cell, and for one that holds no letter or a code that is none.
    QString ShownLetter(int Col, int Row) const;
    // Whether placed word Index lies wholly inside the grid's width and height;
    // one placed before the grid was made smaller may not, and cannot be found.
    bool PlacedWordInGrid(int Index) const;
    // Whether the highlight mode marks placed word Index.
    bool PlacedWordMarked(int Index) const;
    // Placed word Index as its list wrote it, or as the grid holds it when that is not known.
    QString WrittenWord(int Index) const;

    // ---- Placement (TWSGridPlacement.cpp) -------------------------------
    // What the window and lexigrove-cli say first when PlaceWords fails.
    inline static const QString PlacementFailure = QStringLiteral("Unable to place word(s) in puzzle.");
    bool PlaceWords();
    bool PlaceWords(const PlacementOptions& Options);
    // Why the last PlaceWords could not leave the hidden message's letters
    // free, empty when it did not fail for that; and the count of free cells
    // nearest the message's letters it reached, -1 when none.
    QString MessageFailure;
    int MessageNearestFree = -1;
    // Word written at a random place of PlacementLetters that takes it, and
    // that place; none, and nothing written, when no place takes it.
    std::optional<WordPlace> PlaceWord(const QString& Word);
    // A design word made only of spaces, '-' and '!' covers no cell, so
    // PlaceWords fails at once; this names the first such word for the user,
    // or is empty when every design word has letters.
    QString LetterlessWordFailure() const;
    // The smallest square of set cells on which the dense strategy places the
    // design words in the allowed directions (fairly, when Unique) with the
    // generator seeded with Seed: a PlaceWords there with that seed gives the
    // same puzzle. Sizes are tried upwards from the longest word's length, each
    // on the strategy's first attempt, then the sizes below the first that fits
    // with all its attempts. None when even MaxGridSize does not take them.
    // The grid itself is not changed.
    std::optional<int> SmallestDenseSquare(bool Unique, std::uint32_t Seed) const;
    // For each placed word, the number of places its stripped form can be read
    // from on the set cells, in any direction, a place being the cells it covers
    // (a palindrome read both ways over the same cells counts once); 1 for
    // every word in a fair puzzle.
    QList<int> PlacedWordReadings() const;

    // ---- Files (TWSGridFile.cpp, TWSGridText.cpp) ------------------------
    // The first line of the program's puzzle files.
    inline static const QString PuzzleSignature = QStringLiteral("Lexigrove");
    // What the window and lexigrove-cli tell the user when an operation below fails.
    inline static const QString SaveFailure = QStringLiteral("Error saving word search puzzle.");
    inline static const QString LoadFailure = QStringLiteral("Error opening word search puzzle.");
    inline static const QString TextExportFailure = QStringLiteral("Error exporting to text file.");
    // Both read and write regular files only (see SafeFile), and read at most
    // SafeFile::InputLimit; a failed save leaves an old file as it was.
    bool SaveToFile(const QString& FileName, const QString& Signature) const;
    bool LoadFromFile(const QString& FileName, const QString& Signature);
    // The bytes SaveToFile writes, and LoadFromFile on bytes already read.
    QByteArray SaveBytes(const QString& Signature) const;
    bool LoadFromBytes(QByteArray Bytes, const QString& Signature);
    // The mode the file LoadFromFile last read was saved in, from its mode line
    // (1 play, 0 design); loading itself leaves PlayMode as it is.
    std::uint8_t LoadedPlayMode = 0;
    bool ExportToText(const QString& FileName) const;
    // The bytes ExportToText writes.
    QByteArray TextExportBytes() const;
    // The letter grid as comma-separated values: a line a row, a field a cell,
    // clear cells empty.
    QByteArray CsvExportBytes() const;
    inline static const QString CsvExportFailure = QStringLiteral("Error exporting to CSV file.");

    // ---- Zoom (TWSGridRender.cpp) ----------------------------------------
    // The side cells show at on screen, in the paint box's pixels: CellSize at
    // Actual Size, another side of GridZoom's range once zoomed, and while
    // FitToView is set the largest that shows the whole grid in the scroll
    // box without scroll bars (UpdateCellSize finds it). Printing and exports
    // always draw at Actual Size.
    int ZoomedCellSize = 0; // 0: Actual Size
    bool FitToView = false;
    int ShownCellSize() const;
    // Shows the cells at Side (0: Actual Size) and stops fitting; then sizes the
    // paint box, renders and paints. A drag keeps the size it started with.
    void SetZoom(int Side);
    // Starts or stops fitting, and shows the grid at the side it gives.
    void SetFitToView(bool Fit);
    // While fitting, after the scroll box changed size: the grid is shown again
    // when another side fits now.
    void RefitToView();

    // ---- Rendering (TWSGridRender.cpp, drawn by GridPainter) -------------
    // Where cells lie on screen, in the picture's pixels: the device pixels of
    // the paint box, at the zoom's cell side, with every width whole there.
    // At a pixel ratio of 1 they are the paint box's own pixels.
    GridGeometry ScreenGeometry() const;
    // The paint box's device pixels to one of its own; 1 without a paint box.
    qreal ScreenRatio() const;
    QRect CellRect(int Col, int Row) const { return ScreenGeometry().CellRect(Col, Row); }
    QPoint CellCentre(int Col, int Row) const { return ScreenGeometry().CellCentre(Col, Row); }
    // The cell's rectangle in the paint box's (logical) pixels, where a widget
    // or a screen reader places it.
    QRect CellRectInView(int Col, int Row) const { return FromPicture(CellRect(Col, Row)); }
    // The screen's look: the display fields above, in the paint box's font,
    // scaled with the cells of ScreenGeometry.
    GridStyle ScreenStyle() const;
    // What the paint box shows: the screen's look, or its high-contrast form.
    GridStyle PictureStyle() const;
    // The bitmap export's look: the screen's at Actual Size and one device
    // pixel a pixel, with grid lines only beside set cells.
    GridStyle ExportStyle() const;
    // The same with cells of CellSize pixels, the letters scaled with them.
    GridStyle ExportStyle(int CellSize) const;
    void Render(); // into Picture, at the paint box's size and pixel ratio, in ScreenStyle
    void Render(QImage& Bitmap, qreal DevicePixelRatio = 1.0) const; // the screen's look
    // The whole grid into Bitmap, which takes the paint box's size; Style is
    // in the bitmap's own pixels.
    void Render(QImage& Bitmap, const GridStyle& Style, qreal DevicePixelRatio) const;
    // The whole grid with Painter from its origin, at the style's own size; on
    // an image it gives the picture Render gives.
    void Draw(QPainter& Painter, const GridStyle& Style) const;
    void DrawSelectionLine(QPainter& Painter) const;
    void PaintBoxPaint();                             // asks the paint box to paint
    void Redraw();                                    // Render, then PaintBoxPaint
    void PaintBoxPaintEvent(QPainter& Painter) const; // the paint box's paint event: Picture, then the selection line

    // ---- Bitmap export (TWSGridRender.cpp) --------------------------------
    inline static const QString BitmapExportFailure = QStringLiteral("Error exporting to bitmap file.");
    inline static const QString PngExportFailure = QStringLiteral("Error exporting to PNG file.");
    // The exported picture: the whole grid in ExportStyle.
    QImage ExportImage() const;
    // The whole grid in Style, in an image of the style's size.
    QImage ExportImage(const GridStyle& Style) const;
    // Saves ExportImage in Format ("BMP", "PNG", ...), replacing the file only
    // once the new one is complete; false when it could not be written.
    bool ExportToImage(const QString& FileName, const char* Format) const;
    // ExportImage as the bytes of an image file in Format; empty when it cannot be encoded.
    QByteArray ImageExportBytes(const char* Format) const;
    // The same for the grid drawn in Style (ExportImage(Style)).
    QByteArray ImageExportBytes(const char* Format, const GridStyle& Style) const;

    // ---- Drawing tools (TWSGridTools.cpp) -------------------------------
    void ApplyTool();

    // ---- Drag machinery (TWSGridSelection.cpp) --------------------------
    void PaintBoxMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void PaintBoxMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void PaintBoxMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void PointToCell(int X, int Y, int& Col, int& Row) const;
    void UpdateStatusPanels(int Col, int Row, bool ShowPosition, bool ShowSize);
    bool PointerInView() const;
    void SetAutoScroll(bool Enable);
    void ScrollTimerTimer();
    void CheckPointerOutside();
    // Ends a drag without its event: a play selection is dropped, the cells a
    // drawing tool changed come back; the later release does nothing.
    void CancelDrag();
    bool ScrollTimerEnabled() const;
    // The placed word a selection from (StartCol, StartRow) to (EndCol, EndRow) finds, or -1.
    int MatchSelection(int StartCol, int StartRow, int EndCol, int EndRow) const;

    // ---- Keyboard play (TWSGridKeyboard.cpp) -----------------------------
    // While the play selection is the tool, the arrow keys move a cursor cell,
    // Space or Enter marks a word's first letter and then its last (which fires
    // OnSelectWord as a mouse release does), and Escape drops a started selection.
    // A press of the mouse on a cell puts the cursor there.
    int KeyCursorCol = 0;
    int KeyCursorRow = 0;
    bool KeySelecting = false; // the first letter is marked
    int KeyStartCol = 0;
    int KeyStartRow = 0;
    // The cursor cell, kept inside the grid.
    QPoint KeyCursor() const;
    // Whether PaintBoxKeyDown would use Key; the view claims those keys ahead of the window's shortcuts.
    bool PaintBoxKeyWanted(int Key) const;
    // Returns whether Key was used.
    bool PaintBoxKeyDown(int Key);
    void DropKeySelection();
    // A new game's cursor: on the first set cell in reading order ((0, 0) when
    // none is set), with no selection started.
    void StartKeyCursor();
    // The cursor's frame and the line of a started selection, over the picture;
    // a view draws them only while it has the keyboard focus.
    void DrawKeyCursor(QPainter& Painter) const;

    // ---- Printing (TWSGridPrint.cpp; pages laid out by ClassicPage) ------
    inline static const QString PrintFailure = QStringLiteral("Error printing word search puzzle.");
    // The classic page (title, letter grid, word list) as one print job on
    // Printer, which is left unstarted when the layout cannot be printed.
    bool PrintPuzzle(QPagedPaintDevice& Printer, const PrintOptions& Options) const;

private:
    // Rendering helpers (TWSGridRender.cpp): the display fields as a look with
    // Geometry and Font; drawing into Picture in the screen's look.
    GridStyle LookOf(const GridGeometry& Geometry, const QFont& Font) const;
    GridPainter PicturePainter();
    // A point of the paint box in the picture's pixels, and back for a rectangle.
    QPoint ToPicture(QPoint Point) const;
    QRect FromPicture(const QRect& Pixels) const;
    mutable CellTiles Tiles; // letter cells drawn once per font, size and colours

    // Drawing-tool helpers (TWSGridTools.cpp): Set is true for the left button.
    // Each redraws the cells it changed with Drawing, which draws into Picture, and
    // returns their pixels.
    QRect DrawShape(const QRect& Box, bool Set, GridPainter& Drawing); // line, rectangle or ellipse in Box
    QRect FloodFill(bool Set, GridPainter& Drawing);                   // from the end cell
    QRect ShapeBox; // the box of the last line, rectangle or ellipse step

    // Keyboard play helper (TWSGridKeyboard.cpp): scrolls the view just enough to show the cell.
    void ScrollToCell(int Col, int Row);

    std::unique_ptr<QTimer> ScrollTimer;
};
