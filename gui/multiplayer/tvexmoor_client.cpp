#include "gui/multiplayer/tvexmoor_client.h"
#include "ui_tvexmoor_client.h"

#include "net/discovery.h"
#include "net/tsimpletcpclient.h"
#include "gui/multiplayer/gamelistview.h"
#include "gui/widgets/look.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>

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
    BindBoard(FormOf(ui, ui->adresse, ui->Connecttoserver1, ui->Disconnectfromserver1));
    for (QLabel* caption : {ui->Label1, ui->Label2})
        SetLook(caption, Qt::white, Verdana(11));
    SetCheckBoxLook(ui->serverbox, Verdana(11, true));
    // after the shared handler, which hands the text as typed to the session
    connect(ui->adresse, &QLineEdit::textChanged, this, &Tvexmoor_client::AimAt);
    connect(ui->adresse, &QLineEdit::textEdited, this, &Tvexmoor_client::AddressEdited);
    connect(ui->adresse, &QLineEdit::editingFinished, this, &Tvexmoor_client::ShowLinkAsAddress);
    AimAt(ui->adresse->text());
    driver_.Act(&DuelSession::Start);

    discovery_ = std::make_unique<Discovery>();
    GameList& games = discovery_->Games();
    games.SetPort(client().Port());
    ui->games->setModel(&games);
    connect(ui->games, &QListView::clicked, this, &Tvexmoor_client::ChooseGame);
    connect(ui->games, &QListView::activated, this, &Tvexmoor_client::ChooseGame);
    connect(discovery_.get(), &Discovery::StateChanged, this, &Tvexmoor_client::ShowGamesState);
    connect(&games, &QAbstractItemModel::rowsInserted, this, &Tvexmoor_client::ShowGamesState);
    connect(&games, &QAbstractItemModel::rowsRemoved, this, &Tvexmoor_client::ShowGamesState);
    connect(&games, &QAbstractItemModel::modelReset, this, &Tvexmoor_client::ShowGamesState);
    connect(&games, &GameList::OverflowingChanged, this, &Tvexmoor_client::ShowGamesState);
    // While connected or connecting the address is the one in use: no game can be chosen.
    connect(&driver_, &DuelDriver::Settled, this, [this] { ui->games->setEnabled(!driver_.LinkOpen()); });
    ShowGamesState();
}

void Tvexmoor_client::showEvent(QShowEvent* event)
{
    DuelWindow::showEvent(event);
    discovery_->Browse(true);
}

void Tvexmoor_client::hideEvent(QHideEvent* event)
{
    if (discovery_)
        discovery_->Browse(false);
    DuelWindow::hideEvent(event);
}

void Tvexmoor_client::ShowGamesState()
{
    QString text;
    switch (discovery_->State()) {
    case LanState::Off:
    case LanState::Starting: text = tr("Looking for games on the local network..."); break;
    case LanState::Running: text = tr("No game on the local network yet: they appear here as they are hosted."); break;
    case LanState::Unavailable:
        text = tr("Games on the local network cannot be found automatically here (no Avahi service). "
                  "Type the host's address above.");
        break;
    }
    const int found = discovery_->Games().rowCount();
    // English has a sentence of its own for one game; every other count takes the language's
    // plural forms
    if (found == 1)
        //: exactly one game
        text = tr("1 game found on the local network");
    else if (found > 1)
        //: two or more games
        text = tr("%n games found on the local network", nullptr, found);
    ui->games->SetEmptyText(text);
    ui->games->SetNote(discovery_->Games().Overflowing() ? tr("More games are announced than shown")
                                                         : QString());
}

void Tvexmoor_client::ChooseGame(const QModelIndex& game)
{
    if (!game.isValid() || driver_.LinkOpen())
        return;
    ui->adresse->setText(game.data(GameList::AddressRole).toString());
    // the next key joins it: Space on the box
    if (ui->serverbox->isEnabled())
        ui->serverbox->setFocus(Qt::OtherFocusReason);
}

Tvexmoor_client::~Tvexmoor_client()
{
    // the last reports of the discovery thread must not reach the window's widgets
    if (discovery_)
        discovery_->disconnect(this);
    delete ui;
}

void Tvexmoor_client::SetPort(quint16 port)
{
    usualPort_ = port;
    client().SetPort(port);
    if (discovery_)
        discovery_->Games().SetPort(port);  // the games listed are those this window can join
}

void Tvexmoor_client::AimAt(const QString& text)
{
    typedLength_ = text.size();
    const JoinParse parse = ParseJoinAddress(text);
    // an address that does not parse never reaches an attempt (MayOpenLink refuses it)
    driver_.SetAddress(parse.address ? parse.address->host : text);
}

void Tvexmoor_client::AddressEdited(const QString& text)
{
    // more than one character at once: pasted or dropped
    const bool pasted = text.size() - typedLength_ > 1;
    typedLength_ = text.size();
    if (pasted)
        ShowLinkAsAddress();
}

void Tvexmoor_client::ShowLinkAsAddress()
{
    const QString text = ui->adresse->text();
    if (!text.trimmed().startsWith(QLatin1String("vexmoor://"), Qt::CaseInsensitive) || driver_.LinkOpen())
        return;
    const JoinParse parse = ParseInvitationLink(text);
    if (parse.address)
        ui->adresse->setText(JoinAddressText(*parse.address, usualPort_));
}

bool Tvexmoor_client::MayOpenLink()
{
    const JoinParse parse = ParseJoinAddress(ui->adresse->text());
    if (!parse.address) {
        ReportError(parse.error);
        return false;
    }
    ShowLinkAsAddress();
    client().SetPort(parse.address->port.value_or(usualPort_));
    driver_.SetAddress(parse.address->host);
    return true;
}

bool Tvexmoor_client::FillInvitation(const JoinAddress& address)
{
    EnsureBuilt();
    if (driver_.LinkOpen())
        return false;
    ui->adresse->setText(JoinAddressText(address, usualPort_));
    ui->adresse->setCursorPosition(0);
    // the next key joins it: Space on the box
    if (ui->serverbox->isEnabled())
        ui->serverbox->setFocus(Qt::OtherFocusReason);
    return true;
}

Discovery& Tvexmoor_client::LanDiscovery()
{
    EnsureBuilt();
    return *discovery_;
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
    if (!MayClose()) {
        event->ignore();
        return;
    }
    // A pending attempt ends when the window closes: none of its errors turns up afterwards.
    if (client().Open())
        ui->serverbox->setChecked(false);
    event->accept();
}

} // namespace vexmoor
