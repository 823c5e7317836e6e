#pragma once
// The host's socket component: listens on all IPv4 addresses, sends to every client, and hands
// each arrival of bytes from any client to one read event.
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <string>
#include <vector>

class QHostInfo;
class QTcpSocket;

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
    // A connection that has not introduced itself (Greeted) this long after it was accepted is
    // closed, so that silent connections cannot hold the places of the cap.
    static constexpr int DefaultGreetingTimeout = 5000;  // milliseconds

    int GreetingTimeout() const { return greetingTimeout_; }
    void SetGreetingTimeout(int milliseconds) { greetingTimeout_ = milliseconds; }  // from the next connection
    // The client has introduced itself: its connection stays open for as long as it likes.
    void Greeted(quintptr client);

    quint16 Port() const { return port_; }
    void SetPort(quint16 port) { port_ = port; }  // used by the next Listen
    quint16 ListeningPort() const { return server_.serverPort(); }

    bool Listen() const { return server_.isListening(); }
    // true: listen on all IPv4 addresses with a queue of 5. false: stop accepting and drop the
    // clients from the send list without closing them; their bytes and closing still arrive.
    // Returns the error text, empty on success.
    QString SetListen(bool listen);

    // Starts looking up the first IPv4 address of the local host name and returns at once;
    // OnLocalIP brings the answer. A slow name server never holds up the window.
    void LookUpLocalIP();

    // One send of the bytes to every client on the send list. On an error the clients after the
    // failing one get nothing and the error text comes back; empty on success.
    QString SendToAll(const std::string& bytes);

    int ConnectionCount() const { return static_cast<int>(connections_.size()); }
    int ListedClientCount() const { return static_cast<int>(sendList_.size()); }

signals:
    void OnClientConnected();
    // Every byte read from one client at this moment; client tells the connections apart.
    void OnClientRead(const std::string& bytes, quintptr client);
    // A client's connection has closed (or was reset by the peer, which is told the same way and
    // leaves the server listening); connectionsLeft counts the ones still open.
    void OnClientDisconnected(quintptr client, int connectionsLeft);
    // A connection was closed at once because MaxConnections were open; address is the caller's.
    void OnConnectionRefused(const QString& address);
    // A transport error met while accepting or on a client connection. The server has already
    // stopped listening; the event comes from the event loop, never from inside a socket's signal.
    void OnError(const QString& text);
    // The answer of LookUpLocalIP: dotted IPv4 text, empty when the local name does not resolve.
    void OnLocalIP(const QString& address);

private:
    void accept();
    void read(QTcpSocket* socket);
    void closed(QTcpSocket* socket);
    void failed(QTcpSocket* socket, QAbstractSocket::SocketError error);
    void localHostFound(const QHostInfo& info);
    void reportLater(const QString& text);
    void greetingDue(QTcpSocket* socket);

    quint16 port_;
    QTcpServer server_;
    std::vector<QTcpSocket*> connections_;  // every open accepted connection (children of this)
    std::vector<QTcpSocket*> sendList_;     // the ones accepted while listening
    std::vector<QTcpSocket*> strangers_;    // the open ones that have not introduced themselves
    int greetingTimeout_ = DefaultGreetingTimeout;
    int localLookupId_ = -1;
};

} // namespace vexmoor
