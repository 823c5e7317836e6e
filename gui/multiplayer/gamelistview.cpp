#include "gui/multiplayer/gamelistview.h"

#include "gui/widgets/look.h"
#include "net/gamelist.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace vexmoor {

namespace {

// Two lines per game: the names in white, the address below them in grey. Every text is drawn as
// plain text, whatever a name holds.
class GameDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        const QRect area = option.rect.adjusted(3, 1, -3, -1);
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, QColor(0, 0, 128));
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(FocusYellow);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        const bool enabled = option.state & QStyle::State_Enabled;
        const QString names = index.data(GameList::NickRole).toString() + QStringLiteral(" \u2014 ") +
                              index.data(GameList::SessionRole).toString();
        const int line = option.fontMetrics.height();
        painter->setFont(option.font);
        painter->setPen(enabled ? Qt::white : colours::Grey);
        painter->drawText(QRect(area.left(), area.top(), area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(names, Qt::ElideRight, area.width()));
        painter->setPen(enabled ? colours::Silver : colours::Grey);
        painter->drawText(QRect(area.left(), area.top() + line, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(index.data(GameList::AddressRole).toString(), Qt::ElideMiddle,
                                                        area.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), 2 * option.fontMetrics.height() + 2};
    }
};

} // namespace

GameListView::GameListView(QWidget* parent)
    : QListView(parent)
{
    setItemDelegate(new GameDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFont(Verdana(11));
}

void GameListView::setEmptyText(const QString& text)
{
    emptyText_ = text;
    setAccessibleDescription(text);
    viewport()->update();
}

void GameListView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (model() && model()->rowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(isEnabled() ? colours::Silver : colours::Grey);
    painter.setFont(font());
    painter.drawText(viewport()->rect().adjusted(4, 3, -4, -3), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     emptyText_);
}

} // namespace vexmoor
