#include "gui/widgets/accessibility.h"

#include "gui/widgets/cellimage.h"
#include "gui/widgets/lazywindow.h"
#include "gui/widgets/panels.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace vexmoor {

namespace {

// A cell on a board is a button named by its place and picture; a lone picture is a graphic.
// A cell that Space marks and unmarks is a check box, checked while marked: screen readers say
// "checked" and "not checked" as the state changes on the cell they are on (Qt 6.4 passes a
// changed name on in a form Orca 43 cannot read, so the name alone would go unsaid).
class CellAccessible final : public QAccessibleWidget {
public:
    explicit CellAccessible(CellImage* cell)
        : QAccessibleWidget(cell, cell->IsBoardCell() ? QAccessible::Button : QAccessible::Graphic)
    {
    }

    QAccessible::Role role() const override
    {
        if (!cell()->IsBoardCell())
            return QAccessible::Graphic;
        return cell()->IsMarkable() ? QAccessible::CheckBox : QAccessible::Button;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return cell()->AccessibleText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        if (cell()->IsBoardCell() && cell()->IsMarkable()) {
            st.checkable = true;
            st.checked = cell()->ShownPicture() == Picture::Mark;
        }
        return st;
    }

    QStringList actionNames() const override
    {
        if (!cell()->IsBoardCell() || !cell()->isEnabled())
            return QAccessibleWidget::actionNames();
        return QAccessibleWidget::actionNames() << pressAction();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            cell()->Press(Qt::LeftButton);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    CellImage* cell() const { return static_cast<CellImage*>(widget()); }
};

// A label of a role of its own whose name is its text: the status line reads as a status bar, a
// notice that covers a window for a moment (the statistic's "Loading" panel) as an animation, so it
// is not read out as part of the window when the window opens.
class LabelAccessible final : public QAccessibleWidget {
public:
    LabelAccessible(QLabel* label, QAccessible::Role role)
        : QAccessibleWidget(label, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

constexpr char CaptionProperty[] = "vexmoorCaption";

// A value label named by its caption and its text.
class ValueAccessible final : public QAccessibleWidget {
public:
    explicit ValueAccessible(ValueLabel* value)
        : QAccessibleWidget(value, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        auto* value = static_cast<QLabel*>(widget());
        if (t == QAccessible::Value)
            return value->text();
        if (t == QAccessible::Name) {
            const auto* caption = qobject_cast<QLabel*>(value->property(CaptionProperty).value<QObject*>());
            return caption ? caption->text() + QLatin1Char(' ') + value->text() : value->text();
        }
        return QAccessibleWidget::text(t);
    }

    // The caption says it labels the value; the value itself names no relation, so a screen
    // reader that reads a window's unrelated labels when it opens reads "Double kills: 5".
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
};

class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Announcer*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* GameAccessibles(const QString& className, QObject* object)
{
    (void)className;
    if (auto* cell = qobject_cast<CellImage*>(object))
        return new CellAccessible(cell);
    if (auto* line = qobject_cast<StatusLine*>(object))
        return new LabelAccessible(line, QAccessible::StatusBar);
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    if (auto* value = qobject_cast<ValueLabel*>(object))
        return new ValueAccessible(value);
    if (auto* notice = qobject_cast<PassingNotice*>(object))
        return new LabelAccessible(notice, QAccessible::Animation);
    // Every secondary window is a fixed dialog of the main window, whatever its Qt class.
    if (auto* window = qobject_cast<LazyWindow*>(object); window && window->isWindow())
        return new QAccessibleWidget(window, QAccessible::Dialog);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(GameAccessibles);
}

void LabelValues(QWidget* window)
{
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (ValueLabel* value : window->findChildren<ValueLabel*>()) {
        // the caption is the nearest label to the left on the value's own row
        QLabel* caption = nullptr;
        for (QLabel* label : labels) {
            if (qobject_cast<ValueLabel*>(label) || label->parentWidget() != value->parentWidget() ||
                label->y() != value->y() || label->x() >= value->x())
                continue;
            if (!caption || label->x() > caption->x())
                caption = label;
        }
        if (!caption)
            continue;
        caption->setBuddy(value);
        value->setProperty(CaptionProperty, QVariant::fromValue<QObject*>(caption));
    }
}

Announcer::Announcer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::Announce(const QString& text)
{
    text_ = text;
    // AT-SPI speaks a notification when it starts showing: hide and show it again for each news.
    // Qt 6.4's AT-SPI bridge passes no Alert event on, but desktops that do (and Qt's newer
    // announcement) get one as well.
    hide();
    show();
    if (QAccessible::isActive()) {
        QAccessibleEvent name(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

} // namespace vexmoor
