#pragma once
// The settings dialog "personal sadism": its three fields edit the names the player goes by in
// this run (the session keeps them); "close" stores them in setup.ini.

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

    // "close": checks the three names, shows the player name, stores all five settings, closes.
    void SpeedButton1Click();
    // "cancel": closes; the edits stay the names of this run.
    void SpeedButton2Click();
    // "default": after a confirmation, refills the fields; nothing is stored yet.
    void SpeedButton3Click();
    // The host window closed with this session name: it becomes the server name, and "close" runs
    // as if pressed (the names are checked, all five settings stored).
    void StoreServerName(const QString& name);

    // The names of this run, as the fields show them.
    QString PlayerName() const;
    QString MultiplayerName() const;
    QString ServerName() const;

signals:
    // "close" has checked the names: the player line shows the new single-player name.
    void PlayerNameChanged(const QString& name);

protected:
    void Build() override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void showNames();    // the fields show the session's names
    void takeNames();    // the session takes the fields' names

    struct ReadAtStart {
        bool splash = false, fade = false;
    } read_;

    Session& session_;
    Dialogs& dialogs_;
    LazyForm<Ui::TSetup> ui;
};

} // namespace vexmoor
