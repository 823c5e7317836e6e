#include "gui/multiplayer/gamelistview.h"

#include "gui/widgets/look.h"
#include "gui/widgets/panels.h"
#include "net/gamelist.h"

#include <QLabel>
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
        // The name a game is announced under, where it tells two games of the same names apart,
        // keeps up to two thirds of the line, cut in the middle so that its end ("#2") shows.
        const QString distinct = index.data(GameList::DistinctionRole).toString();
        QString told;
        if (!distinct.isEmpty())
            told = option.fontMetrics.elidedText(QStringLiteral(" (") + distinct + QLatin1Char(')'), Qt::ElideMiddle,
                                                 area.width() * 2 / 3);
        const int toldWidth = option.fontMetrics.horizontalAdvance(told);
        const int line = option.fontMetrics.height();
        painter->setFont(option.font);
        painter->setPen(enabled ? Qt::white : colours::Grey);
        painter->drawText(QRect(area.left(), area.top(), area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(names, Qt::ElideRight, area.width() - toldWidth) + told);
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
    SetGreyFrame(this);
    QPalette ground = palette();
    ground.setColor(QPalette::Base, Qt::black);
    ground.setColor(QPalette::Window, Qt::black);
    setPalette(ground);
    SetPlainScrollBars(this);

    note_ = new RuledLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    SetLook(note_, colours::Silver, font());
    SetBackground(note_, Qt::black);
    note_->setContentsMargins(3, 2, 3, 1); // the rule, then a pixel above and below, three beside
    note_->setIndent(note_->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2); // as a framed label's
    note_->hide();
}

void GameListView::SetEmptyText(const QString& text)
{
    emptyText_ = text;
    Describe();
    viewport()->update();
}

void GameListView::SetNote(const QString& text)
{
    if (text == note_->text() && note_->isVisibleTo(this) != text.isEmpty())
        return;
    note_->setText(text);
    note_->setVisible(!text.isEmpty());
    PlaceNote();
    Describe();
}

QString GameListView::Note() const
{
    return note_->isVisibleTo(this) ? note_->text() : QString();
}

void GameListView::Describe()
{
    const QString note = this->Note();
    setAccessibleDescription(note.isEmpty() ? emptyText_ : emptyText_ + QLatin1Char('\n') + note);
}

void GameListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);  // the list's and its viewport's (a scroll bar came or went)
    PlaceNote();
}

void GameListView::PlaceNote()
{
    // The note takes the foot of the list, inside its frame, beside the scroll bar (which keeps
    // the list's whole height); the rows scroll above it. Called again as the viewport resizes.
    const int width = viewport()->width();
    const int height = note_->isVisibleTo(this) ? note_->heightForWidth(width) : 0;
    if (viewportMargins().bottom() != height)
        setViewportMargins(0, 0, 0, height);
    note_->setGeometry(viewport()->x(), viewport()->geometry().bottom() + 1, viewport()->width(), height);
}

void GameListView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    SetFrameColour(colours::Silver);
}

void GameListView::focusOutEvent(QFocusEvent* event)
{
    QListView::focusOutEvent(event);
    SetFrameColour(colours::Grey);
}

void GameListView::SetFrameColour(const QColor& colour)
{
    QPalette frame = palette();
    frame.setColor(QPalette::WindowText, colour); // the colour of a plain frame
    setPalette(frame);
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
