#pragma once
// Vexmoor v1.0beta: a window of the game, created once at start-up.
#include <QTimer>
#include <QWidget>

namespace vexmoor {

struct Program;

class TSplashScr : public QWidget {
    Q_OBJECT

public:
    explicit TSplashScr(Program& program, QWidget* parent = nullptr);

    QTimer Timer1;

private:
    Program& program_;
};

} // namespace vexmoor
