#pragma once
// Game statistic: a window of the game, created once at start-up.
#include <QTimer>
#include <QWidget>

namespace vexmoor {

struct Program;

class Tstat : public QWidget {
    Q_OBJECT

public:
    explicit Tstat(Program& program, QWidget* parent = nullptr);

    QTimer Timer1;

private:
    Program& program_;
};

} // namespace vexmoor
