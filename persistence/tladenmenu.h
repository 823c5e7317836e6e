#pragma once
// The load window: three slots side by side, one load button per filled slot.
#include "ui/lazywindow.h"
#include <QTimer>

namespace Ui { class TLadenMenu; }

namespace vexmoor {

struct Program;

class TLadenMenu : public LazyWindow {
    Q_OBJECT

public:
    explicit TLadenMenu(Program& program, QWidget* parent = nullptr);
    ~TLadenMenu() override;

    // Readies the main window, loads slot n into the game, starts its next round and closes.
    void LoadButtonClick(int n);
    void BitBtn1Click() { LoadButtonClick(1); }
    void BitBtn2Click() { LoadButtonClick(2); }
    void BitBtn3Click() { LoadButtonClick(3); }
    void SpeedButton4Click();
    void Timer1Timer();

    QTimer Timer1; // one shot, 1 ms: fills the overview once the window is on the screen

protected:
    void Build() override;

private:
    void FormCreate();

    Program& program_;
    LazyForm<Ui::TLadenMenu> ui;
};

} // namespace vexmoor
