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
        wireServer(port);
    else
        wireClient(port);
}

DuelDriver::~DuelDriver()
{
    // The components go first: their last events must not reach a half-destroyed driver.
    server_.reset();
    client_.reset();
}

void DuelDriver::wireServer(quint16 port)
{
    server_ = std::make_unique<TSimpleTCPServer>(port);
    TSimpleTCPServer* server = server_.get();
    connect(server, &TSimpleTCPServer::OnClientConnected, this, [this](quintptr client, const QString& address) {
        apply(session_.ClientConnected(client, ToCp1252(address)));
    });
    connect(server, &TSimpleTCPServer::OnClientRead, this, [this](const std::string& bytes, quintptr client) {
        // A client that has said "[nic]" keeps its connection; a silent one is closed after a while.
        if (TagOf(bytes) == MessageTag::Nic)
            server_->Greeted(client);
        emit arrived();
        apply(session_.ClientRead(bytes, client));
    });
    connect(server, &TSimpleTCPServer::OnClientDisconnected, this, [this](quintptr client, int left) {
        apply(session_.ClientDisconnected(client, left));
        emit clientGone(left);
    });
    connect(server, &TSimpleTCPServer::OnConnectionRefused, this, [this](const QString& address, Refusal why) {
        apply(session_.ConnectionRefused(ToCp1252(address), why));
    });
    connect(server, &TSimpleTCPServer::OnError, this,
            [this](const QString& text) { apply(session_.NetworkError(ToCp1252(text), server_->Listen())); });
    connect(server, &TSimpleTCPServer::OnLocalIP, this, &DuelDriver::localAddress);
}

void DuelDriver::wireClient(quint16 port)
{
    client_ = std::make_unique<TSimpleTCPClient>(port);
    TSimpleTCPClient* client = client_.get();
    connect(client, &TSimpleTCPClient::OnConnected, this, [this] { apply(session_.ConnectionOpened()); });
    connect(client, &TSimpleTCPClient::OnDisconnected, this, [this] { apply(session_.Disconnected()); });
    connect(client, &TSimpleTCPClient::OnRead, this, [this](const std::string& bytes) {
        emit arrived();
        apply(session_.Received(bytes));
    });
    connect(client, &TSimpleTCPClient::OnError, this,
            [this](const QString& text) { apply(session_.NetworkError(ToCp1252(text), client_->Connected())); });
    connect(client, &TSimpleTCPClient::OnConnectFailed, this, [this](const QString& text) {
        emit connectFailed(text);
        apply(session_.ConnectFailed());  // the session shows its own line, not the transport's text
    });
}

bool DuelDriver::linkOpen() const
{
    return server_ ? server_->Listen() : client_->Open();
}

void DuelDriver::setNames(const QString& nick, const QString& secondName)
{
    session_.SetNames(ToCp1252(nick), ToCp1252(secondName));
    address_ = secondName;
    if (server_)
        server_->SetSignature(session_.Nick());
}

void DuelDriver::nameChanged(DuelField field, const QString& text)
{
    if (field == DuelField::SecondName)
        address_ = text;
    apply(session_.NameChanged(field, ToCp1252(text)));
    if (server_)
        server_->SetSignature(session_.Nick());
}

void DuelDriver::apply(DuelEffects effects)
{
    ++applying_;
    for (;;) {
        // An operation ends its list; what follows it depends on its outcome.
        const bool operation = !effects.empty() && IsTransportOperation(effects.back());
        DuelEffect last = operation ? std::move(effects.back()) : DuelEffect{};
        if (operation)
            effects.pop_back();
        if (!effects.empty())
            emit show(effects);
        if (!operation)
            break;
        // Events the transport fires meanwhile (a connection that closes at once) are applied as they come.
        const QString error = perform(last);
        effects = session_.OperationDone(ToCp1252(error));
    }
    if (--applying_ == 0)
        emit settled();
}

QString DuelDriver::perform(const DuelEffect& operation)
{
    if (const auto* send = std::get_if<effect::Send>(&operation)) {
        emit sent();
        return server_ ? server_->SendToAll(send->bytes) : client_->Send(send->bytes);
    }
    if (const auto* listen = std::get_if<effect::Listen>(&operation))
        return server_->SetListen(listen->on);
    if (std::holds_alternative<effect::SetHost>(operation))
        return client_->SetHost(address_);
    if (const auto* connect = std::get_if<effect::Connect>(&operation))
        return client_->SetConnected(connect->on);
    return QString();
}

} // namespace vexmoor
