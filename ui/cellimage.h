#pragma once
// One 25 x 25 cell of a battlefield: shows one of the six pictures and reports clicks while enabled.
#include "game/gamestate.h"

#include <QWidget>

namespace vexmoor {

class CellImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int picture READ pictureIndex)

public:
    explicit CellImage(QWidget* parent = nullptr);
    Picture picture() const { return picture_; }
    int pictureIndex() const { return static_cast<int>(picture_); }
    void setPicture(Picture picture);

signals:
    void clicked(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Picture picture_ = Picture::Smile;
};

} // namespace vexmoor
