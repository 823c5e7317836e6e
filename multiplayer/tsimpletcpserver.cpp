#include "multiplayer/tsimpletcpserver.h"

#include "multiplayer/transporterror.h"

#include <QHostInfo>
#include <QTcpSocket>
#include <algorithm>

namespace vexmoor {

namespace {
void removeFrom(std::vector<QTcpSocket*>& list, QTcpSocket* socket)
{
    list.erase(std::remove(list.begin(), list.end(), socket), list.end());
}
} // namespace

TSimpleTCPServer::TSimpleTCPServer(quint16 port, QObject* parent)
    : QObject(parent)
    , port_(port)
{
    connect(&server_, &QTcpServer::newConnection, this, &TSimpleTCPServer::accept);
    connect(&server_, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError error) {
        SetListen(false);
        reportLater(TransportErrorText(error, server_.errorString()));
    });
}

TSimpleTCPServer::~TSimpleTCPServer()
{
    // The connections must not call back into a half-destroyed owner while they close.
    for (QTcpSocket* socket : connections_) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    connections_.clear();
    sendList_.clear();
}

QString TSimpleTCPServer::SetListen(bool listen)
{
    if (listen == server_.isListening())
        return QString();
    if (!listen) {
        server_.close();
        sendList_.clear();
        return QString();
    }
    server_.setListenBacklogSize(5);
    if (!server_.listen(QHostAddress::AnyIPv4, port_))
        return TransportErrorText(server_.serverError(), server_.errorString());
    return QString();
}

QString TSimpleTCPServer::LocalIP()
{
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress& address : info.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return QString();
}

QString TSimpleTCPServer::SendToAll(const std::string& bytes)
{
    const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const std::vector<QTcpSocket*> receivers = sendList_;
    for (QTcpSocket* socket : receivers) {
        if (socket->write(data) != data.size())
            return TransportErrorText(socket->error(), socket->errorString());
    }
    return QString();
}

void TSimpleTCPServer::accept()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        if (ConnectionCount() >= MaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setParent(this);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { closed(socket); });
        connect(socket, &QTcpSocket::errorOccurred, this,
                [this, socket](QAbstractSocket::SocketError error) { failed(socket, error); });
        connections_.push_back(socket);
        sendList_.push_back(socket);
        emit OnClientConnected();
        if (!server_.isListening())
            break;  // a handler stopped the server: the rest of the queue is dropped with it
    }
}

void TSimpleTCPServer::read(QTcpSocket* socket)
{
    const QByteArray data = socket->readAll();
    if (data.isEmpty())
        return;
    emit OnClientRead(std::string(data.constData(), static_cast<std::size_t>(data.size())),
                      reinterpret_cast<quintptr>(socket));
}

void TSimpleTCPServer::closed(QTcpSocket* socket)
{
    if (std::find(connections_.begin(), connections_.end(), socket) == connections_.end())
        return;
    if (socket->bytesAvailable() > 0)
        read(socket);
    removeFrom(connections_, socket);
    removeFrom(sendList_, socket);
    socket->disconnect(this);
    socket->deleteLater();
    emit OnClientDisconnected(reinterpret_cast<quintptr>(socket), ConnectionCount());
}

void TSimpleTCPServer::failed(QTcpSocket* socket, int error)
{
    const auto socketError = static_cast<QAbstractSocket::SocketError>(error);
    // A peer that closes its end is no error: the disconnected event tells it.
    if (socketError == QAbstractSocket::RemoteHostClosedError)
        return;
    SetListen(false);
    reportLater(TransportErrorText(socketError, socket->errorString()));
}

void TSimpleTCPServer::reportLater(const QString& text)
{
    QMetaObject::invokeMethod(this, [this, text] { emit OnError(text); }, Qt::QueuedConnection);
}

} // namespace vexmoor
