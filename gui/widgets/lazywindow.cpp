#include "gui/widgets/lazywindow.h"

#include "gui/widgets/accessibility.h"
#include "gui/widgets/look.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>

namespace vexmoor {

LazyWindow::LazyWindow(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    InstallAccessibility();
}

void LazyWindow::EnsureBuilt()
{
    if (built_)
        return;
    built_ = true; // before Build: the form's own accessors come back here while it runs
    Build();
    PrepareButtonsForKeyboard(this);
}

void LazyWindow::setVisible(bool visible)
{
    if (visible)
        EnsureBuilt();
    QWidget::setVisible(visible);
}

void LazyWindow::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        close();  // the close query decides, as for the close box
        return;
    }
    if (modifiers == Qt::NoModifier && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (!PressForReturn(this, defaultButton_))
            event->ignore();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LazyWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || !defaultButton_ || !defaultButton_->isEnabled())
        return;
    // the widget Tab would reach first: a window that opens on a text field keeps it
    QWidget* first = nextInFocusChain();
    while (first != this && !(first->isVisibleTo(this) && first->isEnabled() &&
                               (first->focusPolicy() & Qt::TabFocus) && first->window() == this))
        first = first->nextInFocusChain();
    if (first == this || qobject_cast<QAbstractButton*>(first))
        defaultButton_->setFocus(Qt::OtherFocusReason);
}

void PrepareButtonsForKeyboard(QWidget* window)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->focusPolicy() == Qt::NoFocus) {
            button->setFocusPolicy(Qt::TabFocus);
            ShowKeyboardFocus(button);
        }
        if (button->text().isEmpty() && button->accessibleName().isEmpty() && !button->toolTip().isEmpty())
            button->setAccessibleName(button->toolTip());
    }
    // the read-only views (log, chat, texts) can be reached and read from the keyboard
    for (QAbstractScrollArea* view : window->findChildren<QAbstractScrollArea*>())
        if (view->focusPolicy() == Qt::ClickFocus)
            view->setFocusPolicy(Qt::StrongFocus);
}

bool PressForReturn(QWidget* window, QAbstractButton* defaultButton)
{
    QAbstractButton* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    // a check box toggles with Space; Return means the window's own answer
    if (!button || button->isCheckable() || button->window() != window)
        button = defaultButton;
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    return true;
}

} // namespace vexmoor
