// What loads must save and load back the same: every input that LoadFromFile
// takes is saved, loaded into a second grid and compared field by field.
#include "FuzzInput.h"
#include "TWSGrid.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

const QString Signature = QStringLiteral("Lexigrove");

void Expect(bool Same, const char* What)
{
    if (!Same) {
        std::fprintf(stderr, "fuzz: the reloaded puzzle differs in its %s\n", What);
        std::abort();
    }
}

void CompareGrids(const TWSGrid& Loaded, const TWSGrid& Reloaded)
{
    Expect(Loaded.Title == Reloaded.Title, "title");
    Expect(Loaded.Language == Reloaded.Language, "language");
    Expect(Loaded.Alphabet == Reloaded.Alphabet, "alphabet");
    Expect(Loaded.GridWidth == Reloaded.GridWidth && Loaded.GridHeight == Reloaded.GridHeight, "size");
    for (int col = 0; col < Loaded.GridWidth; ++col) {
        for (int row = 0; row < Loaded.GridHeight; ++row) {
            Expect(Loaded.CellMask[col][row] == Reloaded.CellMask[col][row], "mask");
            Expect(Loaded.Letters[col][row] == Reloaded.Letters[col][row], "letters");
        }
    }
    Expect(Loaded.AllowedDirections == Reloaded.AllowedDirections, "directions");
    Expect(Loaded.PlacedWords.Items() == Reloaded.PlacedWords.Items(), "placed words");
    Expect(Loaded.DesignWords.Items() == Reloaded.DesignWords.Items(), "design words");
    for (int i = 0; i < Loaded.PlacedWords.Count(); ++i) {
        const PlacedWord& a = Loaded.PlacedWordTable[i];
        const PlacedWord& b = Reloaded.PlacedWordTable[i];
        Expect(a.StartCol == b.StartCol && a.StartRow == b.StartRow && a.EndCol == b.EndCol && a.EndRow == b.EndRow
                   && a.Dir == b.Dir,
               "placed-word records");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const FuzzInputFile input(Data, Size);
    TWSGrid loaded(nullptr, 20, 20, {}, {});
    if (!loaded.LoadFromFile(input.FileName(), Signature))
        return 0;

    static const QTemporaryDir folder(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/lexigrove-fuzz-XXXXXX")
                                                                : QString());
    const QString saved = folder.filePath(QStringLiteral("saved.wsp"));
    Expect(loaded.SaveToFile(saved, Signature), "save (it failed)");
    TWSGrid reloaded(nullptr, 20, 20, {}, {});
    Expect(reloaded.LoadFromFile(saved, Signature), "load (the saved file is refused)");
    CompareGrids(loaded, reloaded);
    return 0;
}
