#include "gui/widgets/cellimage.h"
#include "gui/widgets/look.h"
#include "gui/widgets/pictures.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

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
    // The picture is drawn pixel for pixel from the device pixel nearest to the cell's corner:
    // neighbouring cells then start a whole pitch apart and their lines stay even.
    const QPointF corner = painter.deviceTransform().map(QPointF(0, 0));
    const qreal dpr = painter.deviceTransform().m11();
    const QPointF snapped(std::round(corner.x()), std::round(corner.y()));
    painter.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr) *
                              QTransform::fromTranslate((snapped.x() - corner.x()) / dpr, (snapped.y() - corner.y()) / dpr));
    const QPixmap picture = CellPixmap(picture_, dpr);
    painter.drawPixmap(QRect(QPoint(0, 0), picture.size()), picture, picture.rect());
    // Shown to the keyboard player only, so the mouse player's board looks as ever; drawn inside
    // the picture's own frame, so a marked cell still shows its mark.
    if (hasFocus() && KeyboardInUse()) {
        const CellDevicePixels pixels = CellPixels(dpr);
        const int inset = 3 * pixels.line;
        const int width = 2 * pixels.line;
        const int size = pixels.size();
        const QColor yellow = FocusYellow;
        for (const QRect& side : {QRect(inset, inset, size - 2 * inset, width),
                                  QRect(inset, size - inset - width, size - 2 * inset, width),
                                  QRect(inset, inset, width, size - 2 * inset),
                                  QRect(size - inset - width, inset, width, size - 2 * inset)})
            painter.fillRect(side, yellow);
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
