#pragma once
// What the three slot windows share: the slot overview, readying the main window for a
// loaded game and the common look of the windows.
#include <QString>

class QWidget;

namespace vexmoor {

struct Program;

// Fills group n (1..3) of the save ("save"), load ("load") or delete ("del") window from slot
// file n, finding its parts by name. It never clears a group, never disables a button and never
// sets a save button back to "save": a group keeps what an earlier refresh showed.
void ShowSlotOverview(Program& program, const QString& window, int n);

// Readies the main window for playing a loaded game: save item on, start panel away, next round,
// and the first save after it free.
void RefreshGameView(Program& program);

// The look the slot windows share: black, the slot counts' pictures and the buttons' pictures.
void DressSlotWindow(QWidget* window, const QString& slotButtonArt);

} // namespace vexmoor
