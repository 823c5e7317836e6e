#include "net/tsimpletcpserver.h"

#include "net/hostaddress.h"
#include "net/transporterror.h"

#include <QHostInfo>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace vexmoor {

namespace {
constexpr int Backlog = 5;

quintptr IdOf(QTcpSocket* socket) { return reinterpret_cast<quintptr>(socket); }
} // namespace

TSimpleTCPServer::TSimpleTCPServer(quint16 port, QObject* parent)
    : QObject(parent)
    , port_(port)
{
}

TSimpleTCPServer::~TSimpleTCPServer()
{
    if (localLookupId_ != -1)
        QHostInfo::abortHostLookup(localLookupId_);
    // The connections must not call back into a half-destroyed owner while they close.
    for (QTcpSocket* socket : connections_) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    connections_.clear();
    sendList_.clear();
    strangers_.clear();
    guests_.clear();
    opponent_ = nullptr;
}

QTcpServer& TSimpleTCPServer::Server()
{
    if (server_)
        return *server_;
    server_ = std::make_unique<QTcpServer>();
    server_->setListenBacklogSize(Backlog);
    connect(server_.get(), &QTcpServer::newConnection, this, &TSimpleTCPServer::Accept);
    connect(server_.get(), &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::NetworkError) {
            // a caller that gave up while waiting in the queue: no fault of the server
            server_->resumeAccepting();
            return;
        }
        SetListen(false);
        ReportLater(TransportErrorText(error, server_->errorString()));
    });
    return *server_;
}

QString TSimpleTCPServer::SetListen(bool listen)
{
    if (listen == Listen())
        return QString();
    if (!listen) {
        server_->close();
        sendList_.clear();
        // A stopped server keeps no one: what was sent last (the goodbye) still goes out first.
        const std::vector<QTcpSocket*> open = connections_;
        for (QTcpSocket* socket : open) {
            if (socket != opponent_)
                LetGo(socket);
        }
        if (QTcpSocket* leaving = std::exchange(opponent_, nullptr)) {
            duelOn_ = false;
            QTimer::singleShot(greetingTimeout_, leaving, [this, leaving] {
                if (std::find(connections_.begin(), connections_.end(), leaving) != connections_.end())
                    LetGo(leaving);
            });
        }
        return QString();
    }
    QTcpServer& server = Server();
    if (private_)
        return server.listen(QHostAddress::LocalHost, 0) ? QString()
                                                        : TransportErrorText(server.serverError(), server.errorString());
    if (server.listen(address_, port_))
        return QString();
    // A system without IPv6 cannot make the dual-stack socket: every IPv4 address will do there.
    if (address_ == QHostAddress(QHostAddress::Any) && server.serverError() != QAbstractSocket::AddressInUseError &&
        server.listen(QHostAddress::AnyIPv4, port_))
        return QString();
    return TransportErrorText(server.serverError(), server.errorString());
}

void TSimpleTCPServer::LookUpLocalIP()
{
    if (localLookupId_ != -1)
        return;  // the answer under way will do
    localLookupId_ = QHostInfo::lookupHost(QHostInfo::localHostName(), this, &TSimpleTCPServer::LocalHostFound);
}

void TSimpleTCPServer::LocalHostFound(const QHostInfo& info)
{
    if (info.lookupId() != localLookupId_)
        return;
    localLookupId_ = -1;
    const QHostAddress found = PreferredAddress(info.addresses());
    emit OnLocalIP(found.isNull() ? QString() : ShownAddress(found));
}

QString TSimpleTCPServer::SendToAll(const std::string& bytes)
{
    const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const std::vector<QTcpSocket*> receivers = sendList_;
    for (QTcpSocket* socket : receivers) {
        // Qt queues what the system cannot take at once and sends it from the event loop.
        if (socket->write(data) != data.size())
            return TransportErrorText(socket->error(), socket->errorString());
    }
    return QString();
}

void TSimpleTCPServer::Accept()
{
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        const QHostAddress caller = socket->peerAddress();
        if (private_) {
            const bool admitted = admitted_ != 0 && socket->peerPort() == admitted_ &&
                                  caller.isEqual(QHostAddress(QHostAddress::LocalHost), QHostAddress::ConvertV4MappedToIPv4);
            if (!admitted) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            admitted_ = 0;
        }
        const auto fromCaller = std::count_if(connections_.begin(), connections_.end(), [&caller](QTcpSocket* open) {
            return SameCaller(open->peerAddress(), caller);
        });
        if (ConnectionCount() >= MaxConnections) {
            Refuse(socket, Refusal::TooManyConnections);
            continue;
        }
        if (fromCaller >= MaxConnectionsPerAddress) {
            Refuse(socket, Refusal::TooManyFromAddress);
            continue;
        }
        // Owned here, not by the QTcpServer member, so that the destructor decides when they go.
        socket->setParent(this);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { Closed(socket); });
        connect(socket, &QTcpSocket::errorOccurred, this,
                [this, socket](QAbstractSocket::SocketError error) { Failed(socket, error); });
        connections_.push_back(socket);
        sendList_.push_back(socket);
        strangers_.push_back(socket);
        // the socket is the timer's context: the check goes with a connection that has closed
        QTimer::singleShot(greetingTimeout_, socket, [this, socket] { GreetingDue(socket); });
        emit OnClientConnected(IdOf(socket), ShownAddress(caller));
        if (!Listen())
            break;  // a handler stopped the server: the rest of the queue went with it
    }
}

void TSimpleTCPServer::Refuse(QTcpSocket* socket, Refusal why)
{
    const QString address = ShownAddress(socket->peerAddress());
    // The caller is told why in a line any duel window shows in its chat, then the connection closes.
    const std::string line = RefusalMessage(signature_, why);
    socket->write(line.data(), static_cast<qint64>(line.size()));
    socket->flush();
    CloseOnceSent(socket);
    emit OnConnectionRefused(address, why);
}

void TSimpleTCPServer::CloseOnceSent(QTcpSocket* socket)
{
    // What was written to it still goes out before its end closes; whatever it sends meanwhile is
    // read and dropped. Never kept longer than a greeting.
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(greetingTimeout_, socket, [socket] { socket->abort(); });
    socket->readAll();
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}

void TSimpleTCPServer::Greeted(quintptr client)
{
    const auto found = std::find_if(connections_.begin(), connections_.end(),
                                    [client](QTcpSocket* socket) { return IdOf(socket) == client; });
    if (found == connections_.end() || *found == opponent_)
        return;
    QTcpSocket* socket = *found;
    if (std::find(sendList_.begin(), sendList_.end(), socket) == sendList_.end())
        return;  // taken before the server stopped: it is on its way out
    if (guests_.count(socket))
        return;  // a guest stays one: greeting again buys no time
    std::erase(strangers_, socket);
    if (opponent_ && duelOn_) {
        MakeGuest(socket);
        return;
    }
    // Nothing of a duel has passed with the one before: it was no player, or has not begun.
    if (opponent_)
        MakeGuest(opponent_);
    opponent_ = socket;
    duelOn_ = false;
}

bool TSimpleTCPServer::Serves(quintptr client) const
{
    return std::any_of(sendList_.begin(), sendList_.end(), [client](QTcpSocket* socket) { return IdOf(socket) == client; });
}

quintptr TSimpleTCPServer::Opponent() const
{
    return opponent_ ? IdOf(opponent_) : 0;
}

void TSimpleTCPServer::DuelMessage(quintptr client)
{
    if (opponent_ && (client == 0 || client == IdOf(opponent_)))
        duelOn_ = true;
}

void TSimpleTCPServer::MakeGuest(QTcpSocket* socket)
{
    // the socket owns its timer: both go together
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, socket] { GuestDue(socket); });
    guests_[socket] = timer;
    timer->start(guestTimeout_);
}

void TSimpleTCPServer::SetGuestTimeout(int milliseconds)
{
    guestTimeout_ = milliseconds;
    for (const auto& [socket, timer] : guests_)
        timer->start(guestTimeout_);
}

void TSimpleTCPServer::GreetingDue(QTcpSocket* socket)
{
    if (std::find(strangers_.begin(), strangers_.end(), socket) == strangers_.end())
        return;
    Drop(socket);
}

void TSimpleTCPServer::GuestDue(QTcpSocket* socket)
{
    if (guests_.count(socket))
        Drop(socket);
}

void TSimpleTCPServer::Drop(QTcpSocket* socket)
{
    // Closed from this end: told as any other closing of a client's connection.
    socket->abort();
    Closed(socket);
}

void TSimpleTCPServer::LetGo(QTcpSocket* socket)
{
    // Told as a closing now, though what was written to it still goes out first.
    const quintptr id = IdOf(socket);
    Forget(socket);
    CloseOnceSent(socket);
    // told from the event loop: the handler that let it go finishes first
    QMetaObject::invokeMethod(this, [this, id] { emit OnClientDisconnected(id, ConnectionCount()); },
                              Qt::QueuedConnection);
}

void TSimpleTCPServer::Forget(QTcpSocket* socket)
{
    std::erase(connections_, socket);
    std::erase(sendList_, socket);
    std::erase(strangers_, socket);
    if (const auto timer = guests_.find(socket); timer != guests_.end()) {
        timer->second->stop();
        guests_.erase(timer);
    }
    if (opponent_ == socket) {
        opponent_ = nullptr;
        duelOn_ = false;
    }
    socket->disconnect(this);
}

void TSimpleTCPServer::Read(QTcpSocket* socket)
{
    // Everything that has arrived, as one string: Qt has read all the system held.
    const QByteArray data = socket->readAll();
    if (data.isEmpty())
        return;
    emit OnClientRead(std::string(data.constData(), static_cast<std::size_t>(data.size())), IdOf(socket));
}

void TSimpleTCPServer::Closed(QTcpSocket* socket)
{
    if (std::find(connections_.begin(), connections_.end(), socket) == connections_.end())
        return;
    if (socket->bytesAvailable() > 0) {
        Read(socket);  // the last bytes come before the closing
        if (std::find(connections_.begin(), connections_.end(), socket) == connections_.end())
            return;  // a handler of those bytes has let it go already
    }
    Forget(socket);
    socket->deleteLater();
    emit OnClientDisconnected(IdOf(socket), ConnectionCount());
}

void TSimpleTCPServer::Failed(QTcpSocket* socket, QAbstractSocket::SocketError error)
{
    // A peer that closes or resets its end ends that connection only (Qt tells a reset as a
    // close): the disconnected event follows. A stranger must not be able to stop the server.
    if (error == QAbstractSocket::RemoteHostClosedError)
        return;
    const QString text = TransportErrorText(error, socket->errorString());
    Closed(socket);
    SetListen(false);
    ReportLater(text);
}

void TSimpleTCPServer::ReportLater(const QString& text)
{
    QMetaObject::invokeMethod(this, [this, text] { emit OnError(text); }, Qt::QueuedConnection);
}

} // namespace vexmoor
