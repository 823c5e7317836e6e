/*
 * Lets a player host a duel, and keeps the announcement on the local network and the port mapping
 * on the router in step with the server. When the duel settles after a change, FollowServer
 * announces or withdraws the game and opens or closes the mapping. Their reports come back as
 * signals and end in log lines, in the hint on the address label and in the state of the
 * invitation action. The discovery and mapping objects are made only when first needed. The choice
 * to open to the internet is held apart from its menu action, so it can be set before the window
 * is built.
 */
#include "gui/multiplayer/tvexmoor_host.h"
#include "ui_tvexmoor_host.h"

#include "net/cp1252.h"
#include "net/discovery.h"
#include "net/invitation.h"
#include "net/portmapping.h"
#include "net/tsimpletcpserver.h"
#include "gui/widgets/look.h"
#include "gui/widgets/namefield.h"
#include "core/settings/settings.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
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
    // FormOf covers what it is handed here; the session name field and the restart box are added
    // by hand and must be in place before BindBoard gets the form.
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
    // Asked for only after the label is connected, so that the answer cannot arrive unheard.
    server().LookUpLocalIP();

    // Whatever the duel did (the server started or stopped, a name changed), the announcement follows.
    connect(&driver_, &DuelDriver::Settled, this, &Tvexmoor_host::FollowServer);

    openToInternet_ = new QAction(tr("Open to the internet"), this);
    openToInternet_->setObjectName(QStringLiteral("OpenToInternet"));
    openToInternet_->setCheckable(true);
    // Set before toggled is connected: restoring the choice must not log the warning, emit
    // StoreOpenToInternet or touch the router.
    openToInternet_->setChecked(openChoice_);
    openToInternet_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    copyInvitation_ = new QAction(tr("Copy invitation"), this);
    copyInvitation_->setObjectName(QStringLiteral("CopyInvitation"));
    copyInvitation_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    // Stays off until ShowMapping reports an open mapping, since before that there is no outside
    // address to invite anyone to.
    copyInvitation_->setEnabled(false);
    AddServerActions({openToInternet_, copyInvitation_});
    // openChoice_ has to change before FollowServer runs, because FollowServer reads it to decide
    // whether to open or close the mapping.
    connect(openToInternet_, &QAction::toggled, this, [this](bool on) {
        openChoice_ = on;
        if (on)  // what it means, said once each time the player opens the door
            AddLogLine(tr("[\u00bb Open to the internet: anyone who has your address can join while the server is active"));
        emit StoreOpenToInternet(on);
        FollowServer();
    });
    connect(copyInvitation_, &QAction::triggered, this, &Tvexmoor_host::CopyInvitation);
}

// Before Build only the choice is kept, and Build gives it to the action. Afterwards a changed
// value goes through the action's toggled signal, with its log line, its store signal and
// FollowServer; an unchanged one does nothing.
void Tvexmoor_host::SetOpenToInternet(bool on)
{
    openChoice_ = on;
    if (openToInternet_)
        openToInternet_->setChecked(on);
}

bool Tvexmoor_host::OpenToInternet() const
{
    return openChoice_;
}

// Makes the mapping on the first call and connects it just once. Code that only wants to look or
// to close tests mapping_ instead, so that no mapping object is made for a player who never opens
// the game.
PortMapping& Tvexmoor_host::InternetMapping()
{
    if (!mapping_) {
        mapping_ = std::make_unique<PortMapping>();
        connect(mapping_.get(), &PortMapping::Changed, this, &Tvexmoor_host::ShowMapping);
    }
    return *mapping_;
}

QString Tvexmoor_host::Invitation() const
{
    // Only an open mapping has an outside address and port to offer; in other states the text is
    // empty, which CopyInvitation takes as nothing to copy.
    if (!mapping_ || mapping_->Result().state != MappingState::Open)
        return {};
    const PortMappingResult& result = mapping_->Result();
    const QString link = InvitationLink(result.externalAddress, result.externalPort);
    // the link for programs that open it, and a line for a friend who types
    return link + QLatin1Char('\n')
           + tr("Join my Vexmoor duel: open %1, or connect to %2, port %3, in Vexmoor's client window.")
                 .arg(link, result.externalAddress)
                 .arg(result.externalPort);
}

void Tvexmoor_host::CopyInvitation()
{
    const QString invitation = Invitation();
    // Leaves the clipboard as it was, and logs nothing, if the mapping is no longer open.
    if (invitation.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(invitation);
    AddLogLine(tr("[\u00bb Invitation copied: send it to your friend"));
}

// Turns one report of the mapping into log lines, the internet hint and the state of the
// invitation action. The window must be built, because the action and the address label are used
// without a check.
void Tvexmoor_host::ShowMapping(const PortMappingResult& result)
{
    switch (result.state) {
    case MappingState::Off:
        // The action still shows the previous report, as it is updated only after the switch.
        // Closing is thus logged after Open, but not when the mapping goes from Asking straight to
        // Off.
        if (copyInvitation_->isEnabled())  // it was open
            AddLogLine(tr("[\u00bb Closed to the internet: your router no longer lets friends outside in"));
        internetHint_.clear();
        break;
    case MappingState::Asking:
        AddLogLine(tr("[\u00bb Asking your router to let friends outside your network in..."));
        internetHint_ = tr("Asking your router to let friends outside your network in.");
        break;
    case MappingState::Open:
        if (result.externalPort != PortMapping::PreferredExternalPort)
            AddLogLine(tr("[\u00bb Port %1 is taken on your router: using %2")
                           .arg(PortMapping::PreferredExternalPort)
                           .arg(result.externalPort));
        internetHint_ = tr("Open to the internet: friends outside your network join at %1, port %2.")
                            .arg(result.externalAddress)
                            .arg(result.externalPort);
        AddLogLine(tr("[\u00bb Open to the internet: friends outside your network join at %1")
                       .arg(JoinAddressText({result.externalAddress, result.externalPort}, 0)));
        break;
    case MappingState::NoRouter:
        internetHint_ = tr("Your router did not answer (UPnP and NAT-PMP are off or missing): friends outside your network cannot join");
        break;
    case MappingState::DoubleNat:
        internetHint_ = tr("Your router is itself behind another router (double NAT)");
        break;
    case MappingState::Refused:
        internetHint_ = tr("Your router refused to open port %1 (%2): friends outside your network cannot join")
                            .arg(PortMapping::PreferredExternalPort)
                            .arg(result.detail);
        break;
    case MappingState::NoLibrary:
        internetHint_ = tr("Your router cannot be asked: libminiupnpc17 and libnatpmp1 are not installed");
        break;
    }
    const bool routerSaidNo = result.state == MappingState::NoRouter || result.state == MappingState::DoubleNat
                              || result.state == MappingState::Refused;
    // All four failures log their hint, but a missing library gets no advice on forwarding by
    // hand.
    if (routerSaidNo || result.state == MappingState::NoLibrary)
        AddLogLine(QStringLiteral("[\u00bb ") + internetHint_);
    if (routerSaidNo) {  // what the player can do instead
        // If the report names no local address, the one shown in the window stands in for it.
        const QString local = result.localAddress.isEmpty() ? ui->ip->text() : result.localAddress;
        // %1 occurs twice and one argument fills both: with internal port 5000, the player is told
        // to forward port 5000 to port 5000 of this computer.
        AddLogLine(tr("[\u00bb To let them in, forward TCP port %1 on your router to %2, port %1, by hand (see Help)")
                       .arg(result.internalPort)
                       .arg(local));
    }
    // Must stay below the switch, whose Off case reads the old state to tell whether the game was
    // open.
    copyInvitation_->setEnabled(result.state == MappingState::Open);
    ShowAnnouncement();
}

Discovery& Tvexmoor_host::LanDiscovery()
{
    if (!discovery_) {
        discovery_ = std::make_unique<Discovery>();
        // The log line needs the name as announced, while the hint on the address leaves it out,
        // so both are updated from this one signal.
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
    // The announcement needs two usable names, but the mapping below does not: with an unusable
    // name the game leaves the local list while its port can stay open on the router.
    if (reachable && IsUsableName(session.Nick()) && IsUsableName(session.SecondName()))
        LanDiscovery().Announce(FromCp1252(session.Nick()), FromCp1252(session.SecondName()), server().ListeningPort());
    else if (discovery_)
        discovery_->Withdraw();
    // the router forwards only to the port the game listens on, and only while it does
    if (reachable && openChoice_)
        InternetMapping().Open(server().ListeningPort());
    else if (mapping_)
        mapping_->Close();
    ShowAnnouncement();
}

void Tvexmoor_host::ShowAnnouncement()
{
    // The address tells, on hover and to a screen reader, whether players on the local network
    // find this game in their list or have to type the address.
    if (!IsBuilt())
        return;
    QString hint;
    // The tests go from the most specific case down. While an announcement is pending, with no
    // name yet and the service not reported unavailable, none applies and this part stays empty.
    if (discovery_ && discovery_->Announcing()) {
        if (discovery_->Renamed())  // the name stays out: a tool tip could take it for markup
            hint = tr("Announced on the local network under the name in the log, since another game there has "
                      "this name: players there find this game in their list under that name.");
        else if (!discovery_->AnnouncedName().isEmpty())
            hint = tr("Announced on the local network: players there find this game in their list.");
        else if (discovery_->State() == LanState::Unavailable)
            hint = tr("Not announced on the local network (no Avahi daemon answers): players join by this address.");
    }
    // The internet hint follows the local one after a space, or stands alone if there is none.
    // With neither, the empty text clears an earlier tool tip.
    if (!internetHint_.isEmpty())
        hint = hint.isEmpty() ? internetHint_ : hint + QLatin1Char(' ') + internetHint_;
    ui->ip->setToolTip(hint);
    ui->ip->setAccessibleDescription(hint);
}

Tvexmoor_host::~Tvexmoor_host()
{
    // the last reports of the discovery thread must not reach the window's log
    if (discovery_)
        discovery_->disconnect(this);
    // Both objects are members and outlive this body, so a report arriving after ui is deleted
    // would otherwise reach widgets that are gone.
    if (mapping_)
        mapping_->disconnect(this);
    delete ui;
}

void Tvexmoor_host::SetPort(quint16 port)
{
    server().SetPort(port);
}

void Tvexmoor_host::SetNames(const QString& nick, const QString& server)
{
    // The fields exist only once the window is built. Below, the parameter hides the server()
    // method.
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
    // Unticking the box takes the same path as the player's own click, so the box and the server
    // stay in step.
    if (ui->serverbox->isChecked())
        ui->serverbox->setChecked(false);
}

// Returns the port listened on, or 0 if the server is not listening afterwards, be it that the
// duel may not start or that starting failed. If the box is already ticked, it just reports the
// present state.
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
    // A blank session name is not handed over for storing, so it cannot replace the stored one.
    if (!IsBlankName(driver_.Duel().SecondName()))
        emit StoreServerName(ui->servername->text());
    // Emitted only for a built window whose close was accepted; the two early returns above skip
    // it.
    emit Closed();
}

} // namespace vexmoor
