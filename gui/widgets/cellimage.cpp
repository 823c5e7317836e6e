#include "gui/widgets/cellimage.h"
#include "gui/widgets/look.h"
#include "gui/widgets/pictures.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace vexmoor {

QString PictureDescription(Picture picture)
{
    switch (picture) {
    case Picture::Smile: return QCoreApplication::translate("vexmoor::CellImage", "plain");
    case Picture::Mark: return QCoreApplication::translate("vexmoor::CellImage", "marked");
    case Picture::Victim: return QCoreApplication::translate("vexmoor::CellImage", "Victim");
    case Picture::Dragon: return QCoreApplication::translate("vexmoor::CellImage", "Dragon");
    case Picture::VictimHit: return QCoreApplication::translate("vexmoor::CellImage", "bombed Victim");
    case Picture::DragonHit: return QCoreApplication::translate("vexmoor::CellImage", "bombed Dragon");
    }
    return QString();
}

CellImage::CellImage(QWidget* parent)
    : QAbstractButton(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // a lone picture takes no focus; a board gives Tab focus to its current cell
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { emit Activated(Qt::LeftButton); });
}

void CellImage::SetPicture(Picture picture)
{
    if (picture_ == picture)
        return;
    const bool wasMarked = picture_ == Picture::Mark;
    picture_ = picture;
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
        if (IsBoardCell() && wasMarked != (picture == Picture::Mark)) {
            QAccessible::State checked;
            checked.checked = true;
            QAccessibleStateChangeEvent toggled(this, checked);
            QAccessible::updateAccessibility(&toggled);
        }
    }
}

void CellImage::SetGridPosition(int row, int column)
{
    row_ = row;
    column_ = column;
}

QString CellImage::AccessibleText() const
{
    if (!IsBoardCell())
        return PictureDescription(picture_);
    return tr("Row %1, column %2: %3").arg(row_).arg(column_).arg(PictureDescription(picture_));
}

void CellImage::Press(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        click();  // nothing happens while disabled
    else if (isEnabled())
        emit Activated(button);
}

void CellImage::paintEvent(QPaintEvent*)
{
    // Disabled cells keep their picture as it is: a revealed board is not greyed out.
    QPainter painter(this);
    painter.drawPixmap(rect(), CellPixmap(picture_, devicePixelRatioF()));
    // Shown to the keyboard player only, so the mouse player's board looks as ever; drawn inside
    // the picture's own frame, so a marked cell still shows its mark.
    if (hasFocus() && KeyboardInUse()) {
        painter.setPen(QPen(FocusYellow, 2));
        painter.drawRect(QRectF(rect()).adjusted(4, 4, -4, -4));
    }
}

void CellImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        emit Activated(Qt::RightButton);
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

} // namespace vexmoor
