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
        : QAccessibleWidget(cell, cell->isBoardCell() ? QAccessible::Button : QAccessible::Graphic)
    {
    }

    QAccessible::Role role() const override
    {
        if (!cell()->isBoardCell())
            return QAccessible::Graphic;
        return cell()->IsMarkable() ? QAccessible::CheckBox : QAccessible::Button;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return cell()->accessibleText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        if (cell()->isBoardCell() && cell()->IsMarkable()) {
            st.checkable = true;
            st.checked = cell()->picture() == Picture::Mark;
        }
        return st;
    }

    QStringList actionNames() const override
    {
        if (!cell()->isBoardCell() || !cell()->isEnabled())
            return QAccessibleWidget::actionNames();
        return QAccessibleWidget::actionNames() << pressAction();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            cell()->press(Qt::LeftButton);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    CellImage* cell() const { return static_cast<CellImage*>(widget()); }
};

// The status line reads as a status bar whose name is its text.
class StatusLineAccessible final : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(StatusLine* line)
        : QAccessibleWidget(line, QAccessible::StatusBar)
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

// A notice that covers the window for a moment (the statistic's "Loading" panel): an animation to
// a screen reader, so it is not read out as part of the window when the window opens.
class PassingAccessible final : public QAccessibleWidget {
public:
    explicit PassingAccessible(PassingNotice* label)
        : QAccessibleWidget(label, QAccessible::Animation)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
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
        return new StatusLineAccessible(line);
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    if (auto* value = qobject_cast<ValueLabel*>(object))
        return new ValueAccessible(value);
    if (auto* notice = qobject_cast<PassingNotice*>(object))
        return new PassingAccessible(notice);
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

void LabelValue(QLabel* caption, ValueLabel* value)
{
    caption->setBuddy(value);
    value->setProperty(CaptionProperty, QVariant::fromValue<QObject*>(caption));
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
