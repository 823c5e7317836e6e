#pragma once
// The splash window: the header picture, borderless, for one second at start-up.
#include <QTimer>
#include <QWidget>

namespace Ui { class TSplashScr; }

namespace vexmoor {

struct Program;

class TSplashScr : public QWidget {
    Q_OBJECT

public:
    explicit TSplashScr(Program& program, QWidget* parent = nullptr);
    ~TSplashScr() override;

    // One second is over: hand over to the disclaimer or reveal the main window.
    void Timer1Timer();

    QTimer Timer1; // switched on by the main window's splash start

private:
    void FormCreate();

    Program& program_;
    Ui::TSplashScr* ui;
};

} // namespace vexmoor
