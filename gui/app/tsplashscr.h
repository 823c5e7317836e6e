#pragma once
// The splash window: the header picture, borderless, for one second at start-up.
#include "gui/widgets/lazywindow.h"
#include <QTimer>

namespace Ui { class TSplashScr; }

namespace vexmoor {

class TSplashScr : public LazyWindow {
    Q_OBJECT

public:
    TSplashScr();
    ~TSplashScr() override;

    // One second is over: hand over to the disclaimer or reveal the main window.
    void Timer1Timer();

    QTimer Timer1; // started as the window shows

signals:
    // The splash has closed: the disclaimer or the main window comes next.
    void Finished();

protected:
    void showEvent(QShowEvent* event) override;
    void Build() override;

private:
    void FormCreate();

    LazyForm<Ui::TSplashScr> ui;
};

} // namespace vexmoor
