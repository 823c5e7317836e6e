/*
 * Drives one outgoing connection through lookup, attempt, connected and closed. SetConnected(true)
 * goes straight to startAttempt() for a dotted address, and otherwise by way of a HostLookup and
 * resolved(). At most one of lookup_ and socket_ is set, and connected_ turns true only when the
 * attempt succeeds. Failures known at once come back as text; later ones arrive as signals.
 */
#include "multiplayer/tsimpletcpclient.h"

#include "multiplayer/transporterror.h"

#include <cerrno>

namespace vexmoor {

TSimpleTCPClient::TSimpleTCPClient(quint16 port, QObject* parent)
    : QObject(parent)
    , port_(port)
{
}

TSimpleTCPClient::~TSimpleTCPClient()
{
    lookup_.reset();
    if (socket_) {
        // Deleted directly, so bytes still queued are dropped, unlike in closeSocket().
        socket_->disconnect(this);
        delete socket_;
    }
}

QString TSimpleTCPClient::SetHost(const QString& host)
{
    // Only an established connection blocks the change. During a lookup or an attempt the new host
    // is stored and serves the next one.
    if (connected_ && host != host_)
        return QStringLiteral("Can not change Host while connected");
    host_ = host;
    return QString();
}

// True from the start of a lookup or attempt, not just once connected, so a second
// SetConnected(true) does nothing.
bool TSimpleTCPClient::Open() const
{
    return socket_ != nullptr || lookup_ != nullptr;
}

QString TSimpleTCPClient::SetConnected(bool connected)
{
    if (!connected) {
        if (!Open())
            return QString();
        lookup_.reset();
        closeSocket();
        // Also emitted when only a lookup or an unfinished attempt was cancelled.
        emit OnDisconnected();
        return QString();
    }
    if (Open())
        return QString();
    Ipv4 address = 0;
    if (ParseIpv4(host_.toStdString(), address))
        return startAttempt(address);
    lookup_ = std::make_unique<HostLookup>(host_.toStdString());
    connect(lookup_.get(), &HostLookup::Resolved, this, &TSimpleTCPClient::resolved);
    return QString();
}

QString TSimpleTCPClient::startAttempt(Ipv4 address)
{
    int error = 0;
    const int socket = StartConnecting(address, port_, error);
    if (socket < 0) {
        if (error != ECONNREFUSED)
            return TransportErrorText(error);
        // a refusal can come at once on this machine; it is told like one from afar
        QMetaObject::invokeMethod(this, [this] {
            emit OnDisconnected();
            emit OnError(TransportErrorText(ECONNREFUSED));
        }, Qt::QueuedConnection);
        return QString();
    }
    // Passed as still connecting even if connect() succeeded at once; the first writable event
    // then brings Connected.
    socket_ = new TcpConnection(socket, true, this);
    TcpConnection* connection = socket_;
    connect(connection, &TcpConnection::Connected, this, [this] {
        connected_ = true;
        emit OnConnected();
    });
    connect(connection, &TcpConnection::Read, this, [this](const std::string& bytes) { emit OnRead(bytes); });
    connect(connection, &TcpConnection::Closed, this, [this, connection] {
        if (socket_ != connection)
            return;
        closeSocket();
        emit OnDisconnected();
    });
    connect(connection, &TcpConnection::Failed, this, &TSimpleTCPClient::failed);
    return QString();
}

void TSimpleTCPClient::resolved(const std::vector<Ipv4>& addresses)
{
    // release() empties lookup_ first, so Open() is already false when a handler of
    // OnConnectFailed wants to try again.
    lookup_.release()->deleteLater(); // this call comes from inside it
    if (addresses.empty()) {
        emit OnConnectFailed(HostNotFoundText());
        return;
    }
    // Only the first address of the name is tried.
    const QString error = startAttempt(addresses.front());
    if (!error.isEmpty())
        emit OnConnectFailed(error);
}

void TSimpleTCPClient::failed(int error)
{
    if (!socket_)
        return;
    const QString text = TransportErrorText(error);
    // The state is cleared before OnDisconnected, so its handler sees a closed client; OnError
    // follows later from the event loop.
    closeSocket();
    emit OnDisconnected();
    QMetaObject::invokeMethod(this, [this, text] { emit OnError(text); }, Qt::QueuedConnection);
}

// Detaches the connection first, so nothing it does afterwards reaches this client. It remains a
// child of this object, so destroying the client before the queue has drained cuts the sending
// short.
void TSimpleTCPClient::closeSocket()
{
    connected_ = false;
    TcpConnection* connection = socket_;
    socket_ = nullptr;
    if (!connection)
        return;
    connection->disconnect(this);
    if (connection->IsOpen() && !connection->IsConnecting()) {
        // Bytes still queued (a last "[dis] Disconnect") go out before the connection closes.
        connection->CloseWhenSent();
    } else {
        connection->Abort();
        connection->deleteLater();
    }
}

// Without a connection the bytes are dropped and the empty text of success comes back. On an error
// the caller gets the text after OnDisconnected has gone out, and no OnError follows.
QString TSimpleTCPClient::Send(const std::string& bytes)
{
    if (!connected_ || !socket_)
        return QString();
    const int error = socket_->Send(bytes);
    if (error == 0)
        return QString();
    const QString text = TransportErrorText(error);
    closeSocket();
    emit OnDisconnected();
    return text;
}

} // namespace vexmoor
