#pragma once
// The host's socket component: listens on every IPv4 and IPv6 address (or on one given), sends to
// every client, and hands each arrival of bytes from any client to one read event.
#include "core/multiplayer/protocol.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>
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
    // No one address may hold more than this many of them, so that one caller cannot take every place.
    static constexpr int MaxConnectionsPerAddress = 4;
    // A connection that has not introduced itself (Greeted) this long after it was accepted is
    // closed, so that silent connections cannot hold the places of the cap.
    static constexpr int DefaultGreetingTimeout = 5000;  // milliseconds
    // A client that has introduced itself but is no longer the newest to do so (the opponent) is
    // closed once it has sent nothing for this long.
    static constexpr int DefaultIdleTimeout = 30000;  // milliseconds

    int GreetingTimeout() const { return greetingTimeout_; }
    void SetGreetingTimeout(int milliseconds) { greetingTimeout_ = milliseconds; }  // from the next connection
    int IdleTimeout() const { return idleTimeout_; }
    // At once for every greeted connection: its silence is counted anew with the new bound.
    void SetIdleTimeout(int milliseconds);
    // The client has introduced itself: it is the opponent now, and its connection stays open for
    // as long as it likes while it is; an earlier one stays while it is not silent.
    void Greeted(quintptr client);
    // The host's nickname, which signs the line that tells a caller turned away why.
    void SetSignature(const std::string& nick) { signature_ = nick; }

    // The address of the next Listen: every address, IPv4 and IPv6 (the default: one dual-stack
    // socket, or IPv4 alone where the system has no IPv6), or one, such as the loopback address
    // for a duel that only this machine may join.
    void SetAddress(const QHostAddress& address) { address_ = address; }
    QHostAddress ListeningAddress() const { return server_.serverAddress(); }

    quint16 Port() const { return port_; }
    void SetPort(quint16 port) { port_ = port; }  // used by the next Listen
    quint16 ListeningPort() const { return server_.serverPort(); }

    bool Listen() const { return server_.isListening(); }
    // true: listen on the address (every one by default) with a queue of 5. false: stop accepting
    // and drop the clients from the send list without closing them; their bytes and closing still
    // arrive.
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
    // A client's connection has closed (or was reset by the peer, which is told the same way and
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
    void accept();
    void read(QTcpSocket* socket);
    void closed(QTcpSocket* socket);
    void failed(QTcpSocket* socket, QAbstractSocket::SocketError error);
    void localHostFound(const QHostInfo& info);
    void reportLater(const QString& text);
    void greetingDue(QTcpSocket* socket);
    void idleDue(QTcpSocket* socket);
    void refuse(QTcpSocket* socket, Refusal why);
    void drop(QTcpSocket* socket);

    quint16 port_;
    QTcpServer server_;
    std::vector<QTcpSocket*> connections_;  // every open accepted connection (children of this)
    std::vector<QTcpSocket*> sendList_;     // the ones accepted while listening
    std::vector<QTcpSocket*> strangers_;    // the open ones that have not introduced themselves
    std::map<QTcpSocket*, QTimer*> idle_;   // the greeted ones, each with its silence
    QTcpSocket* opponent_ = nullptr;        // the newest to introduce itself
    QHostAddress address_{QHostAddress::Any};
    std::string signature_;
    int greetingTimeout_ = DefaultGreetingTimeout;
    int idleTimeout_ = DefaultIdleTimeout;
    int localLookupId_ = -1;
};

} // namespace vexmoor
