#pragma once
// The settings dialog "personal sadism": its three fields hold the live player,
// multiplayer and server names for the whole run; "close" stores them in setup.ini.

#include "gui/widgets/lazywindow.h"
namespace Ui { class TSetup; }

namespace vexmoor {

class Dialogs;
class Settings;

class TSetup : public LazyWindow {
    Q_OBJECT

public:
    TSetup(Settings& settings, Dialogs& dialogs);
    ~TSetup() override;

    // "close": checks the three names, shows the player name, stores all five settings, closes.
    void SpeedButton1Click();
    // "cancel": closes; the fields keep their edits as the live names.
    void SpeedButton2Click();
    // "default": after a confirmation, refills the fields; nothing is stored yet.
    void SpeedButton3Click();
    // The host window closed with this session name: it becomes the server name, and "close" runs
    // as if pressed (the names are checked, all five settings stored).
    void StoreServerName(const QString& name);

    // The live names.
    QString PlayerName() const;
    QString MultiplayerName() const;
    QString ServerName() const;
    void SetPlayerName(const QString& name);

signals:
    // "close" has checked the names: the player line shows the new single-player name.
    void PlayerNameChanged(const QString& name);

protected:
    void Build() override;

private:
    void FormCreate();

    struct ReadAtStart {
        QString name, multiname, server;
        bool splash = false, fade = false;
    } read_;

    Settings& settings_;
    Dialogs& dialogs_;
    LazyForm<Ui::TSetup> ui;
};

} // namespace vexmoor
