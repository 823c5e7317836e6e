#pragma once
// Duels on the local network through the system's Avahi daemon (DNS-SD): a host window announces
// the duel it serves, a client window lists the duels of others. Nothing starts before the first
// announce or browse: the thread, the Avahi library and its D-Bus connection come then, so the
// game's start pays nothing for them. Every answer arrives as an event; nothing here waits.
#include "net/gamelist.h"
#include "net/lanservice.h"

#include <QObject>
#include <QString>
#include <optional>

class QThread;

namespace vexmoor {

class Discovery : public QObject {
    Q_OBJECT

public:
    explicit Discovery(QObject* parent = nullptr);
    // Withdraws the announcement and ends the thread, waiting at most ShutdownWait for it.
    ~Discovery() override;
    static constexpr int ShutdownWait = 2000;  // milliseconds

    LanState State() const { return state_; }
    // The games found while browsing; emptied when browsing stops or the daemon goes away.
    GameList& Games() { return games_; }

    // Announces a duel on the local network from now on: the names as the player typed them
    // (the session name without blanks at its ends, as the handshake sends it), and the port it
    // listens on. Announcing the same again changes nothing.
    void Announce(const QString& nick, const QString& session, quint16 port);
    void Withdraw();
    bool Announcing() const { return offer_.has_value(); }
    // The name the announcement stands under on the network, once the daemon has confirmed it;
    // empty before and after.
    QString AnnouncedName() const { return announcedName_; }
    // The daemon had to announce the game under another name than its session name, because a
    // game on the network has that name ("Fun #2" for "Fun"): players find it under that name.
    bool Renamed() const;
    // The daemon confirmed the announcement under this name (the service reports it so; a test
    // plays the daemon here).
    void AnnouncedAs(const QString& name);

    void Browse(bool on);
    bool Browsing() const { return browsing_; }

signals:
    void StateChanged(vexmoor::LanState state);
    void Announced(const QString& name);

private:
    void EnsureStarted();
    void ServiceState(LanState state);

    GameList games_;
    LanState state_ = LanState::Off;
    std::optional<LanService::Offer> offer_;
    QString announcedName_;
    bool browsing_ = false;
    QThread* thread_ = nullptr;      // a child of this
    LanService* service_ = nullptr;  // lives in thread_
};

} // namespace vexmoor
