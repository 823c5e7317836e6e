#include "app/tsplashscr.h"
#include "ui_tsplashscr.h"

#include "app/tdisclaimer.h"
#include "app/thaupt.h"
#include "ui/look.h"
#include "ui/pictures.h"
#include "ui/program.h"

namespace vexmoor {

TSplashScr::TSplashScr(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , program_(program)
    , ui(new Ui::TSplashScr)
{
    ui->setupUi(this);
    setFixedSize(465, 95);
    ui->Image1->setPixmap(ArtPixmap(QStringLiteral("header"), QSize(465, 95), devicePixelRatioF()));
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setParent(this);
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &TSplashScr::Timer1Timer);
    FormCreate();
}

TSplashScr::~TSplashScr()
{
    delete ui;
}

void TSplashScr::FormCreate()
{
    CentreOnScreen(this);
}

void TSplashScr::Timer1Timer()
{
    if (program_.Haupt)
        program_.Haupt->hide();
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
