#pragma once
// The load window: three slots side by side, one load button per filled slot.
#include "gui/persistence/slotwindow.h"

namespace vexmoor {

class TLadenMenu : public SlotWindow {
    Q_OBJECT

public:
    TLadenMenu();
    ~TLadenMenu() override;

    // Asks for slot n to be loaded (LoadRequested); the window closes afterwards, loaded or not.
    void LoadButtonClick(int n);
    void BitBtn1Click() { LoadButtonClick(1); }
    void BitBtn2Click() { LoadButtonClick(2); }
    void BitBtn3Click() { LoadButtonClick(3); }
    void SpeedButton4Click() { close(); }

signals:
    void LoadRequested(int n);

protected:
    void SlotFilled(QPushButton* button) override;
};

} // namespace vexmoor
