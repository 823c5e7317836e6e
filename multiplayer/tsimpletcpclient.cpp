#include "multiplayer/tsimpletcpclient.h"

#include "multiplayer/transporterror.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QTcpSocket>

namespace vexmoor {

TSimpleTCPClient::TSimpleTCPClient(quint16 port, QObject* parent)
    : QObject(parent)
    , port_(port)
{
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
        closeSocket();
        emit OnDisconnected();
        return QString();
    }
    if (Open())
        return QString();
    QHostAddress address;
    if (address.setAddress(host_) && address.protocol() == QAbstractSocket::IPv4Protocol)
        return startAttempt(address);
    lookupId_ = QHostInfo::lookupHost(host_, this, &TSimpleTCPClient::resolved);
    return QString();
}

QString TSimpleTCPClient::startAttempt(const QHostAddress& address)
{
    socket_ = new QTcpSocket(this);
    QTcpSocket* socket = socket_;
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        connected_ = true;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        emit OnConnected();
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        const QByteArray data = socket->readAll();
        if (!data.isEmpty())
            emit OnRead(std::string(data.constData(), static_cast<std::size_t>(data.size())));
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        if (socket->bytesAvailable() > 0) {
            const QByteArray data = socket->readAll();
            emit OnRead(std::string(data.constData(), static_cast<std::size_t>(data.size())));
        }
        if (socket_ != socket)
            return;
        closeSocket();
        emit OnDisconnected();
    });
    connect(socket, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) { failed(error); });

    // Qt reports a connect call that fails at once from inside connectToHost.
    inConnectCall_ = true;
    immediateError_.clear();
    socket->connectToHost(address, port_);
    inConnectCall_ = false;
    if (!immediateError_.isEmpty() && socket_ == socket) {
        closeSocket();
        emit OnDisconnected();
        return immediateError_;
    }
    return QString();
}

void TSimpleTCPClient::resolved(const QHostInfo& info)
{
    if (info.lookupId() != lookupId_)
        return;
    lookupId_ = -1;
    for (const QHostAddress& address : info.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            const QString error = startAttempt(address);
            if (!error.isEmpty())
                emit OnConnectFailed(error);
            return;
        }
    }
    emit OnConnectFailed(TransportErrorText(QAbstractSocket::HostNotFoundError));
}

void TSimpleTCPClient::failed(int error)
{
    if (!socket_)
        return;
    const auto socketError = static_cast<QAbstractSocket::SocketError>(error);
    const QString text = TransportErrorText(socketError, socket_->errorString());
    if (inConnectCall_) {
        immediateError_ = text;
        return;
    }
    // The host closing its end is no error: the disconnected event tells it.
    if (socketError == QAbstractSocket::RemoteHostClosedError && connected_)
        return;
    closeSocket();
    emit OnDisconnected();
    QMetaObject::invokeMethod(this, [this, text] { emit OnError(text); }, Qt::QueuedConnection);
}

void TSimpleTCPClient::closeSocket()
{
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
    if (socket_->write(data) == data.size())
        return QString();
    const QString text = TransportErrorText(socket_->error(), socket_->errorString());
    closeSocket();
    emit OnDisconnected();
    return text;
}

} // namespace vexmoor
