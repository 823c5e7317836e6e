#include "gui/multiplayer/tvexmoor_host.h"
#include "ui_tvexmoor_host.h"

#include "net/cp1252.h"
#include "net/discovery.h"
#include "net/tsimpletcpserver.h"
#include "gui/widgets/look.h"
#include "gui/widgets/namefield.h"
#include "core/settings/settings.h"

#include <QCloseEvent>
#include <QLineEdit>

namespace vexmoor {

Tvexmoor_host::Tvexmoor_host(Dialogs& dialogs)
    : DuelWindow(dialogs, DuelRole::Host)
    , ui(new Ui::Tvexmoor_host)
{
    setObjectName(QStringLiteral("vexmoor_host"));
    setWindowTitle(tr("[ Host ] Vexmoor Multiplayer - Beta2"));
    MakeToolWindow(this, DuelWindowWidth, DuelWindowHeight);
    CentreOnScreen(this);
}

void Tvexmoor_host::Build()
{
    ui->setupUi(this);
    MakeToolWindow(this, DuelWindowWidth, DuelWindowHeight);
    Form form = FormOf(ui, ui->servername, ui->Startserver1, ui->Closeserver1);
    form.servername = ui->servername;
    form.allowbox = ui->allowbox;
    BindBoard(form);
    for (QLabel* caption : {ui->Label1, ui->Label2})
        SetLook(caption, Qt::white, Verdana(11));
    SetLook(ui->ip, colours::Silver, Verdana(11));
    for (QCheckBox* box : {ui->serverbox, ui->allowbox})
        SetCheckBoxLook(box, Verdana(11));
    RestrictToStorableName(ui->servername);
    connect(ui->allowbox, &QCheckBox::toggled, this,
            [this](bool checked) { driver_.Act(&DuelSession::AllowRestarts, checked); });

    driver_.Act(&DuelSession::Start);
    connect(&driver_, &DuelDriver::LocalAddress, ui->ip, &QLabel::setText);
    server().LookUpLocalIP();

    // Whatever the duel did (the server started or stopped, a name changed), the announcement follows.
    connect(&driver_, &DuelDriver::Settled, this, &Tvexmoor_host::FollowServer);
}

Discovery& Tvexmoor_host::LanDiscovery()
{
    if (!discovery_) {
        discovery_ = std::make_unique<Discovery>();
        connect(discovery_.get(), &Discovery::Announced, this, [this](const QString& name) {
            // players find the game under the name announced: when it is not the session name, the host says so
            if (discovery_->Renamed())
                AddLogLine(tr("[\u00bb Another game on the local network has this name: announced as \"%1\"").arg(name));
            else
                AddLogLine(tr("[\u00bb Announced on the local network as \"%1\"").arg(name));
            ShowAnnouncement();
        });
        connect(discovery_.get(), &Discovery::StateChanged, this, &Tvexmoor_host::ShowAnnouncement);
    }
    return *discovery_;
}

void Tvexmoor_host::FollowServer()
{
    const DuelSession& session = driver_.Duel();
    const bool reachable = server().Listen() && !server().ListeningAddress().isLoopback();
    if (reachable && IsUsableName(session.Nick()) && IsUsableName(session.SecondName()))
        LanDiscovery().Announce(FromCp1252(session.Nick()), FromCp1252(session.SecondName()), server().ListeningPort());
    else if (discovery_)
        discovery_->Withdraw();
    ShowAnnouncement();
}

void Tvexmoor_host::ShowAnnouncement()
{
    // The address tells, on hover and to a screen reader, whether players on the local network
    // find this game in their list or have to type the address.
    if (!IsBuilt())
        return;
    QString hint;
    if (discovery_ && discovery_->Announcing()) {
        if (discovery_->Renamed())  // the name stays out: a tool tip could take it for markup
            hint = tr("Announced on the local network under the name in the log, since another game there has "
                      "this name: players there find this game in their list under that name.");
        else if (!discovery_->AnnouncedName().isEmpty())
            hint = tr("Announced on the local network: players there find this game in their list.");
        else if (discovery_->State() == LanState::Unavailable)
            hint = tr("Not announced on the local network (no Avahi daemon answers): players join by this address.");
    }
    ui->ip->setToolTip(hint);
    ui->ip->setAccessibleDescription(hint);
}

Tvexmoor_host::~Tvexmoor_host()
{
    // the last reports of the discovery thread must not reach the window's log
    if (discovery_)
        discovery_->disconnect(this);
    delete ui;
}

void Tvexmoor_host::SetPort(quint16 port)
{
    server().SetPort(port);
}

void Tvexmoor_host::SetNames(const QString& nick, const QString& server)
{
    EnsureBuilt();
    ui->nick->setText(nick);
    ui->servername->setText(server);
}

void Tvexmoor_host::SetPrivate(bool on)
{
    server().SetPrivate(on);
    if (!on)
        SetComputerLevel(std::nullopt);  // a duel over the network is against a player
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
    if (driver_.Duel().MayStart() && !ui->serverbox->isChecked())
        ui->serverbox->setChecked(true);
    return server().Listen() ? server().ListeningPort() : 0;
}

void Tvexmoor_host::closeEvent(QCloseEvent* event)
{
    if (!IsBuilt()) { // never shown: nothing runs, nothing to hand over
        event->accept();
        return;
    }
    if (!MayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    if (!IsBlankName(driver_.Duel().SecondName()))
        emit StoreServerName(ui->servername->text());
    emit Closed();
}

} // namespace vexmoor
