#pragma once
// The settings dialog "personal sadism": its fields edit the settings of this run, which the session
// keeps (the three names and the two start options); "close" has the session store them in setup.ini.

#include "gui/widgets/lazywindow.h"
namespace Ui { class TSetup; }

namespace vexmoor {

class Dialogs;
class Session;

class TSetup : public LazyWindow {
    Q_OBJECT

public:
    TSetup(Session& session, Dialogs& dialogs);
    ~TSetup() override;

    // "close": the session checks the three names and stores all five settings; then the player
    // line shows the new single-player name and the dialog closes.
    void SpeedButton1Click();
    // "cancel": closes; the edits stay the settings of this run.
    void SpeedButton2Click();
    // "default": after a confirmation, refills the fields; nothing is stored yet.
    void SpeedButton3Click();

signals:
    // The settings are stored: the player line shows the single-player name.
    void SettingsStored();

protected:
    void Build() override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void ShowSettings();  // the fields show the session's settings
    void TakeSettings();  // the session takes the fields' settings

    Session& session_;
    Dialogs& dialogs_;
    LazyForm<Ui::TSetup> ui;
};

} // namespace vexmoor
