#pragma once
// [ Host ] Vexmoor Multiplayer - Beta2: the window of the player who hosts a duel.
#include "gui/multiplayer/duelwindow.h"

#include <memory>

namespace Ui {
class Tvexmoor_host;
}

namespace vexmoor {

class Discovery;
class PortMapping;
struct PortMappingResult;
class TSimpleTCPServer;

class Tvexmoor_host : public DuelWindow {
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = DuelPort;

    explicit Tvexmoor_host(Dialogs& dialogs);
    ~Tvexmoor_host() override;

    TSimpleTCPServer& server() { return *driver_.server(); }
    // The port of the next start (tests use 0: a free port chosen by the system).
    void SetPort(quint16 port);
    bool AllowClientRestart() const { return driver_.Duel().AllowClientRestart(); }

    // The names the window starts with: the nickname and the session name.
    void SetNames(const QString& nick, const QString& server);

    // The next start serves privately (a duel against a program of this machine that the game
    // starts and admits by its port, see TSimpleTCPServer::SetPrivate), or on every address (a
    // duel over the network).
    void SetPrivate(bool on);

    // Checks "Server active" as the player would, when the box can be checked. The port the
    // server listens on afterwards; 0 when it does not (a failure has shown its error box).
    quint16 StartServer();
    // Clears "Server active" as the player would, when it is checked.
    void StopServer();

    // The duel is announced on the local network while its server listens on an address others
    // can reach (never for a duel on the loopback address alone, the computer duel). Made when
    // it is first needed: the start of the program pays nothing for it.
    Discovery& LanDiscovery();

    // "Open to the internet": while the server is active on an address others can reach, the
    // home router is asked to forward a port of its outside address to it. Off until the player
    // turns it on; the choice is remembered (StoreOpenToInternet).
    void SetOpenToInternet(bool on);
    bool OpenToInternet() const;
    // The router's mapping, made when it is first needed: the start of the program pays nothing for it.
    PortMapping& InternetMapping();
    // What "Copy invitation" puts on the clipboard; empty while the router forwards no port.
    QString Invitation() const;

signals:
    // The window closes with a session name that is not blank: it is to become the stored server name.
    void StoreServerName(const QString& name);
    // The window has closed (after the hand-over of the server name).
    void Closed();
    // The player turned "Open to the internet" on or off.
    void StoreOpenToInternet(bool on);

protected:
    void Build() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FollowServer();
    void ShowAnnouncement();
    void ShowMapping(const PortMappingResult& result);
    void CopyInvitation();

    Ui::Tvexmoor_host* ui;
    std::unique_ptr<Discovery> discovery_;
    std::unique_ptr<PortMapping> mapping_;
    QAction* openToInternet_ = nullptr;
    QAction* copyInvitation_ = nullptr;
    bool openChoice_ = false;  // the choice, also before the window is built
    QString internetHint_;     // what the router said, for the address's tool tip
};

} // namespace vexmoor
