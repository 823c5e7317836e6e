#pragma once
// The client's socket component: one asynchronous connection to a host, one read event per arrival.
#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QTimer>
#include <string>

class QHostAddress;
class QHostInfo;
class QTcpSocket;

namespace vexmoor {

class TSimpleTCPClient : public QObject {
    Q_OBJECT

public:
    // An attempt that gets no answer gives up after this long with "Connection timed out".
    static constexpr int DefaultConnectTimeout = 20000;  // milliseconds

    explicit TSimpleTCPClient(quint16 port, QObject* parent = nullptr);
    ~TSimpleTCPClient() override;

    quint16 Port() const { return port_; }
    void SetPort(quint16 port) { port_ = port; }  // used by the next attempt

    void SetConnectTimeout(int milliseconds) { connectTimeout_ = milliseconds; }  // from the next attempt

    QString Host() const { return host_; }
    // The address of the next attempt: an IPv4 or IPv6 address (see AddressLiteral), or a name
    // whose first IPv4 address is used, or its first IPv6 address when it has no IPv4 one. While
    // connected a different address is refused; the error text comes back.
    QString SetHost(const QString& host);

    // True only once the connection is established.
    bool Connected() const { return connected_; }
    // An attempt or a connection is open.
    bool Open() const;
    // true starts an attempt and returns at once; OnConnected or an error follows. false closes the
    // connection or the attempt and fires OnDisconnected; nothing happens when none is open, and
    // nothing of a closed attempt is reported afterwards.
    // Returns the text of an error met at once (the attempt is then closed and OnDisconnected has
    // fired), empty otherwise.
    QString SetConnected(bool connected);

    // The next attempt takes over this connection, opened by whoever started this program, instead
    // of calling the host: connected at once, and nobody else could have taken its place.
    void UseDescriptor(qintptr descriptor) { descriptor_ = descriptor; }

    // One send of the bytes to the host. On an error the connection is closed (OnDisconnected)
    // and the error text comes back; with no connection nothing is sent.
    QString Send(const std::string& bytes);

signals:
    void OnConnected();
    void OnDisconnected();
    void OnRead(const std::string& bytes);
    // A later transport error: the connection or attempt has been closed (OnDisconnected came
    // first); the event comes from the event loop, never from inside a socket's signal.
    void OnError(const QString& text);
    // The address could not be resolved or the connect call failed at once after a name lookup:
    // a failure of the attempt itself, as SetConnected would have returned it.
    void OnConnectFailed(const QString& text);

private:
    QString StartAttempt(const QHostAddress& address);
    QString Adopt(qintptr descriptor);
    void Watch(QTcpSocket* socket);
    void Resolved(const QHostInfo& info);
    void CloseSocket();
    void Failed(QAbstractSocket::SocketError error, const QString& description);
    void Read();

    quint16 port_;
    QString host_;
    QTcpSocket* socket_ = nullptr;  // the attempt or connection (a child of this)
    int lookupId_ = -1;             // a name lookup under way
    qintptr descriptor_ = -1;       // a connection handed over, for the next attempt
    bool connected_ = false;
    int connectTimeout_ = DefaultConnectTimeout;
    QTimer connectTimer_;
};

} // namespace vexmoor
