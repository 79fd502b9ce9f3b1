#include "TWSGrid.h"

#include "Graphemes.h"
#include "GridView.h"
#include "GridZoom.h"
#include "Languages.h"
#include "WholeNumber.h"
#include "WordRules.h"
#include "WordWalk.h"

#include <QFontMetrics>
#include <QTimer>

TWSGrid::TWSGrid(GridView* PaintBox, int GridWidth, int GridHeight, GridEvent OnChange, GridEvent OnSelectWord)
{
    // The word lists and Picture exist as members; Found starts clear for all 100 entries.
    for (PlacedWord& entry : PlacedWordTable)
        entry.Found = false;
    this->PaintBox = PaintBox;
    Title.clear();
    this->GridWidth = GridWidth;
    this->GridHeight = GridHeight;
    AllowedDirections = AllDirections;
    PlayMode = 0;
    Highlight = HighlightMode::None;
    Tool = ToolNone;
    Dragging = false;
    ShapeBitmap = QImage(MaxGridSize, MaxGridSize, QImage::Format_RGB32);
    ShapeBitmap.fill(Qt::black);
    SelectionVisible = false;
    ShowSelectionLine = true;
    ScrollTimer = std::make_unique<QTimer>();
    ScrollTimer->setInterval(200);
    QObject::connect(ScrollTimer.get(), &QTimer::timeout, [this] { ScrollTimerTimer(); });
    PaintEnabled = false;
    this->OnChange = std::move(OnChange);
    this->OnSelectWord = std::move(OnSelectWord);
    ClearLetters();
    FillMask(1);
    SaveMask();
    SetHighlight(HighlightMode::None);
}

TWSGrid::~TWSGrid() = default;

void TWSGrid::SetHighlight(HighlightMode Mode)
{
    FillBlock<std::uint8_t>(HighlightLayer, 0);
    Highlight = Mode;
    if (Mode == HighlightMode::None)
        return;
    for (int i = 0; i < PlacedWords.Count(); ++i) {
        if (PlacedWordMarked(i))
            HighlightWord(PlacedWords[i]);
    }
}

void TWSGrid::HighlightWord(const QString& Word)
{
    const int i = PlacedWords.IndexOf(Word);
    if (i < 0)
        return;
    const int length = WordLength(Word);
    const PlacedWord& entry = PlacedWordTable[i];
    const int d = DirectionIndex(entry.Dir);
    int c = entry.StartCol;
    int r = entry.StartRow;
    for (int k = 0; k < length; ++k) {
        if (c >= 0 && c < MaxGridSize && r >= 0 && r < MaxGridSize)
            HighlightLayer[c][r] = 1;
        c += DirectionDeltaCol[d];
        r += DirectionDeltaRow[d];
    }
}

void TWSGrid::FillMask(std::uint8_t Value)
{
    FillBlock(CellMask, Value);
}

void TWSGrid::SaveMask()
{
    SavedMask = CellMask;
}

void TWSGrid::RestoreMask()
{
    CellMask = SavedMask;
}

void TWSGrid::ClearLetters()
{
    FillBlock<char>(Letters, 0);
}

void TWSGrid::MaskToBitmap()
{
    for (int row = 0; row < GridHeight; ++row) {
        auto* line = reinterpret_cast<QRgb*>(ShapeBitmap.scanLine(row));
        for (int col = 0; col < GridWidth; ++col)
            line[col] = SavedMask[col][row] ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
}

void TWSGrid::MaskFromBitmap()
{
    for (int row = 0; row < GridHeight; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(ShapeBitmap.constScanLine(row));
        for (int col = 0; col < GridWidth; ++col)
            CellMask[col][row] = (line[col] & 0xFFFFFF) != 0 ? 1 : 0;
    }
}

QString TWSGrid::StripWord(const QString& Word)
{
    return WordRules::StripWord(Word);
}

const LanguageProfile& TWSGrid::Profile() const
{
    return Languages::Find(Language);
}

const LanguageProfile& TWSGrid::ProfileWith(const QString& Word) const
{
    if (LanguageChosen)
        return Profile();
    QStringList words = DesignWords.Items();
    words.append(Word);
    return Languages::Choose(words);
}

void TWSGrid::ChooseLanguage()
{
    if (!LanguageChosen)
        Language = Languages::Choose(DesignWords.Items()).Code();
}

int TWSGrid::WordLength(const QString& Word)
{
    return int(Graphemes::Count(StripWord(Word)));
}

QByteArray TWSGrid::WordCells(const QString& Word) const
{
    return Alphabet.Encode(StripWord(Word));
}

QSize TWSGrid::MeasureCharCell(const QFontMetrics& Metrics, const QStringList& Extra)
{
    int maxWidth = 0;
    int maxHeight = 0;
    const auto measure = [&](const QString& text) {
        maxWidth = std::max(maxWidth, Metrics.horizontalAdvance(text));
        maxHeight = std::max(maxHeight, Metrics.height());
    };
    for (const char c : WordRules::AllowedCharacters) {
        if (c == 0)
            break;
        measure(QString(QChar::fromLatin1(c)));
    }
    for (const QString& letter : Extra)
        measure(letter);
    return {maxWidth, maxHeight};
}

int TWSGrid::CharCellSide(const QFontMetrics& Metrics, const QStringList& Extra)
{
    const QSize cell = MeasureCharCell(Metrics, Extra);
    return std::max({1, cell.width(), cell.height()});
}

void TWSGrid::UpdateCellSize()
{
    if (!PaintBox)
        return;
    CellSize = CharCellSide(QFontMetrics(PaintBox->Font()), Alphabet.Extra());
    if (FitToView)
        ZoomedCellSize = GridZoom::Fit(CellSize, {CellSize, BorderWidth, GridLineWidth}, GridWidth, GridHeight,
                                       PaintBox->VisibleSize(), ScreenRatio());
    PaintBox->SetPaintBoxSize(GridZoom::LogicalSize(ScreenGeometry().Size(GridWidth, GridHeight), ScreenRatio()));
}

QString TWSGrid::GridSizeFailure(const QString& Dimension)
{
    return QStringLiteral("Grid %1 must be between %2 and %3.").arg(Dimension).arg(MinGridSize).arg(MaxGridSize);
}

std::optional<int> TWSGrid::ParseGridSize(const QString& Text)
{
    const std::optional<qint64> size = WholeNumber(Text, MinGridSize, MaxGridSize);
    if (!size)
        return std::nullopt;
    return int(*size);
}

int TWSGrid::SetCellCount() const
{
    int count = 0;
    for (int col = 0; col < GridWidth; ++col) {
        for (int row = 0; row < GridHeight; ++row)
            count += CellMask[col][row] ? 1 : 0;
    }
    return count;
}

QString TWSGrid::ShownLetter(int Col, int Row) const
{
    return CellMask[Col][Row] ? Alphabet.Letter(Letters[Col][Row]) : QString();
}

bool TWSGrid::PlacedWordInGrid(int Index) const
{
    return WalkFits(PlacedWordTable[Index], WordLength(PlacedWords[Index]), GridWidth, GridHeight);
}

bool TWSGrid::PlacedWordMarked(int Index) const
{
    return Highlight == HighlightMode::AllWords
           || (Highlight == HighlightMode::FoundWords && PlacedWordTable[Index].Found);
}

QString TWSGrid::WrittenWord(int Index) const
{
    const QString& written = PlacedWordTable[Index].Written;
    return written.isEmpty() ? PlacedWords[Index] : written;
}
