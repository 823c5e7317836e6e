#include "persistence/tdelmenu.h"

#include "ui/look.h"
#include "ui/program.h"

#include <QLineEdit>

namespace vexmoor {

TDelMenu::TDelMenu(Program& program, QWidget* parent)
    : QWidget(parent)
    , program_(program)
{
    setObjectName(QStringLiteral("DelMenu"));
    setWindowTitle(QStringLiteral("Manage savegames"));
    MakeToolWindow(this, 300, 200);
    setStyleSheet(QStringLiteral("background-color: #000000;"));
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setParent(this);
    Timer1.setInterval(1);
    Timer1.setSingleShot(true);
    CentreOnScreen(this);
}

} // namespace vexmoor
