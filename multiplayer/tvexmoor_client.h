#pragma once
// [ Client ]  Vexmoor Multiplayer - Beta2: the window of the player who joins a duel.
#include "multiplayer/duelwindow.h"

#include <memory>

namespace Ui {
class Tvexmoor_client;
}

namespace vexmoor {

class TSimpleTCPClient;

class Tvexmoor_client : public DuelWindow {
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 9999;

    explicit Tvexmoor_client(Dialogs& dialogs);
    ~Tvexmoor_client() override;

    TSimpleTCPClient& client() { return *client_; }
    // The host's port for the next attempt (tests use the port their host listens on).
    void SetPort(quint16 port);
    void SetNames(const QString& nick, const QString& serverName) override;
    bool RestartPrivilege() const { return restartPrivilege_; }

    // Handlers, named as in the window design.
    void NamesChange(bool nickChanged);
    void serverboxClick();
    void clientConnected();
    void clientDisconnected();
    void clientRead(const std::string& bytes);

protected:
    void Build() override;
    void closeEvent(QCloseEvent* event) override;
    bool SendText(const std::string& bytes) override;
    void nicReceived(const std::string& message) override;
    void disReceived() override;
    bool mayRestart() const override { return restartPrivilege_; }

private:
    // The error trap of a connect or disconnect: what to log and where to set the box.
    void connectionFailed();

    Ui::Tvexmoor_client* ui;
    std::unique_ptr<TSimpleTCPClient> client_;
    bool restartPrivilege_ = false;
};

} // namespace vexmoor
