#pragma once
// One 25 x 25 cell of a battlefield: a button that shows one of the six pictures. It clicks as
// every button does with the left button, and also answers a press of the right button (the own
// duel field places a Dragon with it). A cell on a board also knows its row and column, so a
// screen reader can say where it is.
#include "core/game/gamestate.h"

#include <QAbstractButton>

namespace vexmoor {

class CellImage : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(int picture READ PictureIndex)

public:
    explicit CellImage(QWidget* parent = nullptr);
    Picture ShownPicture() const { return picture_; }
    int PictureIndex() const { return static_cast<int>(picture_); }
    void SetPicture(Picture picture);

    // Row and column 1..5 of a cell on a board; 0 for a picture that is no cell (icons, legends).
    void SetGridPosition(int row, int column);
    int Row() const { return row_; }
    int Column() const { return column_; }
    bool IsBoardCell() const { return row_ > 0; }

    // Whether Space marks and unmarks the cell now: a cell of a board that takes marks (not the
    // duel's own field, where Victims and Dragons are placed) that is plain or marked.
    bool IsMarkable() const { return takesMarks_ && (picture_ == Picture::Smile || picture_ == Picture::Mark); }
    void SetTakesMarks(bool takesMarks) { takesMarks_ = takesMarks; }

    // What the cell says to a screen reader: "Row 2, column 3: marked"; an icon says its picture.
    QString AccessibleText() const;

    // Presses the cell as the mouse button would, if it is enabled (keyboard and screen readers).
    void Press(Qt::MouseButton button);

signals:
    // The left button clicked the cell, or the right button pressed it.
    void Activated(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Picture picture_ = Picture::Smile;
    int row_ = 0;
    int column_ = 0;
    bool takesMarks_ = false;
};

// The words for a picture: "plain", "marked", "Victim", "Dragon", "bombed Victim", "bombed Dragon".
QString PictureDescription(Picture picture);

} // namespace vexmoor
