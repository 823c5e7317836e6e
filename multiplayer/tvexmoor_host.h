#pragma once
// [ Host ] Vexmoor Multiplayer - Beta2: a window of the game, created once at start-up.
#include <QTimer>
#include <QWidget>

namespace vexmoor {

struct Program;

class Tvexmoor_host : public QWidget {
    Q_OBJECT

public:
    explicit Tvexmoor_host(Program& program, QWidget* parent = nullptr);


private:
    Program& program_;
};

} // namespace vexmoor
