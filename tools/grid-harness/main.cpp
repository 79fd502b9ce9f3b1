// Shows a placed 50 x 50 puzzle in the real paint box and scroll area, with the
// status texts below it, in design mode (solution shown, a drawing tool) or in
// play mode (shape lines, some words found, the play selection).
#include "GridPaintBox.h"
#include "TWSGrid.h"

#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QScrollArea>
#include <QVBoxLayout>

// The first argument "play" selects play mode; anything else, or nothing, means design mode, where
// the second argument names the tool. The grid is masked, filled with words and highlighted before
// it is rendered and handed to the paint box.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // QStringList::value gives an empty string for a missing argument, so no length check is
    // needed.
    const bool play = args.value(1) == "play";
    const QMap<QString, std::uint8_t> tools{{"pencil", ToolPencil},
                                            {"line", ToolLine},
                                            {"rectangle", ToolRectangle},
                                            {"ellipse", ToolEllipse},
                                            {"fill", ToolFill}};

    QWidget window;
    window.setWindowTitle("grid-harness");
    auto* layout = new QVBoxLayout(&window);
    auto* scroll = new QScrollArea;
    auto* status = new QLabel;
    layout->addWidget(scroll);
    layout->addWidget(status);
    auto* box = new GridPaintBox(scroll);
    box->setFont(QFont("MS Sans Serif", 8));

    QString position;
    QString size;
    // Each panel callback brings only one of the two texts, so both are kept and the label is
    // rebuilt from the pair. The callbacks capture these locals by reference, so the locals must
    // outlive their use by the grid.
    const auto showStatus = [&] { status->setText(position + "    " + size); };
    TWSGrid grid(
        box, 50, 50, [](int, int, int, int) {}, [](int, int, int, int) {});
    grid.PositionPanel = [&](const QString& text) {
        position = text;
        showStatus();
    };
    grid.SizePanel = [&](const QString& text) {
        size = text;
        showStatus();
    };

    // A shape with clear corners and a clear hole, words placed into the rest.
    for (int col = 0; col < 50; ++col) {
        for (int row = 0; row < 50; ++row) {
            const int dx = col - 25;
            const int dy = row - 25;
            // Sets the cells of a ring around (25, 25). The corner (0, 0) gives 1250, not below
            // 729, and stays clear; the edge cell (0, 25) gives 625 and is set. In the hole, (25,
            // 29) gives 16 and is clear, while (25, 30) gives 25 and is set.
            grid.CellMask[col][row] = (dx * dx + dy * dy < 27 * 27 && dx * dx + dy * dy > 16) ? 1 : 0;
        }
    }
    const QStringList words{"ACORN",   "BIRCH",   "CEDAR",  "DOGWOOD", "ELDER",  "FIR",    "GINKGO", "HAZEL",
                            "IVY",     "JUNIPER", "KAPOK",  "LARCH",   "MAPLE",  "NUTMEG", "OAK",    "PINE",
                            "QUINCE",  "ROWAN",   "SPRUCE", "TEAK",    "UPAS",   "VINE",   "WILLOW", "YEW",
                            "ZELKOVA", "ALDER",   "BEECH",  "CHERRY",  "DATE",   "EBONY",  "FIG",    "GUM",
                            "HOLLY",   "IROKO",   "JARRAH", "KOA",     "LIME",   "MYRTLE", "NEEM",   "OLIVE",
                            "PLUM",    "REDWOOD", "SAGE",   "THUJA",   "WALNUT", "A",      "I",      "MUD-PIE!"};
    for (const QString& word : words)
        grid.DesignWords.Add(word);
    // Seeded before placement so that repeated runs can be compared with each other.
    grid.Random.SetFixedSeed(20261218);
    // A failure only prints a warning; the window still opens with whatever the grid then holds.
    if (!grid.PlaceWords())
        qWarning("placement failed");
    grid.UpdateCellSize();
    if (play) {
        grid.ShapeGridLines = true;
        // Marks words 0, 3, 6 and so on as found, before the highlight for found words is set.
        for (int i = 0; i < grid.PlacedWords.Count(); i += 3)
            grid.PlacedWordTable[i].Found = true;
        grid.SetHighlight(HighlightMode::FoundWords);
        grid.Tool = ToolPlaySelection;
    } else {
        grid.SetHighlight(HighlightMode::AllWords);
        // A missing or unknown tool name falls back to the rectangle; the names are
        // case-sensitive.
        grid.Tool = tools.value(args.value(2), ToolRectangle);
    }
    grid.PaintEnabled = true;
    grid.Render();
    // The box gets a pointer to a local, so the grid has to stay alive while the event loop runs.
    box->SetGrid(&grid);

    window.resize(900, 900);
    window.move(0, 0);
    window.show();
    return app.exec();
}
