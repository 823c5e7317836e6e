#pragma once
// [ Host ] Vexmoor Multiplayer - Beta2: the window of the player who hosts a duel.
#include "multiplayer/duelwindow.h"

#include <memory>
#include <set>

namespace Ui {
class Tvexmoor_host;
}

namespace vexmoor {

class TSimpleTCPServer;

class Tvexmoor_host : public DuelWindow {
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 9999;

    explicit Tvexmoor_host(Dialogs& dialogs);
    ~Tvexmoor_host() override;

    TSimpleTCPServer& server() { return *server_; }
    // The port of the next start (tests use 0: a free port chosen by the system).
    void SetPort(quint16 port);
    void SetNames(const QString& nick, const QString& serverName) override;
    bool AllowClientRestart() const { return allowClientRestart_; }

signals:
    // The window closes with a session name: it becomes the stored server name.
    void ServerNameToStore(const QString& name);

public:

    // Handlers, named as in the window design.
    void NamesChange(bool nickChanged);
    void serverboxClick();
    void allowboxClick();
    void serverClientConnected();
    void serverClientRead(const std::string& bytes, quintptr client);
    void serverClientDisconnected(quintptr client, int connectionsLeft);

protected:
    void Build() override;
    void closeEvent(QCloseEvent* event) override;
    bool SendText(const std::string& bytes) override;
    void nicReceived(const std::string& message) override;
    void disReceived() override;
    void resetWindowOnly() override;

private:
    void handServerNameToSettings();

    Ui::Tvexmoor_host* ui;
    std::unique_ptr<TSimpleTCPServer> server_;
    bool allowClientRestart_ = false;
    std::set<quintptr> saidGoodbye_;  // clients whose "[dis]" has arrived
    bool closing_ = false;
};

} // namespace vexmoor
