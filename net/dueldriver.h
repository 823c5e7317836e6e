#pragma once
// One end of a duel on the network: a server (the host) or a client, joined to the DuelSession that
// decides everything. The driver hands the transport's events to the session, carries out the
// operations on the transport that the session asks for, and passes everything else the session
// decided to its owner to show: a duel window shows it on its widgets, the computer opponent
// writes it to its log.
#include "core/multiplayer/duelsession.h"
#include "core/multiplayer/messagereader.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <map>
#include <memory>
#include <utility>

namespace vexmoor {

class TSimpleTCPClient;
class TSimpleTCPServer;

class DuelDriver : public QObject {
    Q_OBJECT

public:
    DuelDriver(DuelRole role, quint16 port, QObject* parent = nullptr);
    ~DuelDriver() override;

    DuelRole Role() const { return session_.Role(); }
    const DuelSession& Duel() const { return session_; }
    TSimpleTCPServer* server() const { return server_.get(); }  // host; nullptr at the client
    TSimpleTCPClient* client() const { return client_.get(); }  // client; nullptr at the host
    // The server listens, or the client is connected or on its way.
    bool LinkOpen() const;

    // The names as they stand before the duel is shown or started; nothing is shown for them.
    void SetNames(const QString& nick, const QString& secondName);
    // The player changed a name: the session's rule for names, and the host's signature on the
    // line that turns a caller away.
    void NameChanged(DuelField field, const QString& text);
    // Client: the host of the next attempt, when the window reads it out of what was typed
    // (host:port, a link); the typed text itself is the one the session checks.
    void SetAddress(const QString& host) { address_ = host; }

    // Runs one of the session's verbs and carries out what it decided:
    // Act(&DuelSession::Bomb), Act(&DuelSession::Place, cell, dragon).
    template <typename... Params, typename... Args>
    void Act(DuelEffects (DuelSession::*verb)(Params...), Args&&... args)
    {
        Apply((session_.*verb)(std::forward<Args>(args)...));
    }
    // The host serves or stops serving, the client joins or leaves: the Active box, checked or cleared.
    void OpenLink(bool on);
    // Carries out a list the session made: every operation on the transport here, and the session
    // goes on with its outcome; the rest goes to show in order.
    void Apply(DuelEffects effects);

signals:
    // What the session decided that is not an operation on the transport, in order.
    void Decided(const vexmoor::DuelEffects& effects);
    // The outermost apply has finished: every handler has run (a box may open now).
    void Settled();
    // Bytes arrived from the other side, before the session reads them.
    void Arrived();
    // Bytes went to the other side.
    void Sent();
    // Host: a client's connection ended; connectionsLeft are still open.
    void ClientGone(int connectionsLeft);
    // Client: the attempt to connect failed, with the transport's text.
    void ConnectFailed(const QString& text);
    // Host: the address this machine is reached at, once looked up.
    void LocalAddress(const QString& address);

private:
    void WireServer(quint16 port);
    void WireClient(quint16 port);
    QString Perform(const DuelEffect& operation);
    // Bytes from the other side (from: the host's client, 0 at the client) become messages.
    void Receive(const std::string& bytes, quintptr from);
    void EndStream(quintptr from);
    void Deliver(quintptr from, std::vector<std::string> messages);
    void SignStream(quintptr from, const std::string& nick);

    // What has arrived on one connection and is not yet a whole message.
    struct Stream {
        MessageReader reader;
        std::unique_ptr<QTimer> quiet;  // nothing more has come for a moment
    };

    DuelSession session_;
    std::unique_ptr<TSimpleTCPServer> server_;
    std::unique_ptr<TSimpleTCPClient> client_;
    QString address_;  // client: where the next attempt goes
    int applying_ = 0; // depth of apply: a transport operation may bring events along
    std::map<quintptr, Stream> streams_;
};

} // namespace vexmoor
