#pragma once
// Load game: a window of the game, created once at start-up.
#include <QTimer>
#include <QWidget>

namespace vexmoor {

struct Program;

class TLadenMenu : public QWidget {
    Q_OBJECT

public:
    explicit TLadenMenu(Program& program, QWidget* parent = nullptr);

    QTimer Timer1;

private:
    Program& program_;
};

} // namespace vexmoor
