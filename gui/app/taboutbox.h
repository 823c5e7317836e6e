#pragma once
// The about window: the header picture, two copies of the credits scrolling
// through the band between header and button bar, and the two web links.
#include "gui/widgets/lazywindow.h"

#include <QTimer>

namespace Ui { class TAboutBox; }

namespace vexmoor {

class Dialogs;

class TAboutBox : public LazyWindow {
    Q_OBJECT

public:
    // homepage and inspiration: the web pages behind the two buttons.
    TAboutBox(Dialogs& dialogs, const QString& homepage, const QString& inspiration);
    ~TAboutBox() override;

    // Scroll tick: both credit panels up one pixel, a panel at -270 or above wraps to 470.
    void Timer1Timer();

    // Pause or resume the scrolling (a click on the background, a panel or a credit line).
    void scroller1Click();
    void StaticText1Click();
    // The author's and the inspiring game's web sites.
    void SpeedButton1Click();
    void SpeedButton2Click();
    // "close"
    void SpeedButton3Click();

    QTimer Timer1; // started as the window shows

protected:
    void showEvent(QShowEvent* event) override;
    void Build() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void ToggleScrolling();

    Dialogs& dialogs_;
    QString homepage_;
    QString inspiration_;
    LazyForm<Ui::TAboutBox> ui;
    QObject* pressed_ = nullptr;
};

} // namespace vexmoor
