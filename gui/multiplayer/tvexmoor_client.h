#pragma once
// [ Client ]  Vexmoor Multiplayer - Beta2: the window of the player who joins a duel.
#include "gui/multiplayer/duelwindow.h"

namespace Ui {
class Tvexmoor_client;
}

namespace vexmoor {

class TSimpleTCPClient;

class Tvexmoor_client : public DuelWindow {
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = DuelPort;

    explicit Tvexmoor_client(Dialogs& dialogs);
    ~Tvexmoor_client() override;

    TSimpleTCPClient& client() { return *driver_.client(); }
    // The host's port for the next attempt (tests use the port their host listens on).
    void SetPort(quint16 port);
    bool RestartPrivilege() const { return driver_.session().RestartPrivilege(); }

    // The name the window starts with: the nickname (the address is the player's to type).
    void SetNames(const QString& nick);

protected:
    void Build() override;
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::Tvexmoor_client* ui;
};

} // namespace vexmoor
