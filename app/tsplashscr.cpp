/*
 * Runs the splash window and decides what follows it. When the one-second timer fires, the main
 * window is hidden and control passes to the disclaimer if the setting is "ja", otherwise straight
 * to the main window. The timer is only prepared here, so whoever shows the window must also start
 * it.
 */
#include "app/tsplashscr.h"
#include "ui_tsplashscr.h"

#include "app/tdisclaimer.h"
#include "app/thaupt.h"
#include "ui/look.h"
#include "ui/pictures.h"
#include "ui/program.h"

namespace vexmoor {

TSplashScr::TSplashScr(Program& program, QWidget* parent)
    : LazyWindow(parent, Qt::Window | Qt::FramelessWindowHint)
    , program_(program)
    , ui(this)
{
    setObjectName(QStringLiteral("SplashScr"));
    setWindowTitle(QStringLiteral("Vexmoor v1.0beta"));
    setFixedSize(465, 95);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setParent(this);
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &TSplashScr::Timer1Timer);
    FormCreate();
}

void TSplashScr::Build()
{
    ui->setupUi(this);
    ui->Image1->setPixmap(ArtPixmap(QStringLiteral("header"), QSize(465, 95), devicePixelRatioF()));
}

TSplashScr::~TSplashScr() = default;

void TSplashScr::FormCreate()
{
    CentreOnScreen(this);
}

void TSplashScr::Timer1Timer()
{
    if (program_.Haupt)
        program_.Haupt->hide();
    // A QTimer repeats by default; without the stop this handler would run every second and hide
    // the main window again.
    Timer1.stop();
    if (program_.DisclaimerSetting == "ja") {
        // not modal: the disclaimer's buttons run in the ordinary message loop
        if (program_.Disclaimer)
            program_.Disclaimer->show();
    } else if (program_.Haupt) {
        program_.Haupt->RevealMainWindow();
    }
    close();
}

} // namespace vexmoor
