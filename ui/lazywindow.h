#pragma once
// A secondary window: created at start-up with its frame, caption and size, but its widgets
// are built only when it is first shown or something first reaches for them. A game that
// never opens the statistic never pays for its forty labels.
#include <QWidget>
#include <memory>

namespace vexmoor {

class LazyWindow : public QWidget {
    Q_OBJECT

public:
    // Builds the contents now unless they are built already.
    void EnsureBuilt();
    bool IsBuilt() const { return built_; }
    // Builds the contents before the window first becomes visible.
    void setVisible(bool visible) override;

protected:
    LazyWindow(QWidget* parent, Qt::WindowFlags flags);
    // Builds the widgets (setupUi and wiring). Runs once, from EnsureBuilt.
    virtual void Build() = 0;

private:
    bool built_ = false;
};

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
