#pragma once
// About...: a window of the game, created once at start-up.
#include <QTimer>
#include <QWidget>

namespace vexmoor {

struct Program;

class TAboutBox : public QWidget {
    Q_OBJECT

public:
    explicit TAboutBox(Program& program, QWidget* parent = nullptr);

    QTimer Timer1;

private:
    Program& program_;
};

} // namespace vexmoor
