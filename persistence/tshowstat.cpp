/*
 * Gives the statistics viewer its title, frame and black background, and centres it last, after
 * MakeToolWindow has been given 378 by 190.
 */
#include "persistence/tshowstat.h"

#include "ui/look.h"
#include "ui/program.h"

#include <QLineEdit>

namespace vexmoor {

Tshowstat::Tshowstat(Program& program, QWidget* parent)
    : QWidget(parent)
    , program_(program)
{
    setObjectName(QStringLiteral("showstat"));
    setWindowTitle(QStringLiteral("Show statistic"));
    MakeToolWindow(this, 378, 190);
    setStyleSheet(QStringLiteral("background-color: #000000;"));
    CentreOnScreen(this);
}

} // namespace vexmoor
