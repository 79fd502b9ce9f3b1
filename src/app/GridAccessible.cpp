#include "GridAccessible.h"

#include "GridCellAccessible.h"
#include "GridPaintBox.h"
#include "LiveStatus.h"
#include "TWSGrid.h"

GridAccessible::GridAccessible(GridPaintBox* Box) : QAccessibleWidget(Box, QAccessible::Table)
{
}

GridAccessible::~GridAccessible()
{
    ForgetCells();
}

void GridAccessible::Refresh(GridPaintBox* Box, bool FocusCursor)
{
    if (!QAccessible::isActive())
        return;
    if (auto* table = dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(Box)))
        table->Update(FocusCursor);
}

const TWSGrid* GridAccessible::Grid() const
{
    return Box()->Grid();
}

GridPaintBox* GridAccessible::Box() const
{
    return static_cast<GridPaintBox*>(widget());
}

QAccessibleInterface* GridAccessible::Cell(int Col, int Row) const
{
    const TWSGrid* grid = Grid();
    if (!grid || !grid->InGrid(Col, Row))
        return nullptr;
    const int index = Row * grid->GridWidth + Col;
    if (const auto found = CellIds.constFind(index); found != CellIds.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* cell = new GridCellAccessible(const_cast<GridAccessible*>(this), Col, Row);
    CellIds.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QString GridAccessible::text(QAccessible::Text Kind) const
{
    if (Kind == QAccessible::Name && Grid())
        return GridSpeech(*Grid()).TableName();
    return QAccessibleWidget::text(Kind);
}

int GridAccessible::childCount() const
{
    return rowCount() * columnCount();
}

QAccessibleInterface* GridAccessible::child(int Index) const
{
    const int width = columnCount();
    return width > 0 && Index >= 0 ? Cell(Index % width, Index / width) : nullptr;
}

int GridAccessible::indexOfChild(const QAccessibleInterface* Child) const
{
    const auto* cell = dynamic_cast<const GridCellAccessible*>(Child);
    if (!cell || cell->table() != this || !Grid() || !Grid()->InGrid(cell->columnIndex(), cell->rowIndex()))
        return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* GridAccessible::childAt(int X, int Y) const
{
    const TWSGrid* grid = Grid();
    if (!grid)
        return nullptr;
    const QPoint at = Box()->mapFromGlobal(QPoint(X, Y));
    int col = 0;
    int row = 0;
    grid->PointToCell(at.x(), at.y(), col, row);
    return grid->CellRectInView(col, row).contains(at) ? Cell(col, row) : nullptr;
}

QAccessibleInterface* GridAccessible::focusChild() const
{
    const TWSGrid* grid = Grid();
    if (!grid || !Box()->hasFocus() || grid->Tool != ToolPlaySelection)
        return nullptr;
    const QPoint cursor = grid->KeyCursor();
    return Cell(cursor.x(), cursor.y());
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    if (Type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
}

QAccessibleInterface* GridAccessible::cellAt(int Row, int Column) const
{
    return Cell(Column, Row);
}

int GridAccessible::selectedCellCount() const
{
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    if (const TWSGrid* grid = Grid()) {
        const GridSpeech speech(*grid);
        for (int row = 0; row < grid->GridHeight; ++row) {
            for (int col = 0; col < grid->GridWidth; ++col) {
                if (speech.StateOf(col, row).Selected)
                    cells << Cell(col, row);
            }
        }
    }
    return cells;
}

QString GridAccessible::columnDescription(int Column) const
{
    return QStringLiteral("column %1").arg(Column + 1);
}

QString GridAccessible::rowDescription(int Row) const
{
    return QStringLiteral("row %1").arg(Row + 1);
}

int GridAccessible::columnCount() const
{
    return Grid() ? Grid()->GridWidth : 0;
}

int GridAccessible::rowCount() const
{
    return Grid() ? Grid()->GridHeight : 0;
}

void GridAccessible::Update(bool FocusCursor)
{
    const TWSGrid* grid = Grid();
    if (!grid)
        return;
    const QSize size(grid->GridWidth, grid->GridHeight);
    const GridSpeech speech(*grid);
    if (size != SeenSize) {
        // Cell interfaces are known by their place, which a new size moves:
        // the table is a new one, told as a whole.
        ForgetCells();
        Seen.clear();
        for (int row = 0; row < size.height(); ++row) {
            for (int col = 0; col < size.width(); ++col)
                Seen.push_back({speech.CellName(col, row), speech.StateOf(col, row)});
        }
        SeenSize = size;
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    for (int row = 0; row < size.height(); ++row) {
        for (int col = 0; col < size.width(); ++col) {
            CellSeen& seen = Seen[static_cast<std::size_t>(row * size.width() + col)];
            const CellSeen now{speech.CellName(col, row), speech.StateOf(col, row)};
            if (now.Name != seen.Name) {
                QAccessibleEvent renamed(Cell(col, row), QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            }
            QAccessible::State changed;
            changed.selected = now.State.Selected != seen.State.Selected;
            changed.checked = now.State.Found != seen.State.Found;
            if (changed.selected || changed.checked) {
                QAccessibleStateChangeEvent event(Cell(col, row), changed);
                QAccessible::updateAccessibility(&event);
            }
            if (changed.checked) {
                QAccessibleEvent described(Cell(col, row), QAccessible::DescriptionChanged);
                QAccessible::updateAccessibility(&described);
            }
            seen = now;
        }
    }
    if (grid->KeySelecting && !SeenKeySelecting) {
        if (LiveStatus* status = LiveStatus::Of(Box()))
            status->Announce(speech.FirstLetterMarked(grid->KeyStartCol, grid->KeyStartRow));
    }
    SeenKeySelecting = grid->KeySelecting;
    QAccessibleInterface* focused = focusChild();
    const QPoint cursor = focused ? grid->KeyCursor() : QPoint(-1, -1);
    if (focused && (FocusCursor || cursor != SeenCursor)) {
        QAccessibleEvent event(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
    SeenCursor = cursor;
}

void GridAccessible::ForgetCells()
{
    for (const QAccessible::Id id : std::as_const(CellIds))
        QAccessible::deleteAccessibleInterface(id);
    CellIds.clear();
}
