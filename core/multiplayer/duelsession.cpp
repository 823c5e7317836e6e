#include "core/multiplayer/duelsession.h"
#include "core/text.h"

#include "core/settings/settings.h"

#include <algorithm>
#include <utility>

namespace vexmoor {

namespace {

// A log line about the connection that closes with " «]": "[» Connected to server! «]".
Text closedNoticeLine(Text text)
{
    return {"%1 %2]", {NoticeLine(std::move(text)), std::string("\xAB")}};  // "«" in Windows-1252
}

} // namespace

bool IsTransportOperation(const DuelEffect& effect)
{
    return std::holds_alternative<effect::Send>(effect) || std::holds_alternative<effect::Listen>(effect) ||
           std::holds_alternative<effect::SetHost>(effect) || std::holds_alternative<effect::Connect>(effect);
}

DuelSession::DuelSession(DuelRole role)
    : role_(role)
{
}

DuelEffects DuelSession::take()
{
    return std::exchange(out_, {});
}

void DuelSession::push(DuelEffect effect)
{
    out_.push_back(std::move(effect));
}

void DuelSession::log(Text text)
{
    push(effect::Log{std::move(text)});
}

void DuelSession::chat(Text text)
{
    push(effect::Chat{std::move(text)});
}

void DuelSession::setText(DuelText element, Text text)
{
    push(effect::SetText{element, std::move(text)});
}

void DuelSession::enable(DuelElement element, bool enabled)
{
    if (element == DuelElement::ChatLine)
        chatOpen_ = enabled;
    if (element == DuelElement::Active)
        mayStart_ = enabled;
    push(effect::Enable{element, enabled});
}

void DuelSession::errorBox(Text text)
{
    push(effect::ErrorBox{std::move(text)});
}

void DuelSession::operate(DuelEffect operation, Pending next)
{
    push(std::move(operation));
    pending_.push_back(next);
}

DuelEffects DuelSession::OperationDone(std::string_view error)
{
    if (pending_.empty())
        return {};
    const Pending next = pending_.back();
    pending_.pop_back();
    if (error.empty())
        succeeded(next);
    else
        failed(next, std::string(error));
    return take();
}

void DuelSession::succeeded(Pending done)
{
    switch (done.step) {
    case Step::Told:
        break;
    case Step::PositionsSent:
        push(effect::ReplaceLastLog{VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Sending positions... ...OK!")});
        enable(DuelElement::SendPositions, false);
        push(effect::EnableCells{DuelSide::Own, false});
        ownOpen_ = false;
        break;
    case Step::ResultSent:
        enable(DuelElement::Bomb, false);
        // The host may always start the next game; the client only with the privilege.
        enable(DuelElement::PlayAgain, role_ == DuelRole::Host || restartPrivilege_);
        break;
    case Step::RestartSent:
        startNewGame();
        break;
    case Step::ChatSent:
        push(effect::ClearField{DuelField::ChatLine});
        break;
    case Step::ServerGoodbyeSent:
        operate(effect::Listen{false}, {Step::Listened, false});
        break;
    case Step::Listened:
        listened(done.on);
        break;
    case Step::AddressSet:
        if (!done.on && link_ == Link::Open)
            operate(effect::Send{std::string(DisconnectMessage)}, {Step::ClientGoodbyeSent, done.on, done.then});
        else
            operate(effect::Connect{done.on}, {Step::Connected, done.on, done.then});
        break;
    case Step::ClientGoodbyeSent:
        operate(effect::Connect{done.on}, {Step::Connected, done.on, done.then});
        break;
    case Step::Connected:
        if (done.on && link_ == Link::Closed)
            link_ = Link::Opening;  // the attempt is under way
        boxDone(done.then);
        break;
    }
}

void DuelSession::failed(Pending done, const std::string& error)
{
    switch (done.step) {
    case Step::AddressSet:
        // a refused address is shown and ends the handler
        errorBox(error);
        boxDone(done.then);
        break;
    case Step::ClientGoodbyeSent:
    case Step::Connected:
        // the rest of the client's box runs in a trap that shows no error
        clientTrap(done.then);
        break;
    case Step::Told:
    case Step::PositionsSent:
    case Step::ResultSent:
    case Step::RestartSent:
    case Step::ChatSent:
    case Step::ServerGoodbyeSent:
    case Step::Listened:
        errorBox(error);  // the transport's own words
        break;
    }
}

void DuelSession::boxDone(AfterBox then)
{
    switch (then) {
    case AfterBox::Nothing: break;
    case AfterBox::ClosePages: enable(DuelElement::Battlefields, false); break;
    }
}

void DuelSession::resetDuel()
{
    ResetBoard(board_);
    ++games_;
    ownOutcome_.reset();
    peerOutcome_.reset();
    over_ = false;
    push(effect::ResetCells{DuelSide::Own, true});
    ownOpen_ = true;
    push(effect::ResetCells{DuelSide::Enemy, false});
    enemyOpen_ = false;
    if (role_ == DuelRole::Host)
        allowClientRestart_ = allowBox_;
    enable(DuelElement::SendPositions, false);
    setText(DuelText::FieldsLeft, MarkCountText(0));
    setText(DuelText::VictimsLeft, std::string("5"));
    setText(DuelText::DragonsLeft, std::string("5"));
    // A new game never leaves the bomb armed over a board without marks.
    enable(DuelElement::Bomb, false);
}

void DuelSession::SetNames(std::string nick, std::string secondName)
{
    nick_ = std::move(nick);
    secondName_ = std::move(secondName);
}

DuelEffects DuelSession::Start()
{
    resetDuel();
    enable(DuelElement::Active, !IsBlankName(nick_) && !IsBlankName(secondName_));
    return take();
}

DuelEffects DuelSession::NameChanged(DuelField field, std::string text)
{
    std::string& changed = field == DuelField::Nick ? nick_ : secondName_;
    const std::string& other = field == DuelField::Nick ? secondName_ : nick_;
    // The gate: starting or connecting, or the chat line once the server listens or the client is connected.
    const DuelElement gate = link_ == Link::Open ? DuelElement::ChatLine : DuelElement::Active;
    if (IsBlankName(text)) {
        changed.clear();
        enable(gate, false);
        push(effect::ClearField{field});
    } else {
        changed = std::move(text);
        if (!IsBlankName(other))
            enable(gate, true);
    }
    return take();
}

DuelEffects DuelSession::Serve(bool on)
{
    if (role_ != DuelRole::Host)
        return {};
    box_ = on;
    // Stopping says goodbye to the clients first.
    if (!on && link_ == Link::Open)
        operate(effect::Send{std::string(DisconnectMessage)}, {Step::ServerGoodbyeSent, false});
    else
        operate(effect::Listen{on}, {Step::Listened, on});
    return take();
}

void DuelSession::listened(bool on)
{
    link_ = on ? Link::Open : Link::Closed;
    if (!on)
        listed_.clear();  // the clients accepted so far are off the send list
    log(NoticeLine(on ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Server active") : VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Server closed")));
    enable(DuelElement::StartItem, !on);
    enable(DuelElement::StopItem, on);
    enable(DuelElement::SessionName, !on);
    enable(DuelElement::AllowRestart, !on);
}

DuelEffects DuelSession::Join(bool on)
{
    if (role_ != DuelRole::Client)
        return {};
    box_ = on;
    clientBox(on, AfterBox::Nothing);
    return take();
}

void DuelSession::clientBox(bool on, AfterBox then)
{
    // The address typed becomes that of the next attempt; then the goodbye, when leaving a
    // connection, and the attempt or the closing.
    operate(effect::SetHost{}, {Step::AddressSet, on, then});
}

void DuelSession::clientTrap(AfterBox then)
{
    const bool on = box_;
    const bool open = link_ == Link::Open;
    if (on == open) {
        log(closedNoticeLine(on ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Connected to server!") : VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Disconnected from server!")));
        enable(DuelElement::StartItem, !on);
        enable(DuelElement::StopItem, on);
        boxDone(then);
        return;
    }
    log(closedNoticeLine(on ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not connect to server!")
                            : VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not disconnect from server!")));
    // The box follows the connection, and its handler runs once more for that state.
    box_ = open;
    push(effect::Check{box_});
    clientBox(box_, then);
}

DuelEffects DuelSession::AllowRestarts(bool checked)
{
    allowBox_ = checked;
    allowClientRestart_ = checked;
    return take();
}

DuelEffects DuelSession::Place(int cell, bool dragon)
{
    if (cell < FirstOwnCell || cell >= FirstOwnCell + CellCount || !ownOpen_)
        return {};
    push(effect::Cell{cell, PlaceOnOwnCell(board_, cell, dragon)});
    setText(DuelText::VictimsLeft, Decimal(board_.VictimsLeft));
    setText(DuelText::DragonsLeft, Decimal(board_.DragonsLeft));
    enable(DuelElement::SendPositions, ReadyToSend(board_));
    return take();
}

DuelEffects DuelSession::SendPositions()
{
    if (!ReadyToSend(board_) || !ownOpen_)
        return {};
    log(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Sending positions..."));
    operate(effect::Send{PositionsOf(board_)}, {Step::PositionsSent});
    return take();
}

DuelEffects DuelSession::Mark(int cell)
{
    if (cell < 1 || cell > CellCount || !enemyOpen_)
        return {};
    MarkChange change = ToggleMark(board_, cell);
    push(effect::Cell{cell, change.picture});
    setText(DuelText::FieldsLeft, std::move(change.fieldsLeft));
    enable(DuelElement::Bomb, change.bombEnabled);
    return take();
}

DuelEffects DuelSession::Bomb()
{
    push(effect::EnableCells{DuelSide::Enemy, false});
    enemyOpen_ = false;
    const BombReport report = vexmoor::Bomb(board_);
    for (const auto& [cell, picture] : report.reveal)
        push(effect::Cell{cell, picture});
    setText(DuelText::BombedVictims, {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Bombed Victims: %1"), {Decimal(report.victims)}});
    setText(DuelText::BombedDragons, {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Bombed Dragons: %1"), {Decimal(report.dragons)}});
    setText(DuelText::EnemyFieldResult, OutcomeLabel(report.outcome));
    ownOutcome_ = report.outcome;
    outcomeKnown();
    log(OutcomeLogLine(report.outcome, ShownName(board_.PeerNick)));
    operate(effect::Send{OutcomeMessage(report.outcome)}, {Step::ResultSent});
    return take();
}

DuelEffects DuelSession::PlayAgain()
{
    operate(effect::Send{std::string(RestartMessage)}, {Step::RestartSent});
    return take();
}

void DuelSession::startNewGame()
{
    resetDuel();
    enable(DuelElement::PlayAgain, false);
    setText(DuelText::OwnFieldResult, ResultPlaceholder);
    setText(DuelText::EnemyFieldResult, ResultPlaceholder);
    log(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "[game] New game started!"));
}

void DuelSession::outcomeKnown()
{
    if (over_ || !ownOutcome_ || !peerOutcome_)
        return;
    over_ = true;
    ++duelsOver_;
    lastDuel_ = {*ownOutcome_, *peerOutcome_};
}

DuelEffects DuelSession::Say(std::string_view text)
{
    if (!chatOpen_)
        return {};
    std::string line = ChatMessage(nick_, text);
    chat(line);
    operate(effect::Send{std::move(line)}, {Step::ChatSent});
    return take();
}

DuelEffects DuelSession::ClientConnected(std::uint64_t client, std::string_view address)
{
    // The handshake goes to every client on the send list: each now holds what it grants.
    listed_.insert(client);
    for (const std::uint64_t listed : listed_)
        granted_[listed] = allowClientRestart_;
    enable(DuelElement::ChatLine, true);
    enable(DuelElement::Battlefields, true);
    if (!address.empty())
        log(NoticeLine({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Connection from %1"), {std::string(address)}}));
    log(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Client connected! Sending & getting informations..."));
    operate(effect::Send{HostHandshakeMessage(nick_, allowClientRestart_, secondName_)}, {Step::Told});
    return take();
}

DuelEffects DuelSession::ClientRead(std::string_view bytes, std::uint64_t client)
{
    if (std::optional<PeerMessage> message = ParsePeerMessage(bytes, role_))
        return ClientRead(std::move(*message), client);
    return {};
}

DuelEffects DuelSession::ClientRead(PeerMessage message, std::uint64_t client)
{
    if (std::holds_alternative<peer::Leave>(message))
        saidGoodbye_.insert(client);
    else if (const auto* nick = std::get_if<peer::Nick>(&message))
        nicks_[client] = ShownName(nick->nick);
    else if (std::holds_alternative<peer::Restart>(message) && !MayRestart(client)) {
        // A host that denied the privilege does not obey it; an honest client without it never asks.
        const auto nick = nicks_.find(client);
        log(NoticeLine(nick != nicks_.end()
                           ? Text(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Refused \"[res]\" from \"%1\": no restart-privilege"),
                                  {nick->second})
                           : Text(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Refused \"[res]\" from an unnamed client: no restart-privilege"))));
        return take();
    }
    return Received(std::move(message));
}

bool DuelSession::MayRestart(std::uint64_t client) const
{
    const auto grant = granted_.find(client);
    return grant != granted_.end() && grant->second;
}

DuelEffects DuelSession::ClientDisconnected(std::uint64_t client, int connectionsLeft)
{
    listed_.erase(client);
    granted_.erase(client);
    const auto nick = nicks_.find(client);
    // Each client's departure is told under its own name; one that never said a name, without one.
    const Text gone = nick != nicks_.end() ? Text(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Client %1 disconnected"), {nick->second})
                                           : Text(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Unnamed client disconnected"));
    if (nick != nicks_.end())
        nicks_.erase(nick);
    // A client that said goodbye has been reported already.
    if (connectionsLeft == 0 && peerGreeted_)
        peerLeft_ = true;
    if (saidGoodbye_.erase(client) > 0)
        return {};
    log(NoticeLine(gone));
    if (connectionsLeft == 0)
        enable(DuelElement::ChatLine, false);
    return take();
}

DuelEffects DuelSession::ConnectionRefused(std::string_view address, Refusal why)
{
    log(RefusalLogLine(address, why));
    return take();
}

DuelEffects DuelSession::ConnectionOpened()
{
    link_ = Link::Open;
    enable(DuelElement::ChatLine, true);
    enable(DuelElement::Battlefields, true);
    log(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Connected to server! Sending & getting informations..."));
    operate(effect::Send{ClientNickMessage(nick_)}, {Step::Told});
    return take();
}

DuelEffects DuelSession::Disconnected()
{
    const bool wasConnected = link_ == Link::Open;
    link_ = Link::Closed;
    if (peerGreeted_)
        peerLeft_ = true;
    log(NoticeLine(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Disconnected from server!")));
    enable(DuelElement::ChatLine, false);
    // A connection that ended leaves the box clear: checking it again is the next attempt.
    if (wasConnected && box_) {
        box_ = false;
        push(effect::Check{false});
    }
    return take();
}

DuelEffects DuelSession::ConnectFailed()
{
    link_ = Link::Closed;
    clientTrap(AfterBox::Nothing);
    return take();
}

DuelEffects DuelSession::NetworkError(std::string_view text, bool linkUp)
{
    if (!linkUp)
        link_ = Link::Closed;
    if (role_ == DuelRole::Host && !linkUp)
        listed_.clear();  // a server that stopped on an error has dropped its send list too
    errorBox(std::string(text));  // the transport's own words
    return take();
}

DuelEffects DuelSession::Received(std::string_view bytes)
{
    if (std::optional<PeerMessage> message = ParsePeerMessage(bytes, role_))
        return Received(std::move(*message));
    return {};
}

DuelEffects DuelSession::Received(PeerMessage message)
{
    handle(std::move(message));
    return take();
}

void DuelSession::handle(PeerMessage message)
{
    std::visit(Overloaded{
                   [this](peer::Nick& nick) {
                       greeted();
                       board_.PeerNick = std::move(nick.nick);
                       const Text line = ConnectedWithLine(ShownName(board_.PeerNick));
                       log(line);
                       chat(line);
                   },
                   [this](Handshake& handshake) {
                       greeted();
                       // Every tag is acted on and the last one decides; of their lines only the newest
                       // MaxLogLines could still be seen, and the caption needs setting only once.
                       const std::vector<bool>& privileges = handshake.privileges;
                       const std::size_t shown = std::min(privileges.size(), MaxLogLines);
                       for (std::size_t i = privileges.size() - shown; i < privileges.size(); ++i)
                           log(NoticeLine(privileges[i] ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Restart-privilege granted")
                                                        : VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Restart-privilege denied")));
                       if (!privileges.empty()) {
                           restartPrivilege_ = privileges.back();
                           setText(DuelText::PlayAgainCaption, restartPrivilege_ ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Play again") : VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "[ denied ]"));
                       }
                       board_.PeerNick = std::move(handshake.peerNick);
                       const Text line = ConnectedWithLine(ShownName(board_.PeerNick));
                       log(line);
                       chat(line);
                       if (handshake.sessionName)
                           log(NoticeLine(ShownName(*handshake.sessionName)));  // a name, shown as names are
                       else
                           log(NoticeLine(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not receive server-informations!")));
                   },
                   [this](const peer::Positions& positions) {
                       board_.EnemyVictimCells = positions.cells.victims;
                       board_.EnemyDragonCells = positions.cells.dragons;
                       push(effect::EnableCells{DuelSide::Enemy, true});
                       enemyOpen_ = true;
                       log(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Positions received! Bombfield enabled!"));
                   },
                   [this](const peer::RefusedPositions& refused) {
                       log(RefusedPositionsLine(refused.head, refused.reason));
                   },
                   [this](const peer::Restart&) { startNewGame(); },
                   [this](const peer::Leave&) { leaveReceived(); },
                   [this](const peer::Result& result) {
                       // The other side's bombing is due once this side's positions have gone to
                       // it, and it ends once a game: any other result is not taken.
                       if (ownOpen_ || peerOutcome_)
                           return;
                       setText(DuelText::OwnFieldResult, OutcomeLabel(result.outcome));
                       peerOutcome_ = result.outcome;
                       outcomeKnown();
                       log(ReceivedOutcomeLogLine(result.outcome, ShownName(board_.PeerNick)));
                   },
                   [this](const peer::Chat& line) { chat(ClipForDisplay(line.line)); },  // the peer's own words
               },
               message);
}

void DuelSession::greeted()
{
    peerGreeted_ = true;
    peerLeft_ = false;
}

void DuelSession::leaveReceived()
{
    peerLeft_ = true;
    if (role_ == DuelRole::Host) {
        const Text line = NoticeLine(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Client disconnected!"));
        log(line);
        chat(line);
        enable(DuelElement::ChatLine, false);
        enable(DuelElement::Battlefields, false);
        return;
    }
    const Text line = NoticeLine(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Server closed!"));
    log(line);
    chat(line);
    enable(DuelElement::ChatLine, false);
    if (!box_) {
        boxDone(AfterBox::ClosePages);
        return;
    }
    // Clearing the box answers "[dis] Disconnect" and disconnects before the pages close.
    box_ = false;
    push(effect::Check{false});
    clientBox(false, AfterBox::ClosePages);
}

DuelSession::CloseAnswer DuelSession::CloseRequested() const
{
    if (link_ != Link::Open)
        return {true, {}};
    return {false, {effect::InfoBox{role_ == DuelRole::Host ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Can not close while server is active!")
                                                             : VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Can not close while client is active!")}}};
}

} // namespace vexmoor
