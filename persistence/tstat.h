#pragma once
// The statistic window: the lifetime counters, with export, viewing of other files, reload and delete.
#include "ui/lazywindow.h"
#include <QTimer>

namespace Ui { class Tstat; }

namespace vexmoor {

struct Program;

class Tstat : public LazyWindow {
    Q_OBJECT

public:
    explicit Tstat(Program& program, QWidget* parent = nullptr);
    ~Tstat() override;

    void Timer1Timer();       // shows the counters, the panel covering them a moment longer
    void SpeedButton1Click(); // show a .stat file
    void SpeedButton2Click(); // save as .stat file
    void SpeedButton3Click(); // reload
    void SpeedButton4Click(); // close
    void SpeedButton5Click(); // delete

    QTimer Timer1; // 100 ms, started by the main menu before the window shows

protected:
    void closeEvent(QCloseEvent* event) override;

protected:
    void Build() override;

private:
    void FormCreate();
    void FormClose();

    Program& program_;
    LazyForm<Ui::Tstat> ui;
};

} // namespace vexmoor
