#pragma once
// The save window: three slots side by side, the save price, one save button per slot.
#include "ui/lazywindow.h"
#include <QTimer>

namespace Ui { class TSpeicherMenu; }

namespace vexmoor {

struct Program;

class TSpeicherMenu : public LazyWindow {
    Q_OBJECT

public:
    explicit TSpeicherMenu(Program& program, QWidget* parent = nullptr);
    ~TSpeicherMenu() override;

    // Saves into slot n; the price is paid only when the slot file was written.
    void SaveButtonClick(int n);
    void BitBtn1Click() { SaveButtonClick(1); }
    void BitBtn2Click() { SaveButtonClick(2); }
    void BitBtn3Click() { SaveButtonClick(3); }
    void BitBtn4Click();
    void Timer1Timer();

    QTimer Timer1; // one shot, 1 ms: fills the overview once the window is on the screen

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

protected:
    void Build() override;

private:
    void FormCreate();
    void FormCloseQuery();
    void showPriceLine();

    Program& program_;
    LazyForm<Ui::TSpeicherMenu> ui;
};

} // namespace vexmoor
