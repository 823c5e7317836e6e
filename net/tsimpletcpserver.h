#pragma once
// The host's socket component: listens on every IPv4 and IPv6 address (or on one given), sends to
// every client, and hands each arrival of bytes from any client to one read event.
#include "core/multiplayer/protocol.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <memory>
#include <map>
#include <string>
#include <vector>

class QHostInfo;
class QTcpSocket;
class QTimer;

namespace vexmoor {

class TSimpleTCPServer : public QObject {
    Q_OBJECT

public:
    // port 0 listens on a free port chosen by the system (see ListeningPort).
    explicit TSimpleTCPServer(quint16 port, QObject* parent = nullptr);
    ~TSimpleTCPServer() override;

    // Open connections beyond this are closed as soon as they are accepted (OnConnectionRefused):
    // a duel needs one, and a flood of connections must not bury the window.
    static constexpr int MaxConnections = 32;
    // No one caller may hold more than this many of them, so that one caller cannot take every
    // place. An IPv4 caller is one address; an IPv6 caller is its /64 (see SameCaller).
    static constexpr int MaxConnectionsPerAddress = 4;
    // A connection that has not introduced itself (Greeted) this long after it was accepted is
    // closed, so that silent connections cannot hold the places of the cap. It is also how long a
    // leaving opponent has to say goodbye once the server has stopped. Long enough for a greeting
    // that a lossy link delays: each lost copy of it doubles the time TCP waits before sending it
    // again, and a player on such a link lost his place after 5 s.
    static constexpr int DefaultGreetingTimeout = 15000;  // milliseconds
    // A client that has introduced itself but is not the opponent (a guest) is closed this long
    // after its greeting, whatever it sends: nobody holds a place by chattering.
    static constexpr int DefaultGuestTimeout = 30000;  // milliseconds

    int GreetingTimeout() const { return greetingTimeout_; }
    void SetGreetingTimeout(int milliseconds) { greetingTimeout_ = milliseconds; }  // from the next connection
    int GuestTimeout() const { return guestTimeout_; }
    // At once for every guest: its time is counted anew with the new bound.
    void SetGuestTimeout(int milliseconds);
    // The client has introduced itself. The first to do so is the opponent and keeps its place
    // for as long as its connection is open, thinking as long as it likes. A later one takes the
    // place only while no duel is on (nothing of the duel has passed between the two yet: a
    // caller that greets and falls silent is no player); otherwise it is a guest.
    void Greeted(quintptr client);
    // A message of the duel (positions, a result, a restart, a chat line) came from this client,
    // or went out from the host (client 0): once it has passed with the opponent, a duel is on.
    void DuelMessage(quintptr client = 0);
    // The client is on the send list: it was taken while the server listened, and it still does.
    bool Serves(quintptr client) const;
    // The connection that holds the duel, 0 when none does.
    quintptr Opponent() const;
    bool DuelOn() const { return duelOn_; }
    // The host's nickname, which signs the line that tells a caller turned away why.
    void SetSignature(const std::string& nick) { signature_ = nick; }

    // The address of the next Listen: every address, IPv4 and IPv6 (the default: one dual-stack
    // socket, or IPv4 alone where the system has no IPv6), or one, such as the loopback address
    // for a duel that only this machine may join.
    void SetAddress(const QHostAddress& address) { address_ = address; }
    QHostAddress ListeningAddress() const { return server_ ? server_->serverAddress() : QHostAddress(); }

    // A private server listens on a free port of the loopback address and takes one caller only,
    // the one Admit names; any other connection is closed at once, unread and untold. It serves a
    // duel against a program of this machine that no other user of it may join, watch or block.
    void SetPrivate(bool on) { private_ = on; }
    bool Private() const { return private_; }
    // The port of the one caller on 127.0.0.1 to take, once.
    void Admit(quint16 callerPort) { admitted_ = callerPort; }

    quint16 Port() const { return port_; }
    void SetPort(quint16 port) { port_ = port; }  // used by the next Listen
    quint16 ListeningPort() const { return server_ ? server_->serverPort() : quint16(0); }

    bool Listen() const { return server_ && server_->isListening(); }
    // true: listen on the address (every one by default) with a queue of 5. false: stop accepting,
    // take the clients off the send list and close every connection but the opponent's, which has
    // GreetingTimeout to answer with its goodbye before it is closed too.
    // Returns the error text, empty on success.
    QString SetListen(bool listen);

    // Starts looking up the address of the local host name (the first IPv4 one, else the first
    // IPv6 one) and returns at once; OnLocalIP brings the answer. A slow name server never holds
    // up the window.
    void LookUpLocalIP();

    // One send of the bytes to every client on the send list. On an error the clients after the
    // failing one get nothing and the error text comes back; empty on success.
    QString SendToAll(const std::string& bytes);

    int ConnectionCount() const { return static_cast<int>(connections_.size()); }
    int ListedClientCount() const { return static_cast<int>(sendList_.size()); }

signals:
    // address: where the client came from, as a player reads it (ShownAddress).
    void OnClientConnected(quintptr client, const QString& address);
    // Every byte read from one client at this moment; client tells the connections apart.
    void OnClientRead(const std::string& bytes, quintptr client);
    // A client's connection has Closed (or was reset by the peer, which is told the same way and
    // leaves the server listening); connectionsLeft counts the ones still open.
    void OnClientDisconnected(quintptr client, int connectionsLeft);
    // A connection was closed at once because MaxConnections were open, or MaxConnectionsPerAddress
    // from its address; address is the caller's, who has been sent RefusalMessage.
    void OnConnectionRefused(const QString& address, vexmoor::Refusal why);
    // A transport error met while accepting or on a client connection. The server has already
    // stopped listening; the event comes from the event loop, never from inside a socket's signal.
    void OnError(const QString& text);
    // The answer of LookUpLocalIP: the address as text, empty when the local name does not resolve.
    void OnLocalIP(const QString& address);

private:
    void Accept();
    void Read(QTcpSocket* socket);
    void Closed(QTcpSocket* socket);
    void Failed(QTcpSocket* socket, QAbstractSocket::SocketError error);
    void LocalHostFound(const QHostInfo& info);
    void ReportLater(const QString& text);
    void GreetingDue(QTcpSocket* socket);
    void GuestDue(QTcpSocket* socket);
    void MakeGuest(QTcpSocket* socket);
    void LetGo(QTcpSocket* socket);
    void CloseOnceSent(QTcpSocket* socket);
    void Forget(QTcpSocket* socket);
    void Refuse(QTcpSocket* socket, Refusal why);
    void Drop(QTcpSocket* socket);

    // Made when the server first listens: the duel windows exist from the start, and most games
    // never serve a duel.
    QTcpServer& Server();

    quint16 port_;
    std::unique_ptr<QTcpServer> server_;
    std::vector<QTcpSocket*> connections_;  // every open accepted connection (children of this)
    std::vector<QTcpSocket*> sendList_;     // the ones accepted while listening
    std::vector<QTcpSocket*> strangers_;    // the open ones that have not introduced themselves
    std::map<QTcpSocket*, QTimer*> guests_; // greeted, not the opponent, each with its time left
    QTcpSocket* opponent_ = nullptr;        // the one that holds the duel
    bool duelOn_ = false;                   // something of the duel has passed with the opponent
    QHostAddress address_{QHostAddress::Any};
    bool private_ = false;
    quint16 admitted_ = 0;
    std::string signature_;
    int greetingTimeout_ = DefaultGreetingTimeout;
    int guestTimeout_ = DefaultGuestTimeout;
    int localLookupId_ = -1;
};

} // namespace vexmoor
