#pragma once

#include "GridSpeech.h"

#include <QAccessibleWidget>
#include <QHash>

#include <vector>

class GridPaintBox;
class TWSGrid;

// A grid paint box as screen readers see it: a table with one cell a grid
// cell (GridCellAccessible). The keyboard cursor's cell is the focused child;
// Refresh tells the screen reader what changed since it last looked.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit GridAccessible(GridPaintBox* Box);
    ~GridAccessible() override;
    GridAccessible(const GridAccessible&) = delete;
    GridAccessible& operator=(const GridAccessible&) = delete;

    // After the grid of Box changed: a focus event when the cursor cell moved
    // in a focused grid (or FocusCursor asks for one), and events for the
    // cells whose name or state changed. Nothing while no screen reader listens.
    static void Refresh(GridPaintBox* Box, bool FocusCursor = false);

    // The grid attached to the box, or none.
    const TWSGrid* Grid() const;
    GridPaintBox* Box() const;
    // The interface of a cell of the grid, made on first use.
    QAccessibleInterface* Cell(int Col, int Row) const;

    // QAccessibleInterface
    QString text(QAccessible::Text Kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType Type) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Row, int Column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int Column) const override;
    QString rowDescription(int Row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The selection is the game's: a screen reader cannot make one.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // What a screen reader was last told of one cell.
    struct CellSeen {
        QString Name;
        GridSpeech::CellState State;
    };

    void Update(bool FocusCursor);
    void ForgetCells();

    mutable QHash<int, QAccessible::Id> CellIds; // by Row * GridWidth + Col
    std::vector<CellSeen> Seen;                  // by Row * GridWidth + Col
    QSize SeenSize;
    QPoint SeenCursor{-1, -1};
    bool SeenKeySelecting = false;
};
