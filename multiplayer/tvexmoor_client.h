#pragma once
// [ Client ]  Vexmoor Multiplayer - Beta2: a window of the game, created once at start-up.
#include <QTimer>
#include <QWidget>

namespace vexmoor {

struct Program;

class Tvexmoor_client : public QWidget {
    Q_OBJECT

public:
    explicit Tvexmoor_client(Program& program, QWidget* parent = nullptr);


private:
    Program& program_;
};

} // namespace vexmoor
