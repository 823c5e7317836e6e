/*
 * Walks through the visible child widgets of a window and gathers layout faults as short texts.
 * For each widget it works out where the caption would be drawn, from the measures of its style
 * and font rather than from a picture, and compares that ink with the siblings stacked above.
 * Caption positions are kept in the parent's coordinates, so only widgets of one parent are
 * compared with each other.
 */
#include "support/layoutcheck.h"

#include <QAbstractButton>
#include <algorithm>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

namespace vexmoor::probe {

QStringList LayoutFaults(QWidget* window, const QStringList& rolling, const QStringList& overlaid)
{
    // where a widget's caption is drawn, in its parent: the ink alone, and the room it has
    struct Caption {
        QString text;
        QRect room;
        QRect ink;
    };
    const auto captionOf = [](QWidget* w) {
        Caption c;
        c.room = w->geometry();
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Wrapped and rich text cannot be measured as one plain line, so the text stays empty
            // and the loop below skips the caption.
            if (label->wordWrap() || label->textFormat() == Qt::RichText)
                return c;
            c.text = label->text();
            align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            const int inset = label->margin() + std::max(label->indent(), 0);
            // contentsRect() counts from the label's own corner; moving it by pos() makes it
            // comparable with geometry().
            c.room = label->contentsRect().adjusted(inset, label->margin(), -inset, -label->margin())
                         .translated(label->pos());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            c.text = button->text().remove(QLatin1Char('&'));
            if (qobject_cast<QPushButton*>(w)) {
                align = Qt::AlignCenter;
                if (!button->icon().isNull())
                    c.room.setLeft(c.room.left() + button->iconSize().width() + 4);
            } else { // a check box or radio button: the box comes first
                c.room.setLeft(c.room.left() + w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                               w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w));
            }
        }
        if (c.text.isEmpty() || c.text.contains(QLatin1Char('\n')))
            return Caption();
        const QFontMetrics metrics = w->fontMetrics();
        const QRect line = QStyle::alignedRect(w->layoutDirection(), align,
                                               QSize(metrics.horizontalAdvance(c.text), metrics.height()), c.room);
        // The tight rectangle is relative to the baseline, so its top is usually negative: with
        // line.top() 10, an ascent of 12 and a tight top of -9, the ink starts at 13.
        c.ink = metrics.tightBoundingRect(c.text).translated(line.left(), line.top() + metrics.ascent());
        return c;
    };
    // a label without a picture or a background shows only its text
    const auto hides = [](QWidget* w) {
        auto* label = qobject_cast<QLabel*>(w);
        return !label || label->autoFillBackground() || !label->pixmap().isNull();
    };

    QStringList faults;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the widget would show along with window, so window itself may
        // still be hidden.
        if (widget->isWindow() || !widget->isVisibleTo(window))
            continue;
        if (!rolling.contains(widget->objectName()) && !widget->parentWidget()->rect().contains(widget->geometry()))
            faults << widget->objectName() + " outside " + widget->parentWidget()->objectName();
        const Caption caption = captionOf(widget);
        if (caption.text.isEmpty())
            continue;
        if (widget->fontMetrics().horizontalAdvance(caption.text) > caption.room.width())
            faults << widget->objectName() + " too narrow for \"" + caption.text + "\"";
        // the siblings stacked above it (created later, or raised)
        const QObjectList& stack = widget->parentWidget()->children();
        // children() is in stacking order, so starting one past the widget meets each pair once,
        // named below/above.
        for (qsizetype i = stack.indexOf(widget) + 1; i < stack.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(stack[i]);
            if (!above || above->isWindow() || !above->isVisibleTo(window))
                continue;
            const QString pair = widget->objectName() + "/" + above->objectName();
            // An entry in overlaid excuses only the crossing texts; the pair is still reported
            // when the upper widget hides the lower caption.
            if (captionOf(above).ink.intersects(caption.ink) && !overlaid.contains(pair))
                faults << pair + " write on each other";
            else if (hides(above) && above->geometry().intersects(caption.ink))
                faults << above->objectName() + " covers " + widget->objectName();
        }
    }
    return faults;
}

} // namespace vexmoor::probe
