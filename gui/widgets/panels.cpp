#include "gui/widgets/panels.h"

#include "gui/widgets/look.h"

#include <QPainter>

namespace vexmoor {

namespace {
const QColor BandGrey{212, 208, 200};
constexpr int FrameTop = 6;   // the frame's top edge runs through the middle of the title
constexpr int TitleLeft = 7;
} // namespace

void FramedGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(colours::Grey);
    painter.drawRect(0, FrameTop, width() - 1, height() - FrameTop - 1);
    const QString text = title();
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(font());
    const QRect band(TitleLeft, 0, metrics.horizontalAdvance(text), metrics.height());
    painter.fillRect(band, palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text);
}

StatusLine::StatusLine(QWidget* parent)
    : QLabel(parent)
{
    QPalette band = palette();
    band.setColor(QPalette::Window, BandGrey);
    band.setColor(QPalette::WindowText, Qt::black);
    setPalette(band);
    setAutoFillBackground(true);
    setContentsMargins(0, 1, 0, 0); // the rule takes the top row
}

void StatusLine::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(colours::Grey);
    painter.drawLine(0, 0, width() - 1, 0);
}

} // namespace vexmoor
