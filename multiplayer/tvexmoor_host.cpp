/*
 * Runs the hosting player's side of a duel window. The serverbox check box starts and stops
 * listening through serverboxClick, while server_ reports clients and their bytes by signals. A
 * new client is answered with a handshake built from the nick, the session name and
 * allowClientRestart_. saidGoodbye_ links a client's farewell message to its later disconnect, so
 * that its leaving is logged once. Closing is possible only while the server is not listening, and
 * it passes the session name on.
 */
#include "multiplayer/tvexmoor_host.h"
#include "ui_tvexmoor_host.h"

#include "multiplayer/tsimpletcpserver.h"
#include "ui/look.h"

#include <QCloseEvent>

namespace vexmoor {

Tvexmoor_host::Tvexmoor_host(Dialogs& dialogs)
    : DuelWindow(dialogs)
    , ui(new Ui::Tvexmoor_host)
    , server_(std::make_unique<TSimpleTCPServer>(DefaultPort))
{
    setObjectName(QStringLiteral("vexmoor_host"));
    setWindowTitle(QStringLiteral("[ Host ] Vexmoor Multiplayer - Beta2"));
    MakeToolWindow(this, 575, 340);
    CentreOnScreen(this);
    connect(server_.get(), &TSimpleTCPServer::OnClientConnected, this, &Tvexmoor_host::serverClientConnected);
    connect(server_.get(), &TSimpleTCPServer::OnClientRead, this, &Tvexmoor_host::serverClientRead);
    connect(server_.get(), &TSimpleTCPServer::OnClientDisconnected, this, &Tvexmoor_host::serverClientDisconnected);
    connect(server_.get(), &TSimpleTCPServer::OnError, this, &Tvexmoor_host::reportError);
}

void Tvexmoor_host::Build()
{
    ui->setupUi(this);
    MakeToolWindow(this, 575, 340);
    bindBoard();
    buildMenu(ui->VexmoorMPBeta21, ui->Startserver1, ui->Closeserver1);
    RestrictToWireText(ui->servername);

    connect(ui->nick, &QLineEdit::textChanged, this, [this] { NamesChange(true); });
    connect(ui->servername, &QLineEdit::textChanged, this, [this] { NamesChange(false); });
    connect(ui->serverbox, &QCheckBox::toggled, this, &Tvexmoor_host::serverboxClick);
    connect(ui->allowbox, &QCheckBox::toggled, this, &Tvexmoor_host::allowboxClick);
    connect(ui->Startserver1, &QAction::triggered, this, [this] {
        if (ui->serverbox->isEnabled())
            ui->serverbox->setChecked(true);
    });
    connect(ui->Closeserver1, &QAction::triggered, this, [this] { ui->serverbox->setChecked(false); });

    ResetDuel();
    // Connected here and not in the constructor because the ip label exists only after setupUi,
    // and before LookUpLocalIP so that an answer given at once is not lost.
    connect(server_.get(), &TSimpleTCPServer::OnLocalIP, ui->ip, &QLabel::setText);
    server_->LookUpLocalIP();
    ui->serverbox->setEnabled(!IsBlank(ui->nick->text()) && !IsBlank(ui->servername->text()));
}

// The server is destroyed while ui still exists, since a signal sent during its shutdown would run
// handlers that read the widgets.
Tvexmoor_host::~Tvexmoor_host()
{
    server_.reset();
    delete ui;
}

void Tvexmoor_host::SetPort(quint16 port)
{
    server_->SetPort(port);
}

// While the server listens the names rule acts on sendtext, otherwise on the box that starts the
// server.
void Tvexmoor_host::NamesChange(bool nickChanged)
{
    QLineEdit* changed = nickChanged ? ui->nick : ui->servername;
    QLineEdit* other = nickChanged ? ui->servername : ui->nick;
    ApplyNamesRule(changed, other, server_->Listen() ? static_cast<QWidget*>(ui->sendtext) : ui->serverbox);
}

void Tvexmoor_host::serverboxClick()
{
    const bool on = ui->serverbox->isChecked();
    // Clients can be told only while the server still listens, so the goodbye precedes
    // SetListen(false). If sending fails, SendText has already reported it and the server keeps
    // listening.
    if (!on && server_->Listen() && !SendText(std::string(DisconnectMessage)))
        return;
    const QString error = server_->SetListen(on);
    if (!error.isEmpty()) {
        reportError(error);
        return;
    }
    AddLogLine(on ? QStringLiteral("[» Server active") : QStringLiteral("[» Server closed"));
    ui->Startserver1->setEnabled(!on);
    ui->Closeserver1->setEnabled(on);
    // Both values go into the handshake of each new client; locking them while listening keeps the
    // player from changing them between two clients.
    ui->servername->setEnabled(!on);
    ui->allowbox->setEnabled(!on);
}

// Takes effect with the next handshake; nothing is sent from here.
void Tvexmoor_host::allowboxClick()
{
    allowClientRestart_ = ui->allowbox->isChecked();
}

// The handshake goes through SendText and thus SendToAll, so it is not addressed to the newcomer
// alone.
void Tvexmoor_host::serverClientConnected()
{
    ui->sendtext->setEnabled(true);
    ui->PageControl1->setEnabled(true);
    AddLogLine(QStringLiteral("Client connected! Sending & getting informations..."));
    SendText(HostHandshakeMessage(Wire(ui->nick->text()), allowClientRestart_, Wire(ui->servername->text())));
}

void Tvexmoor_host::serverClientRead(const std::string& bytes, quintptr client)
{
    // Noted before the message is handled, so the entry is already there whenever the disconnect
    // is reported. A repeated goodbye adds no second entry.
    if (TagOf(bytes) == MessageTag::Dis)
        saidGoodbye_.insert(client);
    HandleMessage(bytes);
}

void Tvexmoor_host::serverClientDisconnected(quintptr client, int connectionsLeft)
{
    // A client that said goodbye has been reported already.
    if (saidGoodbye_.erase(client) > 0)
        return;
    AddLogLine(QStringLiteral("[» Client %1 disconnected").arg(Shown(board_.PeerNick)));
    if (connectionsLeft == 0)
        ui->sendtext->setEnabled(false);
}

bool Tvexmoor_host::SendText(const std::string& bytes)
{
    const QString error = server_->SendToAll(bytes);
    if (error.isEmpty())
        return true;
    reportError(error);
    return false;
}

void Tvexmoor_host::nicReceived(const std::string& message)
{
    board_.PeerNick = ClientNickOf(message);
    const QString line = Shown(ConnectedWithLine(board_.PeerNick));
    AddLogLine(line);
    AddChatLine(line);
}

// Unlike the client window, this leaves serverbox alone: the server goes on listening and another
// player can join.
void Tvexmoor_host::disReceived()
{
    AddLogLine(QStringLiteral("[» Client disconnected!"));
    AddChatLine(QStringLiteral("[» Client disconnected!"));
    ui->sendtext->setEnabled(false);
    ui->PageControl1->setEnabled(false);
}

// Reads the box again instead of clearing the flag, so the host's choice outlives a reset.
void Tvexmoor_host::resetWindowOnly()
{
    allowClientRestart_ = ui->allowbox->isChecked();
}

void Tvexmoor_host::closeEvent(QCloseEvent* event)
{
    if (!IsBuilt()) { // never shown: nothing runs, nothing to hand over
        event->accept();
        return;
    }
    if (server_->Listen()) {
        event->ignore();
        inform(QStringLiteral("Can not close while server is active!"));
        return;
    }
    event->accept();
    // Storing the name can lead to this window being closed again. That inner call finds closing_
    // set, accepts the event and returns, so the name is not sent out twice.
    if (closing_)
        return;
    closing_ = true;
    handServerNameToSettings();
    closing_ = false;
}

void Tvexmoor_host::handServerNameToSettings()
{
    // The session name becomes the stored server name through the settings dialog's own "close".
    if (IsBlank(ui->servername->text()))
        return;
    emit ServerNameToStore(ui->servername->text());
}

// Each setText that changes a field runs NamesChange, so the box follows the new names without
// further code.
void Tvexmoor_host::SetNames(const QString& nick, const QString& serverName)
{
    EnsureBuilt();
    ui->nick->setText(nick);
    ui->servername->setText(serverName);
}

} // namespace vexmoor
