#pragma once
// The savegame manager: three slots side by side, one delete button per filled slot.
#include "ui/lazywindow.h"
#include <QTimer>

namespace Ui { class TDelMenu; }

namespace vexmoor {

struct Program;

class TDelMenu : public LazyWindow {
    Q_OBJECT

public:
    explicit TDelMenu(Program& program, QWidget* parent = nullptr);
    ~TDelMenu() override;

    // Deletes slot n after asking and shows its group as empty.
    void DeleteButtonClick(int n);
    void BitBtn1Click() { DeleteButtonClick(1); }
    void BitBtn2Click() { DeleteButtonClick(2); }
    void BitBtn3Click() { DeleteButtonClick(3); }
    void SpeedButton4Click();
    void Timer1Timer();

    QTimer Timer1; // one shot, 1 ms: fills the overview once the window is on the screen

protected:
    void Build() override;

private:
    void FormCreate();

    Program& program_;
    LazyForm<Ui::TDelMenu> ui;
};

} // namespace vexmoor
