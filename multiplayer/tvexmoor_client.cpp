#include "multiplayer/tvexmoor_client.h"

#include "ui/look.h"
#include "ui/program.h"

#include <QLineEdit>

namespace vexmoor {

Tvexmoor_client::Tvexmoor_client(Program& program, QWidget* parent)
    : QWidget(parent)
    , program_(program)
{
    setObjectName(QStringLiteral("vexmoor_client"));
    setWindowTitle(QStringLiteral("[ Client ]  Vexmoor Multiplayer - Beta2"));
    MakeToolWindow(this, 575, 340);
    setStyleSheet(QStringLiteral("background-color: #000000;"));
    (new QLineEdit(this))->setObjectName(QStringLiteral("nick"));
    CentreOnScreen(this);
}

} // namespace vexmoor
