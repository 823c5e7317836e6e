#pragma once
// Manage savegames: a window of the game, created once at start-up.
#include <QTimer>
#include <QWidget>

namespace vexmoor {

struct Program;

class TDelMenu : public QWidget {
    Q_OBJECT

public:
    explicit TDelMenu(Program& program, QWidget* parent = nullptr);

    QTimer Timer1;

private:
    Program& program_;
};

} // namespace vexmoor
