#pragma once
// Show statistic: a window of the game, created once at start-up.
#include <QTimer>
#include <QWidget>

namespace vexmoor {

struct Program;

class Tshowstat : public QWidget {
    Q_OBJECT

public:
    explicit Tshowstat(Program& program, QWidget* parent = nullptr);


private:
    Program& program_;
};

} // namespace vexmoor
