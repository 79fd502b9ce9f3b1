#include "GridCellAccessible.h"

#include "GridAccessible.h"
#include "GridPaintBox.h"
#include "GridSpeech.h"
#include "TWSGrid.h"

bool GridCellAccessible::isValid() const
{
    const TWSGrid* grid = Table->Grid();
    return grid && grid->InGrid(Col, Row);
}

QWindow* GridCellAccessible::window() const
{
    return Table->window();
}

QAccessibleInterface* GridCellAccessible::parent() const
{
    return Table;
}

QString GridCellAccessible::text(QAccessible::Text Kind) const
{
    if (!isValid())
        return {};
    const GridSpeech speech(*Table->Grid());
    switch (Kind) {
    case QAccessible::Name:
        return speech.CellName(Col, Row);
    case QAccessible::Description:
        return speech.CellDescription(Col, Row);
    default:
        return {};
    }
}

QRect GridCellAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect cell = Table->Grid()->CellRectInView(Col, Row);
    return {Table->Box()->mapToGlobal(cell.topLeft()), cell.size()};
}

QAccessible::State GridCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    const GridSpeech::CellState cell = GridSpeech(*Table->Grid()).StateOf(Col, Row);
    state.invisible = !Table->Box()->isVisible();
    state.readOnly = true;
    state.selectable = true;
    state.selected = cell.Selected;
    state.checked = cell.Found;
    state.focusable = Table->Box()->focusPolicy() != Qt::NoFocus;
    state.focused = cell.Cursor && Table->Box()->hasFocus();
    return state;
}

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    if (Type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool GridCellAccessible::isSelected() const
{
    return isValid() && GridSpeech(*Table->Grid()).StateOf(Col, Row).Selected;
}

QAccessibleInterface* GridCellAccessible::table() const
{
    return Table;
}
