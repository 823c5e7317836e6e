#include "gui/multiplayer/duelpages.h"
#include "ui_duelpages.h"

#include "gui/widgets/look.h"

#include <QPainter>

namespace vexmoor {

DuelTabBar::DuelTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setFont(Verdana(11, true));
    setDrawBase(false);
    setExpanding(false);
}

QSize DuelTabBar::tabSizeHint(int index) const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(tabText(index)) + 14, metrics.height() + 8};
}

void DuelTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    for (int i = 0; i < count(); ++i) {
        const QRect tab = tabRect(i);
        painter.fillRect(tab, Qt::black);
        // The page on show gets a frame, so the player sees which battlefield he looks at.
        if (i == currentIndex()) {
            painter.setPen(QColor(0x80, 0x80, 0x80));
            painter.drawRect(tab.adjusted(0, 0, -1, 0));
        }
        painter.setPen(colours::Aqua);
        painter.drawText(tab.topLeft() + QPoint(5, 3 + metrics.ascent()), tabText(i));
        // the keyboard player sees that Left and Right now turn the pages
        if (i == currentIndex() && hasFocus()) {
            painter.setPen(QPen(colours::Aqua, 1, Qt::DotLine));
            painter.drawRect(tab.adjusted(2, 2, -3, -2));
        }
    }
}

DuelPages::DuelPages(QWidget* parent)
    : QTabWidget(parent)
    , ui(new Ui::DuelPages)
{
    setTabBar(new DuelTabBar(this));  // before any page is added
    ui->setupUi(this);
    for (int i = 0; i < count(); ++i)
        widget(i)->setAutoFillBackground(true);
}

DuelPages::~DuelPages()
{
    delete ui;
}

} // namespace vexmoor
