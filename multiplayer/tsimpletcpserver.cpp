/*
 * Accepts clients, passes on what they send and sends to all that are listed. connections_ holds
 * each open connection, while sendList_ holds those that SendToAll() reaches. Stopping empties
 * only the second list, so clients already connected are still read until they close. An error
 * while accepting or on a client stops the listening, and its text is reported from the event
 * loop.
 */
#include "multiplayer/tsimpletcpserver.h"

#include "multiplayer/tcpconnection.h"
#include "multiplayer/transporterror.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace vexmoor {

namespace {
constexpr int Backlog = 5;

void removeFrom(std::vector<TcpConnection*>& list, TcpConnection* connection)
{
    // Does nothing if the connection is absent, as happens in sendList_ once SetListen(false) has
    // cleared it.
    list.erase(std::remove(list.begin(), list.end(), connection), list.end());
}
} // namespace

TSimpleTCPServer::TSimpleTCPServer(quint16 port, QObject* parent)
    : QObject(parent)
    , port_(port)
{
}

TSimpleTCPServer::~TSimpleTCPServer()
{
    // The connections must not call back into a half-destroyed owner while they close.
    for (TcpConnection* connection : connections_) {
        connection->disconnect(this);
        delete connection;
    }
    connections_.clear();
    sendList_.clear();
    SetListen(false);
}

quint16 TSimpleTCPServer::ListeningPort() const
{
    return LocalPort(listener_);
}

QString TSimpleTCPServer::SetListen(bool listen)
{
    if (listen == Listen())
        return QString();
    if (!listen) {
        // The notifier goes before its descriptor is closed.
        incoming_.reset();
        ::close(listener_);
        listener_ = -1;
        // After a stop and a new start, a client from before still counts in ConnectionCount() but
        // receives nothing from SendToAll().
        sendList_.clear();
        return QString();
    }
    int error = 0;
    listener_ = ListenOnAllIpv4(port_, Backlog, error);
    if (listener_ < 0)
        return TransportErrorText(error);
    incoming_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    connect(incoming_.get(), &QSocketNotifier::activated, this, &TSimpleTCPServer::accept);
    return QString();
}

QString TSimpleTCPServer::LocalIP()
{
    char name[256] = {};
    // The last byte is held back and stays zero, so a name cut short still ends properly.
    if (::gethostname(name, sizeof name - 1) != 0)
        return QString();
    const std::vector<Ipv4> addresses = ResolveIpv4(name);
    return addresses.empty() ? QString() : QString::fromStdString(FormatIpv4(addresses.front()));
}

QString TSimpleTCPServer::SendToAll(const std::string& bytes)
{
    const std::vector<TcpConnection*> receivers = sendList_;
    for (TcpConnection* connection : receivers) {
        // A client whose peer has gone gives 0 here, so it does not keep the bytes from those
        // behind it; its closing is noticed by reading.
        if (const int error = connection->Send(bytes))
            return TransportErrorText(error);
    }
    return QString();
}

void TSimpleTCPServer::accept()
{
    // One event can stand for several waiting callers, so the loop runs until accept4() reports
    // that none is left.
    while (Listen()) {
        const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;  // a caller that gave up while waiting in the queue
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                failed(errno);
            return;
        }
        // With 32 open, the next caller is accepted and closed, since one left in the queue would
        // keep waking the notifier.
        if (ConnectionCount() >= MaxConnections) {
            ::close(socket);
            continue;
        }
        auto* connection = new TcpConnection(socket, false, this);
        connect(connection, &TcpConnection::Read, this, [this, connection](const std::string& bytes) {
            // The pointer's value serves only as a number to tell clients apart.
            emit OnClientRead(bytes, reinterpret_cast<quintptr>(connection));
        });
        connect(connection, &TcpConnection::Closed, this, [this, connection] { closed(connection); });
        connect(connection, &TcpConnection::Failed, this, [this, connection](int error) {
            // The client's disconnection is announced first; only then does failed() stop the
            // listening.
            closed(connection);
            failed(error);
        });
        // Listed before the signal, so a handler of OnClientConnected can already reach the
        // newcomer with SendToAll().
        connections_.push_back(connection);
        sendList_.push_back(connection);
        emit OnClientConnected();
        // a handler that stopped the server drops the rest of the queue with it
    }
}

void TSimpleTCPServer::closed(TcpConnection* connection)
{
    if (std::find(connections_.begin(), connections_.end(), connection) == connections_.end())
        return;
    removeFrom(connections_, connection);
    removeFrom(sendList_, connection);
    connection->disconnect(this);
    // Deleted later because this runs inside one of the connection's own signals. The count
    // emitted next no longer includes it.
    connection->deleteLater();
    emit OnClientDisconnected(reinterpret_cast<quintptr>(connection), ConnectionCount());
}

void TSimpleTCPServer::failed(int error)
{
    SetListen(false);
    reportLater(TransportErrorText(error));
}

void TSimpleTCPServer::reportLater(const QString& text)
{
    // The text is captured by value, since the caller's string may be gone when the event loop
    // runs this.
    QMetaObject::invokeMethod(this, [this, text] { emit OnError(text); }, Qt::QueuedConnection);
}

} // namespace vexmoor
