/*
 * Joins one transport, a server or a client, to a DuelSession. Signals from the transport become
 * calls on the session, and the effects these return go to Apply, which performs the operation
 * that ends a list, tells the session its outcome and repeats until a list has none. Incoming
 * bytes go through Receive, which keeps one reader per connection, and Deliver, which parses the
 * messages and passes them on. Exactly one of server_ and client_ is set, so testing server_ tells
 * the role.
 */
#include "net/dueldriver.h"

#include "net/cp1252.h"
#include "net/tsimpletcpclient.h"
#include "net/tsimpletcpserver.h"

namespace vexmoor {

DuelDriver::DuelDriver(DuelRole role, quint16 port, QObject* parent)
    : QObject(parent)
    , session_(role)
{
    if (role == DuelRole::Host)
        WireServer(port);
    else
        WireClient(port);
}

DuelDriver::~DuelDriver()
{
    // The components go first: their last events must not reach a half-destroyed driver.
    server_.reset();
    client_.reset();
    for (auto& [from, stream] : streams_)
        stream.quiet.reset();
}

void DuelDriver::WireServer(quint16 port)
{
    server_ = std::make_unique<TSimpleTCPServer>(port);
    TSimpleTCPServer* server = server_.get();
    connect(server, &TSimpleTCPServer::OnClientConnected, this, [this](quintptr client, const QString& address) {
        Apply(session_.ClientConnected(client, ToCp1252(address)));
    });
    connect(server, &TSimpleTCPServer::OnClientRead, this, &DuelDriver::Receive);
    connect(server, &TSimpleTCPServer::OnClientDisconnected, this, [this](quintptr client, int left) {
        // The client's last messages must reach the session before it hears that the client has
        // gone.
        EndStream(client);
        Apply(session_.ClientDisconnected(client, left));
        emit ClientGone(left);
    });
    connect(server, &TSimpleTCPServer::OnConnectionRefused, this, [this](const QString& address, Refusal why) {
        Apply(session_.ConnectionRefused(ToCp1252(address), why));
    });
    connect(server, &TSimpleTCPServer::OnError, this,
            [this](const QString& text) { Apply(session_.NetworkError(ToCp1252(text), server_->Listen())); });
    connect(server, &TSimpleTCPServer::OnLocalIP, this, &DuelDriver::LocalAddress);
}

void DuelDriver::WireClient(quint16 port)
{
    client_ = std::make_unique<TSimpleTCPClient>(port);
    TSimpleTCPClient* client = client_.get();
    connect(client, &TSimpleTCPClient::OnConnected, this, [this] { Apply(session_.ConnectionOpened()); });
    connect(client, &TSimpleTCPClient::OnDisconnected, this, [this] {
        EndStream(0);
        Apply(session_.Disconnected());
    });
    connect(client, &TSimpleTCPClient::OnRead, this, [this](const std::string& bytes) { Receive(bytes, 0); });
    connect(client, &TSimpleTCPClient::OnError, this,
            [this](const QString& text) { Apply(session_.NetworkError(ToCp1252(text), client_->Connected())); });
    connect(client, &TSimpleTCPClient::OnConnectFailed, this, [this](const QString& text) {
        emit ConnectFailed(text);
        Apply(session_.ConnectFailed());  // the session shows its own line, not the transport's text
    });
}

void DuelDriver::Receive(const std::string& bytes, quintptr from)
{
    Stream& stream = streams_[from];
    std::vector<std::string> messages = stream.reader.Feed(bytes);
    if (stream.reader.Holding()) {
        // what is held is taken as it stands once nothing more has come for a moment
        if (!stream.quiet) {
            stream.quiet = std::make_unique<QTimer>();
            stream.quiet->setSingleShot(true);
            // The timeout looks the stream up by its key, since the connection may have ended and
            // its stream been erased in the meantime.
            connect(stream.quiet.get(), &QTimer::timeout, this, [this, from] {
                const auto found = streams_.find(from);
                if (found != streams_.end())
                    Deliver(from, found->second.reader.Flush());
            });
        }
        // Starting a running timer begins its wait anew, so held bytes are flushed only after a
        // full pause since the last arrival.
        stream.quiet->start(stream.reader.Patience());
    } else if (stream.quiet) {
        stream.quiet->stop();
    }
    // Deliver comes last: a message may end the connection, and EndStream would then erase the
    // stream that the reference above points to.
    Deliver(from, std::move(messages));
}

void DuelDriver::EndStream(quintptr from)
{
    // The last bytes before a closing are messages as they stand.
    const auto found = streams_.find(from);
    if (found == streams_.end())
        return;
    std::vector<std::string> messages = found->second.reader.Flush();
    if (QTimer* quiet = found->second.quiet.release())
        quiet->deleteLater();  // it may be the one whose timeout runs now
    // The stream leaves the map before its messages are delivered, so a second call caused by one
    // of them finds nothing and returns.
    streams_.erase(found);
    Deliver(from, std::move(messages));
}

void DuelDriver::Deliver(quintptr from, std::vector<std::string> messages)
{
    // The server is asked again for each message whether it serves the sender, because applying an
    // earlier one of the batch may have stopped it.
    for (const std::string& bytes : messages) {
        std::optional<PeerMessage> message = ParsePeerMessage(bytes, session_.Role());
        if (!message)
            continue;
        // the other side's chat lines begin with the nickname it greeted with
        if (const auto* nick = std::get_if<peer::Nick>(&*message))
            SignStream(from, nick->nick);
        else if (const auto* handshake = std::get_if<Handshake>(&*message))
            SignStream(from, handshake->peerNick);
        if (server_) {
            const bool goodbye = std::holds_alternative<peer::Leave>(*message);
            // A stopped server takes nothing more but the goodbye of those it let go.
            if (!server_->Serves(from) && !goodbye)
                continue;
            // A client that has said "[nic]" keeps its connection; a silent one is closed after a while.
            if (std::holds_alternative<peer::Nick>(*message))
                server_->Greeted(from);
            else if (!goodbye)
                server_->DuelMessage(from);
        }
        emit Arrived();
        Apply(server_ ? session_.ClientRead(std::move(*message), from) : session_.Received(std::move(*message)));
    }
}

void DuelDriver::SignStream(quintptr from, const std::string& nick)
{
    // A plain lookup, not operator[]: EndStream has already erased the stream when it delivers the
    // last messages, and signing must not create a new one.
    if (const auto found = streams_.find(from); found != streams_.end())
        found->second.reader.SetPeerNick(nick);
}

void DuelDriver::OpenLink(bool on)
{
    if (server_)
        Act(&DuelSession::Serve, on);
    else
        Act(&DuelSession::Join, on);
}

bool DuelDriver::LinkOpen() const
{
    return server_ ? server_->Listen() : client_->Open();
}

void DuelDriver::SetNames(const QString& nick, const QString& secondName)
{
    session_.SetNames(ToCp1252(nick), ToCp1252(secondName));
    // At the client the second name is also the host to join; a later SetAddress replaces it.
    address_ = secondName;
    if (server_)
        server_->SetSignature(session_.Nick());
}

void DuelDriver::NameChanged(DuelField field, const QString& text)
{
    if (field == DuelField::SecondName)
        address_ = text;
    // The signature is read back from the session once it has dealt with the text, so the server
    // signs with the name the session holds.
    Apply(session_.NameChanged(field, ToCp1252(text)));
    if (server_)
        server_->SetSignature(session_.Nick());
}

void DuelDriver::Apply(DuelEffects effects)
{
    // Performing an operation can fire events that call Apply again. If a connection closes during
    // a send, the depth goes 1, 2, 1, 0 and Settled is emitted once, at 0. Each call owns its
    // list, so the inner run leaves the outer one intact.
    ++applying_;
    for (;;) {
        // An operation ends its list; what follows it depends on its outcome.
        const bool operation = !effects.empty() && IsTransportOperation(effects.back());
        DuelEffect last = operation ? std::move(effects.back()) : DuelEffect{};
        if (operation)
            effects.pop_back();
        // With two things to show and then a Send, Decided carries the two first; the Send is
        // performed next and OperationDone supplies the following list.
        if (!effects.empty())
            emit Decided(effects);
        if (!operation)
            break;
        // Events the transport fires meanwhile (a connection that closes at once) are applied as they come.
        const QString error = Perform(last);
        effects = session_.OperationDone(ToCp1252(error));
    }
    if (--applying_ == 0)
        emit Settled();
}

QString DuelDriver::Perform(const DuelEffect& operation)
{
    if (const auto* send = std::get_if<effect::Send>(&operation)) {
        emit Sent();
        if (server_) {
            const MessageTag tag = TagOf(send->bytes);
            if (tag != MessageTag::Nic && tag != MessageTag::Dis)
                server_->DuelMessage();
        }
        return server_ ? server_->SendToAll(send->bytes) : client_->Send(send->bytes);
    }
    // Listen needs the server, SetHost and Connect the client; the pointers are used directly, so
    // the session must ask only for what its role has.
    if (const auto* listen = std::get_if<effect::Listen>(&operation))
        return server_->SetListen(listen->on);
    if (std::holds_alternative<effect::SetHost>(operation))
        return client_->SetHost(address_);
    if (const auto* connect = std::get_if<effect::Connect>(&operation))
        return client_->SetConnected(connect->on);
    return QString();
}

} // namespace vexmoor
