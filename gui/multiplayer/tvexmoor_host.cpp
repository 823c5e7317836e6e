#include "gui/multiplayer/tvexmoor_host.h"
#include "ui_tvexmoor_host.h"

#include "net/tsimpletcpserver.h"
#include "gui/widgets/look.h"
#include "gui/widgets/namefield.h"

#include <QCloseEvent>
#include <QLineEdit>

namespace vexmoor {

Tvexmoor_host::Tvexmoor_host(Dialogs& dialogs)
    : DuelWindow(dialogs, DuelRole::Host)
    , ui(new Ui::Tvexmoor_host)
    , server_(std::make_unique<TSimpleTCPServer>(DefaultPort))
{
    setObjectName(QStringLiteral("vexmoor_host"));
    setWindowTitle(QStringLiteral("[ Host ] Vexmoor Multiplayer - Beta2"));
    MakeToolWindow(this, DuelWindowWidth, DuelWindowHeight);
    CentreOnScreen(this);
    connect(server_.get(), &TSimpleTCPServer::OnClientConnected, this, &Tvexmoor_host::serverClientConnected);
    connect(server_.get(), &TSimpleTCPServer::OnClientRead, this, &Tvexmoor_host::serverClientRead);
    connect(server_.get(), &TSimpleTCPServer::OnClientDisconnected, this, &Tvexmoor_host::serverClientDisconnected);
    connect(server_.get(), &TSimpleTCPServer::OnConnectionRefused, this, &Tvexmoor_host::serverConnectionRefused);
    connect(server_.get(), &TSimpleTCPServer::OnError, this, &Tvexmoor_host::serverError);
}

void Tvexmoor_host::Build()
{
    ui->setupUi(this);
    MakeToolWindow(this, DuelWindowWidth, DuelWindowHeight);
    Form form = FormOf(ui, ui->servername, ui->Startserver1, ui->Closeserver1);
    form.servername = ui->servername;
    form.allowbox = ui->allowbox;
    bindBoard(form);
    RestrictToStorableName(ui->servername);
    connect(ui->serverbox, &QCheckBox::toggled, this, &Tvexmoor_host::serverboxClick);
    // a caller turned away is told why in a line signed with this player's nickname
    connect(ui->nick, &QLineEdit::textChanged, this, [this] { server_->SetSignature(Wire(ui->nick->text())); });
    server_->SetSignature(Wire(ui->nick->text()));
    connect(ui->allowbox, &QCheckBox::toggled, this, &Tvexmoor_host::allowboxClick);

    apply(session_.Start(!IsBlank(ui->nick->text()) && !IsBlank(ui->servername->text())));
    connect(server_.get(), &TSimpleTCPServer::OnLocalIP, ui->ip, &QLabel::setText);
    server_->LookUpLocalIP();
}

Tvexmoor_host::~Tvexmoor_host()
{
    server_.reset();
    delete ui;
}

void Tvexmoor_host::SetPort(quint16 port)
{
    server_->SetPort(port);
}

void Tvexmoor_host::SetNames(const QString& nick, const QString& server)
{
    EnsureBuilt();
    ui->nick->setText(nick);
    ui->servername->setText(server);
}

void Tvexmoor_host::SetLoopbackOnly(bool loopbackOnly)
{
    server_->SetAddress(QHostAddress(loopbackOnly ? QHostAddress::LocalHost : QHostAddress::AnyIPv4));
}

void Tvexmoor_host::StopServer()
{
    EnsureBuilt();
    if (ui->serverbox->isChecked())
        ui->serverbox->setChecked(false);
}

quint16 Tvexmoor_host::StartServer()
{
    EnsureBuilt();
    if (ui->serverbox->isEnabled() && !ui->serverbox->isChecked())
        ui->serverbox->setChecked(true);
    return server_->Listen() ? server_->ListeningPort() : 0;
}

void Tvexmoor_host::serverboxClick()
{
    apply(session_.ServerBoxClicked(ui->serverbox->isChecked()));
}

void Tvexmoor_host::allowboxClick()
{
    apply(session_.AllowboxClicked(ui->allowbox->isChecked()));
}

void Tvexmoor_host::serverClientConnected(quintptr client)
{
    apply(session_.ClientConnected(Wire(ui->nick->text()), Wire(ui->servername->text()), client));
}

void Tvexmoor_host::serverClientRead(const std::string& bytes, quintptr client)
{
    // A client that has said "[nic]" keeps its connection; a silent one is closed after a while.
    if (TagOf(bytes) == MessageTag::Nic)
        server_->Greeted(client);
    apply(session_.ClientRead(bytes, client));
}

void Tvexmoor_host::serverClientDisconnected(quintptr client, int connectionsLeft)
{
    apply(session_.ClientDisconnected(client, connectionsLeft));
}

void Tvexmoor_host::serverConnectionRefused(const QString& address, Refusal why)
{
    apply(session_.ConnectionRefused(Wire(address), why));
}

void Tvexmoor_host::serverError(const QString& text)
{
    apply(session_.NetworkError(Wire(text), server_->Listen()));
}

QString Tvexmoor_host::perform(const DuelEffect& operation)
{
    if (const auto* send = std::get_if<effect::Send>(&operation))
        return server_->SendToAll(send->bytes);
    if (const auto* listen = std::get_if<effect::Listen>(&operation))
        return server_->SetListen(listen->on);
    return QString();
}

void Tvexmoor_host::closeEvent(QCloseEvent* event)
{
    if (!IsBuilt()) { // never shown: nothing runs, nothing to hand over
        event->accept();
        return;
    }
    DuelSession::CloseAnswer answer = session_.CloseRequested();
    if (!answer.allowed) {
        event->ignore();
        apply(std::move(answer.effects));
        return;
    }
    event->accept();
    // The hand-over presses the settings dialog's "close", which waits with events running.
    if (closing_)
        return;
    if (!IsBlank(ui->servername->text())) {
        closing_ = true;
        emit StoreServerName(ui->servername->text());
        closing_ = false;
    }
    emit Closed();
}

} // namespace vexmoor
