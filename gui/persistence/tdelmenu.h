#pragma once
// The savegame manager: three slots side by side, one delete button per filled slot.
#include "gui/persistence/slotwindow.h"

namespace vexmoor {

class TDelMenu : public SlotWindow {
    Q_OBJECT

public:
    TDelMenu();
    ~TDelMenu() override;

    // Asks for slot n to be deleted (DeleteRequested); the owner asks the player, deletes and
    // answers with ShowDeleted and a fresh overview.
    void DeleteButtonClick(int n) { emit DeleteRequested(n); }
    void BitBtn1Click() { DeleteButtonClick(1); }
    void BitBtn2Click() { DeleteButtonClick(2); }
    void BitBtn3Click() { DeleteButtonClick(3); }
    void SpeedButton4Click() { close(); }

    // Group n back to its empty look after its file was deleted.
    void ShowDeleted(int n);

signals:
    void DeleteRequested(int n);

protected:
    void SlotFilled(QPushButton* button) override;
    void BeforeOverview() override;
};

} // namespace vexmoor
