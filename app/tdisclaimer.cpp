/*
 * Sets up a black, centred tool window that stays hidden until the splash window's timer shows it,
 * if the disclaimer setting is "ja".
 */
#include "app/tdisclaimer.h"

#include "ui/look.h"
#include "ui/program.h"

#include <QLineEdit>

namespace vexmoor {

TDisclaimer::TDisclaimer(Program& program, QWidget* parent)
    : QWidget(parent)
    , program_(program)
{
    setObjectName(QStringLiteral("Disclaimer"));
    setWindowTitle(QStringLiteral("Disclaimer - Please read carefully"));
    MakeToolWindow(this, 465, 372);
    setStyleSheet(QStringLiteral("background-color: #000000;"));
    CentreOnScreen(this);
}

} // namespace vexmoor
