#pragma once
// The statistic window: the lifetime counters, with export, viewing of other files, reload and delete.
#include "gui/widgets/lazywindow.h"
#include <QTimer>

namespace Ui { class Tstat; }

namespace vexmoor {

class Dialogs;
class Session;

class Tstat : public LazyWindow {
    Q_OBJECT

public:
    Tstat(Session& session, Dialogs& dialogs);
    ~Tstat() override;

    void Timer1Timer();       // shows the counters, the panel covering them a moment longer
    void SpeedButton1Click(); // show a .stat file
    void SpeedButton2Click(); // save as .stat file
    void SpeedButton3Click(); // reload
    void SpeedButton4Click(); // close
    void SpeedButton5Click(); // delete

    QTimer Timer1; // 100 ms, started as the window shows

signals:
    // The player picked a statistics file from elsewhere to look at.
    void ShowFileRequested(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

protected:
    void Build() override;

private:
    void FormCreate();
    void FormClose();
    void ShowCounters();

    Session& session_;
    Dialogs& dialogs_;
    LazyForm<Ui::Tstat> ui;
    QTimer panelFlash_;  // hides the panel 300 ms after the counters were shown
};

} // namespace vexmoor
