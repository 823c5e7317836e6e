#include "multiplayer/tvexmoor_host.h"

#include "ui/look.h"
#include "ui/program.h"

#include <QLineEdit>

namespace vexmoor {

Tvexmoor_host::Tvexmoor_host(Program& program, QWidget* parent)
    : QWidget(parent)
    , program_(program)
{
    setObjectName(QStringLiteral("vexmoor_host"));
    setWindowTitle(QStringLiteral("[ Host ] Vexmoor Multiplayer - Beta2"));
    MakeToolWindow(this, 575, 340);
    setStyleSheet(QStringLiteral("background-color: #000000;"));
    (new QLineEdit(this))->setObjectName(QStringLiteral("nick"));
    (new QLineEdit(this))->setObjectName(QStringLiteral("servername"));
    CentreOnScreen(this);
}

} // namespace vexmoor
