#include "app/thelp.h"

#include "ui/look.h"
#include "ui/program.h"

#include <QLineEdit>

namespace vexmoor {

THelp::THelp(Program& program, QWidget* parent)
    : QWidget(parent)
    , program_(program)
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("Help"));
    MakeToolWindow(this, 456, 335);
    setStyleSheet(QStringLiteral("background-color: #000000;"));
    CentreOnScreen(this);
}

} // namespace vexmoor
