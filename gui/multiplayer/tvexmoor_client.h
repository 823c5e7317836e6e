#pragma once
// [ Client ]  Vexmoor Multiplayer - Beta2: the window of the player who joins a duel.
#include "gui/multiplayer/duelwindow.h"
#include "net/invitation.h"

#include <memory>

class QModelIndex;

namespace Ui {
class Tvexmoor_client;
}

namespace vexmoor {

class Discovery;
class TSimpleTCPClient;

class Tvexmoor_client : public DuelWindow {
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = DuelPort;

    explicit Tvexmoor_client(Dialogs& dialogs);
    ~Tvexmoor_client() override;

    TSimpleTCPClient& client() { return *driver_.client(); }
    // The host's port when the address names none, and of the games listed (tests use the port
    // their host listens on).
    void SetPort(quint16 port);
    bool RestartPrivilege() const { return driver_.Duel().RestartPrivilege(); }

    // The name the window starts with: the nickname (the address is the player's to type, or
    // to choose from the games found on the local network).
    void SetNames(const QString& nick);

    // The games on the local network, looked for while the window is shown (made with the
    // window's contents: the start of the program pays nothing for it).
    Discovery& LanDiscovery();
    // A game of the list was chosen (clicked, or Enter on it): its address fills the server
    // address, unless the window is connected or connecting.
    void ChooseGame(const QModelIndex& game);
    // An invitation: its address and port fill the server address, ready for "connect to server".
    // Refused (false) while the window is connected or connecting.
    bool FillInvitation(const JoinAddress& address);

protected:
    void Build() override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool MayOpenLink() override;

private:
    void ShowGamesState();
    // The address field: what is typed aims the next attempt; a link pasted or left in it shows
    // as the address and port it holds.
    void AddressEdited(const QString& text);
    void AimAt(const QString& text);
    void ShowLinkAsAddress();

    Ui::Tvexmoor_client* ui;
    std::unique_ptr<Discovery> discovery_;
    quint16 usualPort_ = DefaultPort;
    qsizetype typedLength_ = 0;  // of the address field before the last edit
};

} // namespace vexmoor
