#include "net/tsimpletcpclient.h"

#include "net/hostaddress.h"
#include "net/transporterror.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QTcpSocket>
#include <utility>

namespace vexmoor {

TSimpleTCPClient::TSimpleTCPClient(quint16 port, QObject* parent)
    : QObject(parent)
    , port_(port)
{
    connectTimer_.setSingleShot(true);
    connect(&connectTimer_, &QTimer::timeout, this, [this] { Failed(QAbstractSocket::SocketTimeoutError, QString()); });
}

TSimpleTCPClient::~TSimpleTCPClient()
{
    if (lookupId_ != -1)
        QHostInfo::abortHostLookup(lookupId_);
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
        delete socket_;
    }
}

QString TSimpleTCPClient::SetHost(const QString& host)
{
    if (connected_ && host != host_)
        return QStringLiteral("Can not change Host while connected");
    host_ = host;
    return QString();
}

bool TSimpleTCPClient::Open() const
{
    return socket_ != nullptr || lookupId_ != -1;
}

QString TSimpleTCPClient::SetConnected(bool connected)
{
    if (!connected) {
        if (!Open())
            return QString();
        if (lookupId_ != -1) {
            QHostInfo::abortHostLookup(lookupId_);
            lookupId_ = -1;
        }
        CloseSocket();
        emit OnDisconnected();
        return QString();
    }
    if (Open())
        return QString();
    if (descriptor_ != -1)
        return Adopt(std::exchange(descriptor_, -1));
    if (const std::optional<QHostAddress> address = AddressLiteral(host_))
        return StartAttempt(*address);
    lookupId_ = QHostInfo::lookupHost(host_, this, &TSimpleTCPClient::Resolved);
    return QString();
}

QString TSimpleTCPClient::StartAttempt(const QHostAddress& address)
{
    socket_ = new QTcpSocket(this);
    QTcpSocket* socket = socket_;
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        connectTimer_.stop();
        connected_ = true;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        emit OnConnected();
    });
    socket->connectToHost(address, port_);
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        // The connect call failed at once (Qt has told it from inside connectToHost, before any
        // handler of ours was listening): the attempt closes first, then its error is told.
        const QAbstractSocket::SocketError error = socket->error();
        const QString text = TransportErrorText(error, socket->errorString());
        CloseSocket();
        if (error == QAbstractSocket::ConnectionRefusedError) {
            // a refusal can come at once on this machine; it is told like one from afar
            QMetaObject::invokeMethod(this, [this, text] {
                emit OnDisconnected();
                emit OnError(text);
            }, Qt::QueuedConnection);
            return QString();
        }
        emit OnDisconnected();
        return text;
    }
    Watch(socket);
    if (socket->state() != QAbstractSocket::ConnectedState)
        connectTimer_.start(connectTimeout_);
    return QString();
}

QString TSimpleTCPClient::Adopt(qintptr descriptor)
{
    socket_ = new QTcpSocket(this);
    QTcpSocket* socket = socket_;
    if (!socket->setSocketDescriptor(descriptor, QAbstractSocket::ConnectedState)) {
        const QString text = TransportErrorText(socket->error(), socket->errorString());
        CloseSocket();
        emit OnDisconnected();
        return text;
    }
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Watch(socket);
    // told from the event loop, as a connection that took a moment would be
    QMetaObject::invokeMethod(this, [this, socket] {
        if (socket_ != socket)
            return;
        connected_ = true;
        emit OnConnected();
        Read();  // what the host sent before this program took the connection over
    }, Qt::QueuedConnection);
    return QString();
}

void TSimpleTCPClient::Watch(QTcpSocket* socket)
{
    connect(socket, &QTcpSocket::readyRead, this, &TSimpleTCPClient::Read);
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        Read();  // the last bytes come before the closing
        if (socket_ != socket)
            return;  // a handler of those bytes has closed the connection already
        CloseSocket();
        emit OnDisconnected();
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
        // The host closing (or resetting) its end is no error: the disconnected event tells it.
        if (error == QAbstractSocket::RemoteHostClosedError && connected_)
            return;
        Failed(error, socket->errorString());
    });
}

void TSimpleTCPClient::Resolved(const QHostInfo& info)
{
    if (info.lookupId() != lookupId_)
        return;
    lookupId_ = -1;
    const QHostAddress address = PreferredAddress(info.addresses());
    if (address.isNull()) {
        emit OnConnectFailed(TransportErrorText(QAbstractSocket::HostNotFoundError));
        return;
    }
    const QString error = StartAttempt(address);
    if (!error.isEmpty())
        emit OnConnectFailed(error);
}

void TSimpleTCPClient::Read()
{
    // bytes of a connection taken over wait in the socket until it is told as connected
    if (!socket_ || !connected_)
        return;
    // Everything that has arrived, as one string: Qt has read all the system held.
    const QByteArray data = socket_->readAll();
    if (!data.isEmpty())
        emit OnRead(std::string(data.constData(), static_cast<std::size_t>(data.size())));
}

void TSimpleTCPClient::Failed(QAbstractSocket::SocketError error, const QString& description)
{
    if (!socket_)
        return;
    const QString text = TransportErrorText(error, description);
    CloseSocket();
    emit OnDisconnected();
    QMetaObject::invokeMethod(this, [this, text] { emit OnError(text); }, Qt::QueuedConnection);
}

void TSimpleTCPClient::CloseSocket()
{
    connectTimer_.stop();
    connected_ = false;
    QTcpSocket* socket = socket_;
    socket_ = nullptr;
    if (!socket)
        return;
    socket->disconnect(this);
    if (socket->state() == QAbstractSocket::ConnectedState) {
        // Bytes still queued (a last "[dis] Disconnect") go out before the connection closes.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromHost();
        if (socket->state() == QAbstractSocket::UnconnectedState)
            socket->deleteLater();
    } else {
        socket->abort();
        socket->deleteLater();
    }
}

QString TSimpleTCPClient::Send(const std::string& bytes)
{
    if (!connected_ || !socket_)
        return QString();
    const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // Qt queues what the system cannot take at once and sends it from the event loop.
    if (socket_->write(data) == data.size())
        return QString();
    const QString text = TransportErrorText(socket_->error(), socket_->errorString());
    CloseSocket();
    emit OnDisconnected();
    return text;
}

} // namespace vexmoor
