/*
 * Shows a header picture for one second: showEvent starts Timer1, whose timeout emits Finished and
 * then closes the window.
 */
#include "gui/app/tsplashscr.h"
#include "ui_tsplashscr.h"

#include "gui/widgets/look.h"
#include "gui/widgets/pictures.h"

#include <QShowEvent>

namespace vexmoor {

TSplashScr::TSplashScr()
    : LazyWindow(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , ui(this)
{
    setObjectName(QStringLiteral("SplashScr"));
    setWindowTitle(QStringLiteral("Vexmoor v1.0beta"));
    setFixedSize(465, 95);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    // As a member, the timer is destroyed before the QObject base and leaves its child list, so it
    // is not deleted twice.
    Timer1.setParent(this);
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &TSplashScr::Timer1Timer);
    FormCreate();
}

void TSplashScr::Build()
{
    ui->setupUi(this);
    SetBackground(this, Qt::black);
    ui->Image1->setPixmap(ArtPixmap(QStringLiteral("header"), QSize(465, 95), devicePixelRatioF()));
}

TSplashScr::~TSplashScr() = default;

void TSplashScr::FormCreate()
{
    CentreOnScreen(this);
}

void TSplashScr::Timer1Timer()
{
    // A QTimer repeats by default; without the stop, Finished could be emitted again.
    Timer1.stop();
    emit Finished();
    close();
}

void TSplashScr::showEvent(QShowEvent* event)
{
    LazyWindow::showEvent(event);
    // Spontaneous show events come from the window system, such as after minimising, and must not
    // restart the second.
    if (!event->spontaneous())
        Timer1.start();  // the splash runs its course once it shows
}

} // namespace vexmoor
