#include "ui/lazywindow.h"

namespace vexmoor {

LazyWindow::LazyWindow(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

void LazyWindow::EnsureBuilt()
{
    if (built_)
        return;
    built_ = true; // before Build: the form's own accessors come back here while it runs
    Build();
}

void LazyWindow::setVisible(bool visible)
{
    if (visible)
        EnsureBuilt();
    QWidget::setVisible(visible);
}

} // namespace vexmoor
