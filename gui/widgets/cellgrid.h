#pragma once
// Keyboard play on a 5 x 5 board: the arrow keys move the focus from cell to cell (wrapping at the
// edges), Space presses the cell as a left click does, Enter presses the board's action button.
// On a board where pieces are placed, V places a Victim (left click) and D a Dragon (right click).
// Only one cell of the board is in the tab chain at a time, so Tab leaves the board in one step.
#include <QObject>
#include <array>

class QAbstractButton;

namespace vexmoor {

class CellImage;

class CellGrid : public QObject {
    Q_OBJECT

public:
    static constexpr int Size = 5;
    using Cells = std::array<CellImage*, Size * Size>;

    CellGrid(const Cells& cells, QObject* parent);

    // The button Enter presses while a cell has the focus (bomb, send battlefield); it is pressed
    // only while enabled.
    void SetEnterButton(QAbstractButton* button) { enterButton_ = button; }
    // V and D place a Victim and a Dragon.
    void SetPlacing(bool placing);

    // Index 0..24 of the cell that has, or last had, the focus.
    // Gives the current cell the keyboard focus, if the board can take it.
    void FocusCurrent();
    // Moves the keyboard focus to cell index 0..24.
    void MoveTo(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeCurrent(int index);
    int IndexOf(QObject* object) const;

    Cells cells_;
    QAbstractButton* enterButton_ = nullptr;
    bool placing_ = false;
    int current_ = 0;
};

} // namespace vexmoor
