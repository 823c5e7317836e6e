/*
 * Runs the joining player's side of a duel window. The serverbox check box is the one switch for
 * the connection: the menu entries and the window's own code only toggle it, and its toggled
 * signal runs serverboxClick, which asks client_ to connect or disconnect. Results and received
 * bytes come back as signals of client_, and what a handler has to say goes out through SendText.
 * The widgets behind ui exist only after Build, so the handlers that use them rely on it having
 * run.
 */
#include "multiplayer/tvexmoor_client.h"
#include "ui_tvexmoor_client.h"

#include "multiplayer/tsimpletcpclient.h"
#include "ui/look.h"

#include <QCloseEvent>

namespace vexmoor {

Tvexmoor_client::Tvexmoor_client(Dialogs& dialogs)
    : DuelWindow(dialogs)
    , ui(new Ui::Tvexmoor_client)
    , client_(std::make_unique<TSimpleTCPClient>(DefaultPort))
{
    setObjectName(QStringLiteral("vexmoor_client"));
    setWindowTitle(QStringLiteral("[ Client ]  Vexmoor Multiplayer - Beta2"));
    MakeToolWindow(this, 575, 340);
    CentreOnScreen(this);
    connect(client_.get(), &TSimpleTCPClient::OnConnected, this, &Tvexmoor_client::clientConnected);
    connect(client_.get(), &TSimpleTCPClient::OnDisconnected, this, &Tvexmoor_client::clientDisconnected);
    connect(client_.get(), &TSimpleTCPClient::OnRead, this, &Tvexmoor_client::clientRead);
    connect(client_.get(), &TSimpleTCPClient::OnError, this, &Tvexmoor_client::reportError);
    connect(client_.get(), &TSimpleTCPClient::OnConnectFailed, this, &Tvexmoor_client::connectionFailed);
}

// setupUi comes first because every later line uses the widgets it creates.
void Tvexmoor_client::Build()
{
    ui->setupUi(this);
    MakeToolWindow(this, 575, 340);
    bindBoard();
    buildMenu(ui->VexmoorMPBeta21, ui->Connecttoserver1, ui->Disconnectfromserver1);

    connect(ui->nick, &QLineEdit::textChanged, this, [this] { NamesChange(true); });
    connect(ui->adresse, &QLineEdit::textChanged, this, [this] { NamesChange(false); });
    connect(ui->serverbox, &QCheckBox::toggled, this, &Tvexmoor_client::serverboxClick);
    // setChecked also works on a disabled box, so the menu entry has to check isEnabled itself, or
    // it could connect while a name is still blank.
    connect(ui->Connecttoserver1, &QAction::triggered, this, [this] {
        if (ui->serverbox->isEnabled())
            ui->serverbox->setChecked(true);
    });
    connect(ui->Disconnectfromserver1, &QAction::triggered, this, [this] { ui->serverbox->setChecked(false); });

    ResetDuel();
    restartPrivilege_ = false;
    // textChanged reports only later edits, so the starting state is worked out here: a nick with
    // a blank address leaves the box disabled.
    ui->serverbox->setEnabled(!IsBlank(ui->nick->text()) && !IsBlank(ui->adresse->text()));
}

// client_ goes before ui because a signal sent while it shuts down would reach handlers that read
// ui. Left to the normal member order, it would be destroyed after this body, when ui is already
// deleted.
Tvexmoor_client::~Tvexmoor_client()
{
    client_.reset();
    delete ui;
}

void Tvexmoor_client::SetPort(quint16 port)
{
    client_->SetPort(port);
}

void Tvexmoor_client::NamesChange(bool nickChanged)
{
    QLineEdit* changed = nickChanged ? ui->nick : ui->adresse;
    QLineEdit* other = nickChanged ? ui->adresse : ui->nick;
    // The two branches have different widget types, so one is cast to give the conditional its
    // common type QWidget*.
    ApplyNamesRule(changed, other, client_->Connected() ? static_cast<QWidget*>(ui->sendtext) : ui->serverbox);
}

// Runs for every change of the box, including those made by disReceived, closeEvent and
// connectionFailed, not just for the player's clicks.
void Tvexmoor_client::serverboxClick()
{
    // Outside the trap: a refused change of address is shown and ends the handler.
    const QString hostError = client_->SetHost(ui->adresse->text());
    if (!hostError.isEmpty()) {
        reportError(hostError);
        return;
    }
    const bool on = ui->serverbox->isChecked();
    QString error;
    // The goodbye needs the connection, so it is sent before SetConnected(false). If sending
    // fails, SetConnected is skipped and connectionFailed sorts out the box.
    if (!on && client_->Connected())
        error = client_->Send(std::string(DisconnectMessage));
    if (error.isEmpty())
        error = client_->SetConnected(on);
    if (!error.isEmpty())
        connectionFailed();  // the error's own text is not shown
}

// Compares what the box asks for with what client_ reports, since an error alone does not tell
// which state was reached. Box checked and connected counts as done; box checked and not connected
// is logged as a failure, and the box is then unchecked.
void Tvexmoor_client::connectionFailed()
{
    const bool on = ui->serverbox->isChecked();
    if (on == client_->Connected()) {
        AddLogLine(on ? QStringLiteral("[» Connected to server! «]") : QStringLiteral("[» Disconnected from server! «]"));
        ui->Connecttoserver1->setEnabled(!on);
        ui->Disconnectfromserver1->setEnabled(on);
        return;
    }
    AddLogLine(on ? QStringLiteral("[» Could not connect to server! «]")
                  : QStringLiteral("[» Could not disconnect from server! «]"));
    // This emits toggled and so runs serverboxClick once more, now with the box matching the
    // connection.
    ui->serverbox->setChecked(client_->Connected());
}

void Tvexmoor_client::clientConnected()
{
    ui->sendtext->setEnabled(true);
    ui->PageControl1->setEnabled(true);
    AddLogLine(QStringLiteral("Connected to server! Sending & getting informations..."));
    SendText(ClientNickMessage(Wire(ui->nick->text())));
}

void Tvexmoor_client::clientDisconnected()
{
    AddLogLine(QStringLiteral("[» Disconnected from server!"));
    ui->sendtext->setEnabled(false);
}

void Tvexmoor_client::clientRead(const std::string& bytes)
{
    HandleMessage(bytes);
}

// Shows a failed send to the player and returns false. serverboxClick calls client_->Send directly
// instead, because its errors go to connectionFailed.
bool Tvexmoor_client::SendText(const std::string& bytes)
{
    const QString error = client_->Send(bytes);
    if (error.isEmpty())
        return true;
    reportError(error);
    return false;
}

void Tvexmoor_client::nicReceived(const std::string& message)
{
    const Handshake handshake = ParseHandshake(message);
    // The last entry wins: granted followed by denied logs both lines and ends as denied. With no
    // entry, the privilege and the button stay as they were.
    for (const bool granted : handshake.privileges) {
        restartPrivilege_ = granted;
        AddLogLine(granted ? QStringLiteral("[» Restart-privilege granted") : QStringLiteral("[» Restart-privilege denied"));
        ui->RestartBut->setText(granted ? QStringLiteral("Play again") : QStringLiteral("[ denied ]"));
    }
    board_.PeerNick = handshake.peerNick;
    const QString line = Shown(ConnectedWithLine(board_.PeerNick));
    AddLogLine(line);
    AddChatLine(line);
    if (handshake.sessionName)
        AddLogLine(QStringLiteral("[» ") + Shown(*handshake.sessionName));
    else
        AddLogLine(QStringLiteral("[» Could not receive server-informations!"));
}

void Tvexmoor_client::disReceived()
{
    AddLogLine(QStringLiteral("[» Server closed!"));
    AddChatLine(QStringLiteral("[» Server closed!"));
    ui->sendtext->setEnabled(false);
    ui->serverbox->setChecked(false);  // answers "[dis] Disconnect" and disconnects
    ui->PageControl1->setEnabled(false);
}

void Tvexmoor_client::closeEvent(QCloseEvent* event)
{
    // Before Build the pointers in ui are not set, so nothing below may run.
    if (!IsBuilt()) { // never shown: nothing runs
        event->accept();
        return;
    }
    if (client_->Connected()) {
        event->ignore();
        inform(QStringLiteral("Can not close while client is active!"));
        return;
    }
    // A pending attempt ends when the window closes: none of its errors turns up afterwards.
    if (client_->Open())
        ui->serverbox->setChecked(false);
    event->accept();
}

// The client window has no session name, so the second argument is ignored. EnsureBuilt comes
// first because the nick field does not exist earlier.
void Tvexmoor_client::SetNames(const QString& nick, const QString&)
{
    EnsureBuilt();
    ui->nick->setText(nick);
}

} // namespace vexmoor
