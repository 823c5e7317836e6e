#include "app/tsplashscr.h"

#include "ui/look.h"
#include "ui/program.h"

#include <QLineEdit>

namespace vexmoor {

TSplashScr::TSplashScr(Program& program, QWidget* parent)
    : QWidget(parent)
    , program_(program)
{
    setObjectName(QStringLiteral("SplashScr"));
    setWindowTitle(QStringLiteral("Vexmoor v1.0beta"));
    MakeToolWindow(this, 465, 95);
    setStyleSheet(QStringLiteral("background-color: #000000;"));
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setParent(this);
    Timer1.setInterval(1000);
    CentreOnScreen(this);
}

} // namespace vexmoor
