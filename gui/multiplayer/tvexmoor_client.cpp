#include "gui/multiplayer/tvexmoor_client.h"
#include "ui_tvexmoor_client.h"

#include "net/tsimpletcpclient.h"
#include "gui/widgets/look.h"

#include <QCloseEvent>

namespace vexmoor {

Tvexmoor_client::Tvexmoor_client(Dialogs& dialogs)
    : DuelWindow(dialogs, DuelRole::Client)
    , ui(new Ui::Tvexmoor_client)
{
    setObjectName(QStringLiteral("vexmoor_client"));
    setWindowTitle(tr("[ Client ]  Vexmoor Multiplayer - Beta2"));
    MakeToolWindow(this, DuelWindowWidth, DuelWindowHeight);
    CentreOnScreen(this);
}

void Tvexmoor_client::Build()
{
    ui->setupUi(this);
    MakeToolWindow(this, DuelWindowWidth, DuelWindowHeight);
    bindBoard(FormOf(ui, ui->adresse, ui->Connecttoserver1, ui->Disconnectfromserver1));
    driver_.act(&DuelSession::Start);
}

Tvexmoor_client::~Tvexmoor_client()
{
    delete ui;
}

void Tvexmoor_client::SetPort(quint16 port)
{
    client().SetPort(port);
}

void Tvexmoor_client::SetNames(const QString& nick)
{
    EnsureBuilt();
    ui->nick->setText(nick);
}

void Tvexmoor_client::closeEvent(QCloseEvent* event)
{
    if (!IsBuilt()) { // never shown: nothing runs
        event->accept();
        return;
    }
    if (!mayClose()) {
        event->ignore();
        return;
    }
    // A pending attempt ends when the window closes: none of its errors turns up afterwards.
    if (client().Open())
        ui->serverbox->setChecked(false);
    event->accept();
}

} // namespace vexmoor
