#include "gui/multiplayer/tvexmoor_client.h"
#include "ui_tvexmoor_client.h"

#include "net/tsimpletcpclient.h"
#include "gui/widgets/look.h"

#include <QCloseEvent>

namespace vexmoor {

Tvexmoor_client::Tvexmoor_client(Dialogs& dialogs)
    : DuelWindow(dialogs, DuelRole::Client)
    , ui(new Ui::Tvexmoor_client)
    , client_(std::make_unique<TSimpleTCPClient>(DefaultPort))
{
    setObjectName(QStringLiteral("vexmoor_client"));
    setWindowTitle(QStringLiteral("[ Client ]  Vexmoor Multiplayer - Beta2"));
    MakeToolWindow(this, DuelWindowWidth, DuelWindowHeight);
    CentreOnScreen(this);
    connect(client_.get(), &TSimpleTCPClient::OnConnected, this, &Tvexmoor_client::clientConnected);
    connect(client_.get(), &TSimpleTCPClient::OnDisconnected, this, &Tvexmoor_client::clientDisconnected);
    connect(client_.get(), &TSimpleTCPClient::OnRead, this, &Tvexmoor_client::clientRead);
    connect(client_.get(), &TSimpleTCPClient::OnError, this, &Tvexmoor_client::clientError);
    connect(client_.get(), &TSimpleTCPClient::OnConnectFailed, this, &Tvexmoor_client::connectFailed);
}

void Tvexmoor_client::Build()
{
    ui->setupUi(this);
    MakeToolWindow(this, DuelWindowWidth, DuelWindowHeight);
    bindBoard(FormOf(ui, ui->adresse, ui->Connecttoserver1, ui->Disconnectfromserver1));
    connect(ui->serverbox, &QCheckBox::toggled, this, &Tvexmoor_client::serverboxClick);

    apply(session_.Start(!IsBlank(ui->nick->text()) && !IsBlank(ui->adresse->text())));
}

Tvexmoor_client::~Tvexmoor_client()
{
    client_.reset();
    delete ui;
}

void Tvexmoor_client::SetPort(quint16 port)
{
    client_->SetPort(port);
}

void Tvexmoor_client::SetNames(const QString& nick)
{
    EnsureBuilt();
    ui->nick->setText(nick);
}

void Tvexmoor_client::serverboxClick()
{
    apply(session_.ServerBoxClicked(ui->serverbox->isChecked()));
}

void Tvexmoor_client::clientConnected()
{
    apply(session_.Connected(Wire(ui->nick->text())));
}

void Tvexmoor_client::clientDisconnected()
{
    apply(session_.Disconnected());
}

void Tvexmoor_client::clientRead(const std::string& bytes)
{
    HandleMessage(bytes);
}

void Tvexmoor_client::clientError(const QString& text)
{
    apply(session_.NetworkError(Wire(text), client_->Connected()));
}

void Tvexmoor_client::connectFailed()
{
    apply(session_.ConnectFailed());  // the error's own text is not shown
}

QString Tvexmoor_client::perform(const DuelEffect& operation)
{
    if (std::holds_alternative<effect::SetHost>(operation))
        return client_->SetHost(ui->adresse->text());
    if (const auto* send = std::get_if<effect::Send>(&operation))
        return client_->Send(send->bytes);
    if (const auto* connect = std::get_if<effect::Connect>(&operation))
        return client_->SetConnected(connect->on);
    return QString();
}

void Tvexmoor_client::closeEvent(QCloseEvent* event)
{
    if (!IsBuilt()) { // never shown: nothing runs
        event->accept();
        return;
    }
    DuelSession::CloseAnswer answer = session_.CloseRequested();
    if (!answer.allowed) {
        event->ignore();
        apply(std::move(answer.effects));
        return;
    }
    // A pending attempt ends when the window closes: none of its errors turns up afterwards.
    if (client_->Open())
        ui->serverbox->setChecked(false);
    event->accept();
}

} // namespace vexmoor
