#pragma once
// A secondary window: created at start-up with its frame, caption and size, but its widgets
// are built only when it is first shown or something first reaches for them. A game that
// never opens the statistic never pays for its forty labels.
// Every secondary window also answers the keyboard as a dialog does: Escape asks it to close,
// just as its close box does (so a window that refuses its close box refuses Escape too), and
// Return presses the focused button or else the window's default button. A window whose first
// stop for Tab is a button opens with the focus on its default button, so Return on a window just
// opened gives its own answer ("close") and never another button's (a file dialog, say).
#include <QWidget>
#include <memory>

class QAbstractButton;

namespace vexmoor {

class LazyWindow : public QWidget {
    Q_OBJECT

public:
    // Builds the contents now unless they are built already.
    void EnsureBuilt();
    bool IsBuilt() const { return built_; }
    // Builds the contents before the window first becomes visible.
    void setVisible(bool visible) override;

    // The button Return presses when no other button has the focus; none by default.
    void SetDefaultButton(QAbstractButton* button) { defaultButton_ = button; }

protected:
    LazyWindow(QWidget* parent, Qt::WindowFlags flags);
    // Builds the widgets (setupUi and wiring). Runs once, from EnsureBuilt.
    virtual void Build() = 0;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool built_ = false;
    QAbstractButton* defaultButton_ = nullptr;
};

// Makes the flat picture buttons and the read-only views of a window reachable with Tab (a click
// still gives a button no focus frame) and names the buttons without a caption after their hint,
// for screen readers.
void PrepareButtonsForKeyboard(QWidget* window);

// Return on a window: presses the focused button of the window if there is one, else the
// default button; a disabled or hidden button is not pressed. Whether it pressed one.
bool PressForReturn(QWidget* window, QAbstractButton* defaultButton);

// The designed widgets of a lazy window (a Qt Designer form). `ui->X` builds the window's
// contents first when they are not there yet, so no caller can meet a missing widget.
template <typename Form>
class LazyForm {
public:
    explicit LazyForm(LazyWindow* window) : window_(window) {}

    Form* operator->() const
    {
        window_->EnsureBuilt();
        if (!form_)
            form_ = std::make_unique<Form>(); // during the build itself
        return form_.get();
    }

private:
    LazyWindow* window_;
    mutable std::unique_ptr<Form> form_;
};

} // namespace vexmoor
