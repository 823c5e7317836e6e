#pragma once
// The save window: three slots side by side, the save price, one save button per slot.
#include "gui/persistence/slotwindow.h"

namespace vexmoor {

class TSpeicherMenu : public SlotWindow {
    Q_OBJECT

public:
    TSpeicherMenu();
    ~TSpeicherMenu() override;

    // Asks for a save into slot n (SaveRequested); the owner saves, pays and shows the new price.
    void SaveButtonClick(int n) { emit SaveRequested(n); }
    void BitBtn1Click() { SaveButtonClick(1); }
    void BitBtn2Click() { SaveButtonClick(2); }
    void BitBtn3Click() { SaveButtonClick(3); }

    void ShowPriceLine(const QString& line);

signals:
    void SaveRequested(int n);
    // The window is about to show: it wants its price line.
    void Showing();
    // The window closes: the free save of a new or loaded game is over.
    void Closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void SlotFilled(QPushButton* button) override;
};

} // namespace vexmoor
