#include "ui/cellimage.h"
#include "ui/pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace vexmoor {

CellImage::CellImage(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CellImage::setPicture(Picture picture)
{
    if (picture_ == picture)
        return;
    picture_ = picture;
    update();
}

void CellImage::paintEvent(QPaintEvent*)
{
    // Disabled cells keep their picture as it is: a revealed board is not greyed out.
    QPainter painter(this);
    painter.drawPixmap(rect(), CellPixmap(picture_, devicePixelRatioF()));
}

void CellImage::mousePressEvent(QMouseEvent* event)
{
    if (isEnabled())
        emit clicked(event->button());
    event->accept();
}

} // namespace vexmoor
