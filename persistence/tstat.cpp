#include "persistence/tstat.h"

#include "ui/look.h"
#include "ui/program.h"

#include <QLineEdit>

namespace vexmoor {

Tstat::Tstat(Program& program, QWidget* parent)
    : QWidget(parent)
    , program_(program)
{
    setObjectName(QStringLiteral("stat"));
    setWindowTitle(QStringLiteral("Game statistic"));
    MakeToolWindow(this, 378, 184);
    setStyleSheet(QStringLiteral("background-color: #000000;"));
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setParent(this);
    Timer1.setInterval(100);
    CentreOnScreen(this);
}

} // namespace vexmoor
