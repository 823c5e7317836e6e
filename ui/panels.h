#pragma once
// Two pieces of the game's frames drawn by the game itself, so they look the same under every
// desktop style and need no style sheet: the framed box around a board and the status line.
#include <QGroupBox>
#include <QLabel>

namespace vexmoor {

// A one-pixel grey frame with its title set into the top edge, seven pixels from the left.
class FramedGroupBox : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label on a light grey band with a grey rule along its top edge.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vexmoor
