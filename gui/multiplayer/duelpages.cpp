#include "gui/multiplayer/duelpages.h"
#include "ui_duelpages.h"

#include "gui/widgets/look.h"
#include "gui/widgets/panels.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionTabWidgetFrame>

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

namespace {

// Places the tabs at the top left and the pages below them, inside a one-pixel line whose top row
// lies under the tabs' bottom row, whatever the desktop style would do.
class PagesStyle final : public QProxyStyle {
public:
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
        if (!frame)
            return QProxyStyle::subElementRect(element, option, widget);
        const int tabsHeight = frame->tabBarSize.height();
        const QRect pane(0, tabsHeight - 1, frame->rect.width(), frame->rect.height() - tabsHeight + 1);
        switch (element) {
        case SE_TabWidgetTabBar: return {QPoint(0, 0), frame->tabBarSize};
        case SE_TabWidgetTabPane: return pane;
        case SE_TabWidgetTabContents: return pane.adjusted(1, 1, -1, -1);
        default: return QProxyStyle::subElementRect(element, option, widget);
        }
    }
};

QRect PaneOf(const QTabWidget* pages)
{
    const int tabsHeight = pages->tabBar()->height();
    return {0, tabsHeight - 1, pages->width(), pages->height() - tabsHeight + 1};
}

} // namespace

DuelPages::DuelPages(QWidget* parent)
    : QTabWidget(parent)
    , ui(new Ui::DuelPages)
{
    static PagesStyle* style = [] {
        auto* made = new PagesStyle;
        made->setParent(qApp);
        return made;
    }();
    setStyle(style);
    setTabBar(new DuelTabBar(this));  // before any page is added
    ui->setupUi(this);
    for (int i = 0; i < count(); ++i)
        SetBackground(widget(i), Qt::black);

    // white captions (the counts bold), green "fields left", red results
    for (QLabel* label : {ui->Label5, ui->Label6, ui->Label7, ui->Label8, ui->Label3, ui->Label4})
        SetLook(label, Qt::white, Verdana(11));
    for (QLabel* count : {ui->vLeft, ui->dLeft})
        SetLook(count, Qt::white, Verdana(11, true));
    SetLook(ui->Label10, colours::Lime, Verdana(11, true));
    for (QLabel* result : {ui->Label11, ui->Label12})
        SetLook(result, colours::Red, Verdana(15, true));
    for (FramedGroupBox* board : {ui->GroupBox1, ui->GroupBox2}) {
        SetLook(board, Qt::white, MsSansSerif(11));
        SetBackground(board, Qt::black);
        board->SetSpacedTitle(0);
    }
    for (FramedButton* button : {ui->sendit, ui->BombIt}) {
        SetButtonLook(button, Qt::white, colours::Grey, Verdana(12, true));
        button->SetFrames(FramedButton::AquaFrames);
    }
}

void DuelPages::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect pane = PaneOf(this);
    painter.fillRect(pane, Qt::black);
    painter.setPen(colours::Grey);
    painter.drawRect(pane.adjusted(0, 0, -1, -1));
}

DuelPages::~DuelPages()
{
    delete ui;
}

} // namespace vexmoor
