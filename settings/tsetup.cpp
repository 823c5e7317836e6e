#include "settings/tsetup.h"

#include "ui/look.h"
#include "ui/program.h"

#include <QLineEdit>

namespace vexmoor {

TSetup::TSetup(Program& program, QWidget* parent)
    : QWidget(parent)
    , program_(program)
{
    setObjectName(QStringLiteral("Setup"));
    setWindowTitle(QStringLiteral("personal sadism"));
    MakeToolWindow(this, 257, 225);
    setStyleSheet(QStringLiteral("background-color: #000000;"));
    (new QLineEdit(this))->setObjectName(QStringLiteral("Spielername"));
    (new QLineEdit(this))->setObjectName(QStringLiteral("Multiname"));
    (new QLineEdit(this))->setObjectName(QStringLiteral("Servername"));
    CentreOnScreen(this);
}

} // namespace vexmoor
