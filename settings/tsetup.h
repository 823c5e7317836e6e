#pragma once
// personal sadism: a window of the game, created once at start-up.
#include <QTimer>
#include <QWidget>

namespace vexmoor {

struct Program;

class TSetup : public QWidget {
    Q_OBJECT

public:
    explicit TSetup(Program& program, QWidget* parent = nullptr);


private:
    Program& program_;
};

} // namespace vexmoor
