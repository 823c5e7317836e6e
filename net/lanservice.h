#pragma once
// The game's one connection to the system's Avahi daemon: it announces the duel this program
// hosts and browses for the duels of others on the local network. It lives in a thread of its
// own (Discovery makes and ends it), because the client library talks to the daemon over D-Bus
// with calls that wait for their answers; the window's thread never waits on them.
#include "net/gamelist.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

struct AvahiClient;
struct AvahiEntryGroup;
struct AvahiServiceBrowser;
struct AvahiServiceResolver;

namespace vexmoor {

struct AvahiLibrary;
class AvahiQtPoll;

// How far discovery has come: not asked for yet, starting, working, or not available on this
// system (no Avahi client library, no system bus, no Avahi daemon).
enum class LanState { Off, Starting, Running, Unavailable };

class LanService : public QObject {
    Q_OBJECT

public:
    // The DNS-SD service type of a duel.
    static constexpr char ServiceType[] = "_vexmoor._tcp";
    // At most this many announcements are resolved at once; the ones beyond wait their turn.
    static constexpr int MaxResolving = GameList::MaxGames;
    // At most this many announcements are remembered (as many as the list shows and keeps
    // waiting). A flood beyond them is passed over; once it has ebbed to half of this, the
    // browsing starts anew and the daemon reports again what it knows, the passed-over included.
    static constexpr int MaxKnown = GameList::MaxGames + GameList::MaxWaiting;

    // Games of this machine with the same name: the announcement tries this many other names.
    static constexpr int MaxLocalRenames = 32;

    // The service name an announcement of this session name asks for: the session name, cut to
    // the 63 bytes DNS-SD allows, never inside a character.
    static QByteArray ServiceName(const QString& session);

    // The duel to announce: the names as the player typed them, and the port it listens on.
    struct Offer {
        QString nick;
        QString session;
        quint16 port = 0;
        bool operator==(const Offer&) const = default;
    };

    LanService();
    // Runs in the service's own thread: the announcement is withdrawn as the client closes.
    ~LanService() override;

    // In the service's thread, once: loads the library and connects to the daemon.
    void Start();
    // Announces this offer from now on (again, when it differs), or withdraws it (nothing).
    void SetOffer(const std::optional<Offer>& offer);
    void SetBrowsing(bool browsing);

signals:
    void StateChanged(vexmoor::LanState state);
    void Found(const vexmoor::GameList::Sighting& where, const vexmoor::GameList::Announcement& what);
    void Lost(const vexmoor::GameList::Sighting& where);
    // The announcement is up under this service name (the session name, or another one that
    // Avahi chose because the name was taken on the network).
    void Announced(const QString& name);

private:
    // An announcement the browser reported: waiting to be resolved, being Resolved (resolver),
    // or resolved once (done).
    struct Known {
        GameList::Sighting where;
        QByteArray name;
        QByteArray domain;
        AvahiServiceResolver* resolver = nullptr;
        bool done = false;
    };

    void ConnectClient();
    void ClientChanged(AvahiClient* client, int state);
    void DaemonReady();
    void DropObjects();
    void Publish();
    void Unpublish();
    void TakeAlternativeName();
    void GroupChanged(int state);
    void StartBrowsing();
    void StopBrowsing();
    void ItemNew(const GameList::Sighting& where, const char* name, const char* domain);
    void ItemRemoved(const GameList::Sighting& where);
    void ResolveWaiting();
    void Resolved(AvahiServiceResolver* resolver, bool ok, const GameList::Announcement& what);
    void BrowseAnew();
    void SetState(LanState state);

    friend struct LanCallbacks;

    std::unique_ptr<AvahiLibrary> avahi_;
    AvahiQtPoll* poll_ = nullptr;  // a child of this
    AvahiClient* client_ = nullptr;
    bool ready_ = false;           // the daemon is running and answers
    std::optional<Offer> offer_;
    AvahiEntryGroup* group_ = nullptr;
    QByteArray serviceName_;       // of the offer, changed on a collision
    bool browsing_ = false;
    AvahiServiceBrowser* browser_ = nullptr;
    std::vector<Known> known_;  // in the order the browser reported them
    int resolving_ = 0;
    bool passedOver_ = false;  // an announcement found known_ full
    LanState state_ = LanState::Off;
};

} // namespace vexmoor
