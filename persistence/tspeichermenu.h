#pragma once
// Save game: a window of the game, created once at start-up.
#include <QTimer>
#include <QWidget>

namespace vexmoor {

struct Program;

class TSpeicherMenu : public QWidget {
    Q_OBJECT

public:
    explicit TSpeicherMenu(Program& program, QWidget* parent = nullptr);

    QTimer Timer1;

private:
    Program& program_;
};

} // namespace vexmoor
