#pragma once
// Help: a window of the game, created once at start-up.
#include <QTimer>
#include <QWidget>

namespace vexmoor {

struct Program;

class THelp : public QWidget {
    Q_OBJECT

public:
    explicit THelp(Program& program, QWidget* parent = nullptr);


private:
    Program& program_;
};

} // namespace vexmoor
