#include "TWSGrid.h"

#include "BusyReport.h"
#include "Graphemes.h"
#include "Languages.h"
#include "PuzzleExtrasFile.h"
#include "SafeFile.h"
#include "TextReader.h"
#include "WordWalk.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

#include <QStringDecoder>

namespace {

constexpr char LineEnd[] = "\r\n";
// Version 1 holds A to Z and digits, a byte a cell, and Latin-1 text. Version
// 2, for the puzzles of any other language, holds text in UTF-8, the language
// and its letters beyond A to Z on two lines after the version, and the
// letters of the cells separated by spaces; a reader of version 1 refuses it.
constexpr char VersionLine[] = " 1.00000000000000E+0000";
constexpr char Version2Line[] = " 2.00000000000000E+0000";
constexpr char CellSeparator = ' ';
// The longest language code a file may name (BCP 47 tags are shorter).
constexpr qsizetype MaxLanguageCode = 35;
// The program writes titles and words of at most 32 characters. A far longer
// line is no puzzle of ours, and every view of it (the window, a printed
// sheet, lexigrove-cli's info) would spend time and memory on it.
constexpr qsizetype MaxTextLine = 1000;

void WriteLine(QByteArray& Out, QByteArrayView Line)
{
    Out.append(Line);
    Out.append(LineEnd);
}

void WriteNumber(QByteArray& Out, int Value)
{
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), Value).ptr;
    WriteLine(Out, QByteArrayView(digits.data(), end - digits.data()));
}

// One character per cell of the grid, row by row.
template <typename CellCharacter>
void WriteCells(QByteArray& Out, int Width, int Height, CellCharacter character)
{
    const qsizetype start = Out.size();
    Out.resize(start + qsizetype(Width) * Height);
    char* next = Out.data() + start;
    for (int row = 0; row < Height; ++row) {
        for (int col = 0; col < Width; ++col)
            *next++ = character(col, row);
    }
    Out.append(LineEnd);
}

// Everything a puzzle file holds, read completely before the model changes.
struct PuzzleFileContent {
    QString Title;
    int Width = 0;
    int Height = 0;
    CellBlock<std::uint8_t> Mask{};
    CellBlock<char> Letters{};
    QString Language = Languages::EnglishCode;
    CellAlphabet Alphabet;
    std::uint8_t Directions = 0;
    QList<QString> PlacedWords;
    QList<WordPlace> Places;
    QList<QString> DesignWords;
    std::uint8_t PlayMode = 0;
    PuzzleExtras Extras;
};

// A title or word line, in Latin-1 (version 1) or UTF-8; nullopt when it is
// longer than MaxTextLine or not UTF-8 where it must be.
std::optional<QString> ReadTextLine(TextReader& Reader, bool Utf8)
{
    const QByteArrayView line = Reader.ReadLine();
    if (line.size() > MaxTextLine)
        return std::nullopt;
    if (!Utf8)
        return QString::fromLatin1(line);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder(line);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The language line and the alphabet line of version 2: a code, and letters
// separated by spaces, each one letter that is not A to Z or a digit, once.
bool ReadLanguage(TextReader& Reader, PuzzleFileContent& Content)
{
    const QByteArrayView code = Reader.ReadLine();
    if (code.isEmpty() || code.size() > MaxLanguageCode || !std::all_of(code.cbegin(), code.cend(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
        }))
        return false;
    Content.Language = QString::fromLatin1(code);
    const std::optional<QString> letters = ReadTextLine(Reader, true);
    if (!letters)
        return false;
    for (const QString& letter : letters->split(QLatin1Char(CellSeparator), Qt::SkipEmptyParts)) {
        if (Graphemes::Count(letter) != 1 || Content.Alphabet.Code(letter) != 0 || Content.Alphabet.Add(letter) == 0)
            return false;
    }
    return true;
}

// The letter line of version 2: a letter or nothing for each cell.
bool ReadCellLetters(TextReader& Reader, PuzzleFileContent& Content)
{
    const std::optional<QString> line = [&]() -> std::optional<QString> {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString text = decoder(Reader.ReadLine());
        return decoder.hasError() ? std::nullopt : std::optional<QString>(text);
    }();
    if (!line)
        return false;
    const QStringList cells = line->split(QLatin1Char(CellSeparator));
    if (cells.size() != qsizetype(Content.Width) * Content.Height)
        return false;
    qsizetype k = 0;
    for (int row = 0; row < Content.Height; ++row) {
        for (int col = 0; col < Content.Width; ++col) {
            const QString& letter = cells[k++];
            const char code = Content.Alphabet.Code(letter);
            if (!letter.isEmpty() && code == 0)
                return false; // a letter the alphabet line does not give
            Content.Letters[col][row] = code;
        }
    }
    return true;
}

// A number line: the number, then the rest of its line skipped.
std::optional<int> ReadNumberLine(TextReader& Reader)
{
    const std::optional<int> value = Reader.ReadInteger();
    Reader.SkipLine();
    return value;
}

std::optional<PuzzleFileContent> ReadPuzzle(TextReader& Reader, const QString& Signature)
{
    if (Reader.ReadLine() != Signature.toLatin1())
        return std::nullopt;
    const std::optional<double> version = Reader.ReadReal();
    Reader.SkipLine();
    if (!version || (static_cast<float>(*version) != 1.0f && static_cast<float>(*version) != 2.0f))
        return std::nullopt;
    const bool utf8 = static_cast<float>(*version) == 2.0f;

    PuzzleFileContent content;
    if (utf8 && !ReadLanguage(Reader, content))
        return std::nullopt;
    const std::optional<QString> title = ReadTextLine(Reader, utf8);
    if (!title)
        return std::nullopt;
    content.Title = *title;
    const std::optional<int> width = ReadNumberLine(Reader);
    const std::optional<int> height = ReadNumberLine(Reader);
    if (!width || !height || *width < 1 || *width > MaxGridSize || *height < 1 || *height > MaxGridSize)
        return std::nullopt;
    content.Width = *width;
    content.Height = *height;

    for (int row = 0; row < content.Height; ++row) {
        for (int col = 0; col < content.Width; ++col)
            content.Mask[col][row] = Reader.ReadChar() == '0' ? 0 : 1;
    }
    Reader.SkipLine();
    if (utf8) {
        if (!ReadCellLetters(Reader, content))
            return std::nullopt;
    } else {
        for (int row = 0; row < content.Height; ++row) {
            for (int col = 0; col < content.Width; ++col)
                content.Letters[col][row] = Reader.ReadChar();
        }
        Reader.SkipLine();
    }
    for (int bit = 0; bit < DirectionCount; ++bit) {
        if (Reader.ReadChar() == '1')
            content.Directions |= static_cast<std::uint8_t>(1u << bit);
    }
    Reader.SkipLine();

    const std::optional<int> placedCount = ReadNumberLine(Reader);
    if (!placedCount || *placedCount > MaxWords)
        return std::nullopt;
    for (int k = 0; k < *placedCount; ++k) {
        const std::optional<QString> line = ReadTextLine(Reader, utf8);
        if (!line)
            return std::nullopt;
        const QString& word = *line;
        std::array<int, 5> numbers{};
        for (int& number : numbers) {
            const std::optional<int> value = ReadNumberLine(Reader);
            if (!value)
                return std::nullopt;
            number = *value;
        }
        const WordPlace place{numbers[0], numbers[1], numbers[2], numbers[3], DirectionFromIndex(numbers[4])};
        const int length = TWSGrid::WordLength(word);
        if (length == 0)
            continue; // it covers no cell, so there is nothing to find: dropped
        // A word may lie beyond a grid narrowed after placement, and is kept
        // as saved; but highlighting walks it, so it must stay in the cell
        // block, and the play rule needs its end where the walk ends.
        if (!WalkFits(place, length, MaxGridSize, MaxGridSize))
            return std::nullopt;
        content.PlacedWords.append(word);
        content.Places.append(place);
    }

    const std::optional<int> designCount = ReadNumberLine(Reader);
    if (!designCount || *designCount > MaxWords)
        return std::nullopt;
    for (int k = 0; k < *designCount; ++k) {
        const std::optional<QString> word = ReadTextLine(Reader, utf8);
        if (!word)
            return std::nullopt;
        content.DesignWords.append(*word);
    }

    content.PlayMode = Reader.ReadChar() == '1' ? 1 : 0;
    Reader.SkipLine();
    std::optional<PuzzleExtras> extras = PuzzleExtrasFile::Read(Reader);
    if (!extras)
        return std::nullopt;
    content.Extras = std::move(*extras);
    return content;
}

} // namespace

bool TWSGrid::SaveToFile(const QString& FileName, const QString& Signature) const
{
    const BusyReport busy(OnBusy);
    // The old file is replaced only once the new one is completely on disk.
    return SafeFile::Write(FileName, SaveBytes(Signature), SafeFile::FileKinds::RegularOnly).Ok;
}

QByteArray TWSGrid::SaveBytes(const QString& Signature) const
{
    const bool plain = Language == Languages::EnglishCode && Alphabet.IsPlain();
    const auto text = [plain](const QString& line) { return plain ? line.toLatin1() : line.toUtf8(); };
    QByteArray out;
    // The two cell lines, and some 60 bytes for each word.
    out.reserve(2 * GridWidth * GridHeight + 60 * (PlacedWords.Count() + DesignWords.Count()) + 256);
    WriteLine(out, Signature.toLatin1());
    WriteLine(out, plain ? VersionLine : Version2Line);
    if (!plain) {
        WriteLine(out, Language.toLatin1());
        WriteLine(out, Alphabet.Extra().join(QLatin1Char(CellSeparator)).toUtf8());
    }
    WriteLine(out, text(Title));
    WriteNumber(out, GridWidth);
    WriteNumber(out, GridHeight);
    WriteCells(out, GridWidth, GridHeight, [&](int col, int row) { return CellMask[col][row] ? '1' : '0'; });
    if (plain) {
        WriteCells(out, GridWidth, GridHeight, [&](int col, int row) { return Letters[col][row]; });
    } else {
        QStringList cells;
        cells.reserve(GridWidth * GridHeight);
        for (int row = 0; row < GridHeight; ++row) {
            for (int col = 0; col < GridWidth; ++col)
                cells.append(Alphabet.Letter(Letters[col][row]));
        }
        WriteLine(out, cells.join(QLatin1Char(CellSeparator)).toUtf8());
    }
    QByteArray directions;
    for (int bit = 0; bit < DirectionCount; ++bit)
        directions.append((AllowedDirections & (1u << bit)) ? '1' : '0');
    WriteLine(out, directions);
    WriteNumber(out, PlacedWords.Count());
    for (int i = 0; i < PlacedWords.Count(); ++i) {
        const PlacedWord& entry = PlacedWordTable[i];
        WriteLine(out, text(PlacedWords[i]));
        WriteNumber(out, entry.StartCol);
        WriteNumber(out, entry.StartRow);
        WriteNumber(out, entry.EndCol);
        WriteNumber(out, entry.EndRow);
        WriteNumber(out, DirectionIndex(entry.Dir));
    }
    WriteNumber(out, DesignWords.Count());
    for (const QString& word : DesignWords.Items())
        WriteLine(out, text(word));
    WriteLine(out, PlayMode ? "1" : "0");
    PuzzleExtrasFile::Write(out, Extras);
    return out;
}

bool TWSGrid::LoadFromFile(const QString& FileName, const QString& Signature)
{
    const BusyReport busy(OnBusy);
    SafeFile::Result file = SafeFile::Read(FileName, SafeFile::FileKinds::RegularOnly, SafeFile::InputLimit);
    return file.Ok && LoadFromBytes(std::move(file.Bytes), Signature);
}

bool TWSGrid::LoadFromBytes(QByteArray Bytes, const QString& Signature)
{
    TextReader reader(std::move(Bytes));
    const std::optional<PuzzleFileContent> content = ReadPuzzle(reader, Signature);
    if (!content)
        return false;

    Title = content->Title;
    GridWidth = content->Width;
    GridHeight = content->Height;
    FillMask(1);
    ClearLetters();
    for (int col = 0; col < GridWidth; ++col) {
        for (int row = 0; row < GridHeight; ++row) {
            CellMask[col][row] = content->Mask[col][row];
            Letters[col][row] = content->Letters[col][row];
        }
    }
    Language = content->Language;
    Alphabet = content->Alphabet;
    AllowedDirections = content->Directions;
    LoadedPlayMode = content->PlayMode;

    // Each record goes with its own word, whatever order the file lists them
    // in; of a word listed twice the first record is kept.
    WordList placed;
    for (const QString& word : content->PlacedWords)
        placed.Add(word);
    QList<bool> assigned(placed.Count(), false);
    for (qsizetype k = 0; k < content->PlacedWords.size(); ++k) {
        const QString& word = content->PlacedWords[k];
        // Files list their words in our order, so the k-th is nearly always at k.
        const int i = k < placed.Count() && placed[int(k)] == word ? int(k) : placed.IndexOf(word);
        if (assigned[i])
            continue;
        assigned[i] = true;
        PlacedWord& entry = PlacedWordTable[i];
        entry = {content->Places[k], entry.Found, {}};
    }
    PlacedWords.Assign(placed);

    WordList design;
    for (const QString& word : content->DesignWords)
        design.Add(word);
    DesignWords.Assign(design);
    Extras = content->Extras;
    // A language the words would not choose was the user's choice.
    LanguageChosen = Language != Languages::Choose(DesignWords.Items()).Code();
    return true;
}
