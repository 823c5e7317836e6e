#pragma once
// Disclaimer - Please read carefully: a window of the game, created once at start-up.
#include <QTimer>
#include <QWidget>

namespace vexmoor {

struct Program;

class TDisclaimer : public QWidget {
    Q_OBJECT

public:
    explicit TDisclaimer(Program& program, QWidget* parent = nullptr);


private:
    Program& program_;
};

} // namespace vexmoor
