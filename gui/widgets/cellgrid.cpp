/*
 * Gives a square board of cells keyboard control by filtering the cells' events. The cell at
 * current_ alone has the Tab focus policy, and both arrow moves and focus arriving from elsewhere
 * pass through MakeCurrent, which hands it on. Other keys become presses of the focused cell or a
 * click on the enter button.
 */
#include "gui/widgets/cellgrid.h"
#include "gui/widgets/cellimage.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace vexmoor {

CellGrid::CellGrid(const Cells& cells, QObject* parent)
    : QObject(parent)
    , cells_(cells)
{
    for (int i = 0; i < Size * Size; ++i) {
        CellImage* cell = cells_[static_cast<std::size_t>(i)];
        // Cells run row by row and positions count from 1: index 7 is row 2 (7 / 5 + 1), column 3
        // (7 % 5 + 1).
        cell->SetGridPosition(i / Size + 1, i % Size + 1);
        cell->SetTakesMarks(true);
        // Tab focus only: a mouse click never puts the focus frame on a cell.
        cell->setFocusPolicy(i == current_ ? Qt::TabFocus : Qt::NoFocus);
        cell->installEventFilter(this);
    }
}

void CellGrid::SetPlacing(bool placing)
{
    placing_ = placing;
    for (CellImage* cell : cells_)
        cell->SetTakesMarks(!placing);
}

void CellGrid::MakeCurrent(int index)
{
    if (index == current_)
        return;
    // The old cell must give up its policy before current_ is overwritten, or two cells would stay
    // in the tab chain.
    cells_[static_cast<std::size_t>(current_)]->setFocusPolicy(Qt::NoFocus);
    current_ = index;
    cells_[static_cast<std::size_t>(current_)]->setFocusPolicy(Qt::TabFocus);
}

void CellGrid::MoveTo(int index)
{
    if (index < 0 || index >= Size * Size)
        return;
    MakeCurrent(index);
    cells_[static_cast<std::size_t>(index)]->setFocus(Qt::TabFocusReason);
}

void CellGrid::FocusCurrent()
{
    CellImage* cell = cells_[static_cast<std::size_t>(current_)];
    if (cell->isEnabled() && cell->isVisible())
        cell->setFocus(Qt::OtherFocusReason);
}

int CellGrid::IndexOf(QObject* object) const
{
    for (int i = 0; i < Size * Size; ++i)
        if (cells_[static_cast<std::size_t>(i)] == object)
            return i;
    return -1;
}

bool CellGrid::eventFilter(QObject* watched, QEvent* event)
{
    const int index = IndexOf(watched);
    if (index < 0)
        return false;
    // Keeps current_ right when focus did not come through MoveTo; the event still goes on to the
    // cell.
    if (event->type() == QEvent::FocusIn) {
        MakeCurrent(index);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;  // the window's shortcuts
    const int row = index / Size;
    const int column = index % Size;
    CellImage* cell = cells_[static_cast<std::size_t>(index)];
    switch (key->key()) {
    // Adding Size - 1 instead of subtracting 1 keeps the remainder from going negative. Left from
    // index 5 (row 1, column 0) gives 5 + 4 = 9, the end of the same row.
    case Qt::Key_Left: MoveTo(row * Size + (column + Size - 1) % Size); return true;
    case Qt::Key_Right: MoveTo(row * Size + (column + 1) % Size); return true;
    case Qt::Key_Up: MoveTo(((row + Size - 1) % Size) * Size + column); return true;
    case Qt::Key_Down: MoveTo(((row + 1) % Size) * Size + column); return true;
    case Qt::Key_Space:
        if (!key->isAutoRepeat())
            cell->Press(Qt::LeftButton);
        // Repeats are swallowed too, so a held key presses once and the button's own Space
        // handling never sees it.
        return true;
    case Qt::Key_V:
        if (!placing_)
            return false;
        if (!key->isAutoRepeat())
            cell->Press(Qt::LeftButton);
        return true;
    case Qt::Key_D:
        if (!placing_)
            return false;
        if (!key->isAutoRepeat())
            cell->Press(Qt::RightButton);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!enterButton_)
            return false;
        // a disabled bomb button means not yet: Return never presses the cell itself
        if (enterButton_->isEnabled())
            enterButton_->click();
        return true;
    default:
        return false;
    }
}

} // namespace vexmoor
