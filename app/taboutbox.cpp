/*
 * Sets up a black tool window in the middle of the screen, with a 50 ms timer that is left stopped
 * here.
 */
#include "app/taboutbox.h"

#include "ui/look.h"
#include "ui/program.h"

#include <QLineEdit>

namespace vexmoor {

TAboutBox::TAboutBox(Program& program, QWidget* parent)
    : QWidget(parent)
    , program_(program)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About..."));
    MakeToolWindow(this, 465, 265);
    setStyleSheet(QStringLiteral("background-color: #000000;"));
    Timer1.setObjectName(QStringLiteral("Timer1"));
    // A member is destroyed before the QWidget base, so the parent does not delete it again.
    Timer1.setParent(this);
    Timer1.setInterval(50);
    CentreOnScreen(this);
}

} // namespace vexmoor
