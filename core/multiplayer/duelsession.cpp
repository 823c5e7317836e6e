/*
 * Turns the player's actions, the transport's reports and the peer's messages into lists of
 * effects for the caller to carry out. Handlers collect effects in out_ and hand them over with
 * Take. Transport work goes through Operate, which also notes the step to continue with; the
 * caller answers with OperationDone, and Succeeded or Failed chooses what follows, often another
 * operation. link_, box_ and the flags for the two fields decide what is accepted. A game runs
 * from ResetDuel through placing, sending, marking and bombing until both outcomes are known.
 */
#include "core/multiplayer/duelsession.h"
#include "core/text.h"

#include "core/settings/settings.h"

#include <algorithm>
#include <utility>

namespace vexmoor {

namespace {

// A log line about the connection that closes with " «]": "[» Connected to server! «]".
Text ClosedNoticeLine(Text text)
{
    return {"%1 %2]", {NoticeLine(std::move(text)), std::string("\xAB")}};  // "«" in Windows-1252
}

} // namespace

bool IsTransportOperation(const DuelEffect& effect)
{
    // These four are the effects given to Operate, so each owes the session one OperationDone
    // call; the others need no answer.
    return std::holds_alternative<effect::Send>(effect) || std::holds_alternative<effect::Listen>(effect) ||
           std::holds_alternative<effect::SetHost>(effect) || std::holds_alternative<effect::Connect>(effect);
}

DuelSession::DuelSession(DuelRole role)
    : role_(role)
{
}

DuelEffects DuelSession::Take()
{
    // out_ is left empty, so no effect is handed over twice.
    return std::exchange(out_, {});
}

void DuelSession::Push(DuelEffect effect)
{
    out_.push_back(std::move(effect));
}

void DuelSession::AddLog(Text text)
{
    Push(effect::Log{std::move(text)});
}

void DuelSession::AddChat(Text text)
{
    Push(effect::Chat{std::move(text)});
}

void DuelSession::ShowText(DuelText element, Text text)
{
    Push(effect::SetText{element, std::move(text)});
}

void DuelSession::SetEnabled(DuelElement element, bool enabled)
{
    // chatOpen_ follows the chat line's state, because Say refuses text by this flag.
    if (element == DuelElement::ChatLine)
        chatOpen_ = enabled;
    if (element == DuelElement::Active)
        mayStart_ = enabled;
    Push(effect::Enable{element, enabled});
}

void DuelSession::ShowErrorBox(Text text)
{
    Push(effect::ErrorBox{std::move(text)});
}

void DuelSession::Operate(DuelEffect operation, Pending next)
{
    // Effect and step are added together. An operation pushed without its step would make
    // OperationDone continue with the step of another one.
    Push(std::move(operation));
    pending_.push_back(next);
}

DuelEffects DuelSession::OperationDone(std::string_view error)
{
    // An answer with no operation outstanding changes nothing.
    if (pending_.empty())
        return {};
    // The latest operation is answered first, so one begun while another is outstanding has to
    // finish before it. The step is taken off before it is acted on, because Succeeded and Failed
    // may add the next one.
    const Pending next = pending_.back();
    pending_.pop_back();
    if (error.empty())
        Succeeded(next);
    else
        Failed(next, std::string(error));
    return Take();
}

// Continues a chain after an operation that worked. Changes that depend on a message having gone
// out, such as closing the own field or starting the new game, are made here and not where the
// send was requested.
void DuelSession::Succeeded(Pending done)
{
    switch (done.step) {
    case Step::Told:
        break;
    case Step::PositionsSent:
        // SendPositions logged the first half of this line just before the send.
        Push(effect::ReplaceLastLog{VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Sending positions... ...OK!")});
        SetEnabled(DuelElement::SendPositions, false);
        Push(effect::EnableCells{DuelSide::Own, false});
        // From here until the next ResetDuel, Place and SendPositions do nothing, and the peer's
        // result can be taken.
        ownOpen_ = false;
        break;
    case Step::ResultSent:
        // The bomb stays armed until the result has gone out, so after a failed send the player
        // can bomb again and resend it; OutcomeKnown still counts the duel once.
        SetEnabled(DuelElement::Bomb, false);
        // The host may always start the next game; the client only with the privilege.
        SetEnabled(DuelElement::PlayAgain, role_ == DuelRole::Host || restartPrivilege_);
        break;
    case Step::RestartSent:
        StartNewGame();
        break;
    case Step::ChatSent:
        // The typed text is cleared only now, so it stays in the line when the send fails.
        Push(effect::ClearField{DuelField::ChatLine});
        break;
    case Step::ServerGoodbyeSent:
        // The goodbye needs the connections that this Listen ends, hence the order.
        Operate(effect::Listen{false}, {Step::Listened, false});
        break;
    case Step::Listened:
        Listened(done.on);
        break;
    case Step::AddressSet:
        // Leaving an open connection takes three operations: the address, the goodbye and
        // Connect{false}. Without an open link there is nobody to say goodbye to, so Connect
        // follows at once. done.then is carried along to the end of the chain.
        if (!done.on && link_ == Link::Open)
            Operate(effect::Send{std::string(DisconnectMessage)}, {Step::ClientGoodbyeSent, done.on, done.then});
        else
            Operate(effect::Connect{done.on}, {Step::Connected, done.on, done.then});
        break;
    case Step::ClientGoodbyeSent:
        Operate(effect::Connect{done.on}, {Step::Connected, done.on, done.then});
        break;
    case Step::Connected:
        // A successful Connect only means the attempt has begun; ConnectionOpened sets the link to
        // Open. A link that is already Open by now must not be set back.
        if (done.on && link_ == Link::Closed)
            link_ = Link::Opening;  // the attempt is under way
        BoxDone(done.then);
        break;
    }
}

// Ends a chain whose operation failed, or sends it through ClientTrap. The steps of the client's
// box must still reach BoxDone, or the work left in done.then would be lost.
void DuelSession::Failed(Pending done, const std::string& error)
{
    switch (done.step) {
    case Step::AddressSet:
        // a refused address is shown and ends the handler
        ShowErrorBox(error);
        BoxDone(done.then);
        break;
    case Step::ClientGoodbyeSent:
    case Step::Connected:
        // the rest of the client's box runs in a trap that shows no error
        ClientTrap(done.then);
        break;
    // What these steps would have changed stays as it was: after a failed PositionsSent the own
    // field is still open and the positions can be sent again.
    case Step::Told:
    case Step::PositionsSent:
    case Step::ResultSent:
    case Step::RestartSent:
    case Step::ChatSent:
    case Step::ServerGoodbyeSent:
    case Step::Listened:
        ShowErrorBox(error);  // the transport's own words
        break;
    }
}

// Does the work left until the client's box handler has ended. LeaveReceived asks for ClosePages
// this way, so that the battlefields close after the disconnecting chain and not in the middle of
// it.
void DuelSession::BoxDone(AfterBox then)
{
    switch (then) {
    case AfterBox::Nothing: break;
    case AfterBox::ClosePages: SetEnabled(DuelElement::Battlefields, false); break;
    }
}

// Prepares the board, the flags and the window for a game, for Start as well as StartNewGame. The
// link and the names are not touched, so a new game goes on over the same connection.
void DuelSession::ResetDuel()
{
    ResetBoard(board_);
    ++games_;
    ownOutcome_.reset();
    peerOutcome_.reset();
    over_ = false;
    Push(effect::ResetCells{DuelSide::Own, true});
    // ownOpen_ and enemyOpen_ have to change together with the cell effects, because Place and
    // Mark go by the flags while the player sees the cells. The enemy field stays closed until
    // positions arrive.
    ownOpen_ = true;
    Push(effect::ResetCells{DuelSide::Enemy, false});
    enemyOpen_ = false;
    if (role_ == DuelRole::Host)
        allowClientRestart_ = allowBox_;
    SetEnabled(DuelElement::SendPositions, false);
    ShowText(DuelText::FieldsLeft, MarkCountText(0));
    ShowText(DuelText::VictimsLeft, std::string("5"));
    ShowText(DuelText::DragonsLeft, std::string("5"));
    // A new game never leaves the bomb armed over a board without marks.
    SetEnabled(DuelElement::Bomb, false);
}

void DuelSession::SetNames(std::string nick, std::string secondName)
{
    nick_ = std::move(nick);
    secondName_ = std::move(secondName);
}

DuelEffects DuelSession::Start()
{
    ResetDuel();
    SetEnabled(DuelElement::Active, !IsBlankName(nick_) && !IsBlankName(secondName_));
    return Take();
}

DuelEffects DuelSession::NameChanged(DuelField field, std::string text)
{
    // Only the name picked by field changes; the other is read because the gate needs both names
    // filled.
    std::string& changed = field == DuelField::Nick ? nick_ : secondName_;
    const std::string& other = field == DuelField::Nick ? secondName_ : nick_;
    // The gate: starting or connecting, or the chat line once the server listens or the client is connected.
    const DuelElement gate = link_ == Link::Open ? DuelElement::ChatLine : DuelElement::Active;
    if (IsBlankName(text)) {
        changed.clear();
        SetEnabled(gate, false);
        Push(effect::ClearField{field});
    } else {
        changed = std::move(text);
        // With the other name still blank no effect is pushed, and the gate stays as it was.
        if (!IsBlankName(other))
            SetEnabled(gate, true);
    }
    return Take();
}

// Starting runs Listen{true} and then Listened; stopping an open server runs the goodbye,
// Listen{false} and then Listened. The request alone does not change link_; that waits until the
// Listen has worked.
DuelEffects DuelSession::Serve(bool on)
{
    if (role_ != DuelRole::Host)
        return {};
    box_ = on;
    // Stopping says goodbye to the clients first.
    if (!on && link_ == Link::Open)
        Operate(effect::Send{std::string(DisconnectMessage)}, {Step::ServerGoodbyeSent, false});
    else
        Operate(effect::Listen{on}, {Step::Listened, on});
    return Take();
}

void DuelSession::Listened(bool on)
{
    // For a host, Open means listening, with or without clients; CloseRequested and the gate in
    // NameChanged go by that.
    link_ = on ? Link::Open : Link::Closed;
    if (!on)
        listed_.clear();  // the clients accepted so far are off the send list
    AddLog(NoticeLine(on ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Server active") : VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Server closed")));
    // Locking the session name and the restart box while listening keeps later handshakes in line
    // with earlier ones.
    SetEnabled(DuelElement::StartItem, !on);
    SetEnabled(DuelElement::StopItem, on);
    SetEnabled(DuelElement::SessionName, !on);
    SetEnabled(DuelElement::AllowRestart, !on);
}

DuelEffects DuelSession::Join(bool on)
{
    if (role_ != DuelRole::Client)
        return {};
    // box_ holds the player's wish at once, while link_ waits for the transport; ClientTrap
    // compares the two to see whether the wish was met.
    box_ = on;
    ClientBox(on, AfterBox::Nothing);
    return Take();
}

void DuelSession::ClientBox(bool on, AfterBox then)
{
    // The address typed becomes that of the next attempt; then the goodbye, when leaving a
    // connection, and the attempt or the closing.
    Operate(effect::SetHost{}, {Step::AddressSet, on, then});
}

// Settles a failed step by comparing the box with the link. After a failed attempt the box is set
// but the link is not open: the failure is logged, the box cleared and ClientBox(false) run.
// Should that fail too with the link unchanged, box and link agree, so the first branch ends the
// chain instead of starting another round.
void DuelSession::ClientTrap(AfterBox then)
{
    const bool on = box_;
    // Opening counts as not open, so an attempt that breaks off is told as a failed connection.
    const bool open = link_ == Link::Open;
    if (on == open) {
        AddLog(ClosedNoticeLine(on ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Connected to server!") : VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Disconnected from server!")));
        SetEnabled(DuelElement::StartItem, !on);
        SetEnabled(DuelElement::StopItem, on);
        BoxDone(then);
        return;
    }
    AddLog(ClosedNoticeLine(on ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not connect to server!")
                            : VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not disconnect from server!")));
    // The box follows the connection, and its handler runs once more for that state.
    box_ = open;
    Push(effect::Check{box_});
    ClientBox(box_, then);
}

DuelEffects DuelSession::AllowRestarts(bool checked)
{
    allowBox_ = checked;
    allowClientRestart_ = checked;
    return Take();
}

DuelEffects DuelSession::Place(int cell, bool dragon)
{
    // Only cells 26 to 50 are taken, and only until the positions have been sent.
    if (cell < FirstOwnCell || cell >= FirstOwnCell + CellCount || !ownOpen_)
        return {};
    Push(effect::Cell{cell, PlaceOnOwnCell(board_, cell, dragon)});
    ShowText(DuelText::VictimsLeft, Decimal(board_.VictimsLeft));
    ShowText(DuelText::DragonsLeft, Decimal(board_.DragonsLeft));
    // Tested after each click, so taking a piece back disables sending again.
    SetEnabled(DuelElement::SendPositions, ReadyToSend(board_));
    return Take();
}

DuelEffects DuelSession::SendPositions()
{
    // Positions go out once a game: a successful send closes the own field, and only ResetDuel
    // opens it again.
    if (!ReadyToSend(board_) || !ownOpen_)
        return {};
    AddLog(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Sending positions..."));
    Operate(effect::Send{PositionsOf(board_)}, {Step::PositionsSent});
    return Take();
}

DuelEffects DuelSession::Mark(int cell)
{
    // enemyOpen_ is true only between the arrival of positions and the bombing or a new game, so
    // marks cannot be set outside that time.
    if (cell < 1 || cell > CellCount || !enemyOpen_)
        return {};
    MarkChange change = ToggleMark(board_, cell);
    Push(effect::Cell{cell, change.picture});
    ShowText(DuelText::FieldsLeft, std::move(change.fieldsLeft));
    SetEnabled(DuelElement::Bomb, change.bombEnabled);
    return Take();
}

DuelEffects DuelSession::Bomb()
{
    // Closing the field first keeps the marks from changing once they have been scored.
    Push(effect::EnableCells{DuelSide::Enemy, false});
    enemyOpen_ = false;
    // The qualified name reaches the board's function; a plain Bomb would mean this method.
    const BombReport report = vexmoor::Bomb(board_);
    for (const auto& [cell, picture] : report.reveal)
        Push(effect::Cell{cell, picture});
    ShowText(DuelText::BombedVictims, {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Bombed Victims: %1"), {Decimal(report.victims)}});
    ShowText(DuelText::BombedDragons, {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Bombed Dragons: %1"), {Decimal(report.dragons)}});
    ShowText(DuelText::EnemyFieldResult, OutcomeLabel(report.outcome));
    // Stored before the send, so this side's outcome stands even when telling the peer fails.
    ownOutcome_ = report.outcome;
    OutcomeKnown();
    AddLog(OutcomeLogLine(report.outcome, ShownName(board_.PeerNick)));
    Operate(effect::Send{OutcomeMessage(report.outcome)}, {Step::ResultSent});
    return Take();
}

DuelEffects DuelSession::PlayAgain()
{
    // The new game waits for RestartSent: if the send fails, this side does not reset while the
    // peer plays on.
    Operate(effect::Send{std::string(RestartMessage)}, {Step::RestartSent});
    return Take();
}

void DuelSession::StartNewGame()
{
    // Reached after a restart was sent and when one is received. A received one is not sent back,
    // so two windows do not keep restarting each other.
    ResetDuel();
    SetEnabled(DuelElement::PlayAgain, false);
    ShowText(DuelText::OwnFieldResult, ResultPlaceholder);
    ShowText(DuelText::EnemyFieldResult, ResultPlaceholder);
    AddLog(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "[game] New game started!"));
}

void DuelSession::OutcomeKnown()
{
    // The two bombings may end in either order, so both places that learn an outcome call this,
    // and the later one completes the duel. over_ then blocks further counting until ResetDuel;
    // FinishedDuels relies on one count per duel.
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
    // The own chat shows the line before the send is answered; on a failure the error box follows.
    AddChat(line);
    Operate(effect::Send{std::move(line)}, {Step::ChatSent});
    return Take();
}

DuelEffects DuelSession::ClientConnected(std::uint64_t client, std::string_view address)
{
    // The handshake goes to every client on the send list: each now holds what it grants.
    listed_.insert(client);
    // granted_ keeps what each client was told, and MayRestart goes by that instead of the current
    // box.
    for (const std::uint64_t listed : listed_)
        granted_[listed] = allowClientRestart_;
    SetEnabled(DuelElement::ChatLine, true);
    SetEnabled(DuelElement::Battlefields, true);
    if (!address.empty())
        AddLog(NoticeLine({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Connection from %1"), {std::string(address)}}));
    AddLog(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Client connected! Sending & getting informations..."));
    Operate(effect::Send{HostHandshakeMessage(nick_, allowClientRestart_, secondName_)}, {Step::Told});
    return Take();
}

DuelEffects DuelSession::ClientRead(std::string_view bytes, std::uint64_t client)
{
    if (std::optional<PeerMessage> message = ParsePeerMessage(bytes, role_))
        return ClientRead(std::move(*message), client);
    return {};
}

// Filters a client's message before Received, which does not learn the sender and so could not
// check a privilege or keep a name. A refused restart ends here with a log line; everything else
// goes on to Handle.
DuelEffects DuelSession::ClientRead(PeerMessage message, std::uint64_t client)
{
    if (std::holds_alternative<peer::Leave>(message))
        saidGoodbye_.insert(client);
    else if (const auto* nick = std::get_if<peer::Nick>(&message))
        nicks_[client] = ShownName(nick->nick);
    else if (std::holds_alternative<peer::Restart>(message) && !MayRestart(client)) {
        // A host that denied the privilege does not obey it; an honest client without it never asks.
        const auto nick = nicks_.find(client);
        AddLog(NoticeLine(nick != nicks_.end()
                           ? Text(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Refused \"[res]\" from \"%1\": no restart-privilege"),
                                  {nick->second})
                           : Text(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Refused \"[res]\" from an unnamed client: no restart-privilege"))));
        return Take();
    }
    return Received(std::move(message));
}

bool DuelSession::MayRestart(std::uint64_t client) const
{
    // A client without an entry has been sent no grant, so it counts as having no privilege.
    const auto grant = granted_.find(client);
    return grant != granted_.end() && grant->second;
}

DuelEffects DuelSession::ClientDisconnected(std::uint64_t client, int connectionsLeft)
{
    // What is kept under this id is removed in the course of this method, so a later client with
    // the same id starts without a name, a privilege or a goodbye.
    listed_.erase(client);
    granted_.erase(client);
    const auto nick = nicks_.find(client);
    // Each client's departure is told under its own name; one that never said a name, without one.
    const Text gone = nick != nicks_.end() ? Text(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Client %1 disconnected"), {nick->second})
                                           : Text(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Unnamed client disconnected"));
    // This must follow the composing of gone, which reads the entry through the same iterator.
    if (nick != nicks_.end())
        nicks_.erase(nick);
    // A client that said goodbye has been reported already.
    if (connectionsLeft == 0 && peerGreeted_)
        peerLeft_ = true;
    // The erase both tests for the goodbye and forgets it; LeaveReceived has closed the chat line
    // by then.
    if (saidGoodbye_.erase(client) > 0)
        return {};
    AddLog(NoticeLine(gone));
    // The remaining clients can still chat, so the line closes only with the last one.
    if (connectionsLeft == 0)
        SetEnabled(DuelElement::ChatLine, false);
    return Take();
}

DuelEffects DuelSession::ConnectionRefused(std::string_view address, Refusal why)
{
    AddLog(RefusalLogLine(address, why));
    return Take();
}

DuelEffects DuelSession::ConnectionOpened()
{
    // From now on NameChanged gates the chat line instead of the start.
    link_ = Link::Open;
    SetEnabled(DuelElement::ChatLine, true);
    SetEnabled(DuelElement::Battlefields, true);
    AddLog(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Connected to server! Sending & getting informations..."));
    Operate(effect::Send{ClientNickMessage(nick_)}, {Step::Told});
    return Take();
}

DuelEffects DuelSession::Disconnected()
{
    // Read before link_ is overwritten, because only the end of an established connection clears
    // the box here. When the player left by the box, box_ is already false and no Check is needed.
    const bool wasConnected = link_ == Link::Open;
    link_ = Link::Closed;
    if (peerGreeted_)
        peerLeft_ = true;
    AddLog(NoticeLine(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Disconnected from server!")));
    SetEnabled(DuelElement::ChatLine, false);
    // A connection that ended leaves the box clear: checking it again is the next attempt.
    if (wasConnected && box_) {
        box_ = false;
        Push(effect::Check{false});
    }
    return Take();
}

DuelEffects DuelSession::ConnectFailed()
{
    // ClientTrap judges by link_, so this has to come first; a box that is still set is then
    // cleared and the failure logged.
    link_ = Link::Closed;
    ClientTrap(AfterBox::Nothing);
    return Take();
}

DuelEffects DuelSession::NetworkError(std::string_view text, bool linkUp)
{
    // With the link still up, only the error text is shown. Otherwise link_ has to drop, or
    // CloseRequested would go on refusing to close the window.
    if (!linkUp)
        link_ = Link::Closed;
    if (role_ == DuelRole::Host && !linkUp)
        listed_.clear();  // a server that stopped on an error has dropped its send list too
    ShowErrorBox(std::string(text));  // the transport's own words
    return Take();
}

DuelEffects DuelSession::Received(std::string_view bytes)
{
    // Bytes that yield no message are dropped without a log line.
    if (std::optional<PeerMessage> message = ParsePeerMessage(bytes, role_))
        return Received(std::move(*message));
    return {};
}

DuelEffects DuelSession::Received(PeerMessage message)
{
    Handle(std::move(message));
    return Take();
}

void DuelSession::Handle(PeerMessage message)
{
    // The message is held by value, so handlers that take a non-const reference can move its
    // strings out.
    std::visit(Overloaded{
                   [this](peer::Nick& nick) {
                       Greeted();
                       board_.PeerNick = std::move(nick.nick);
                       const Text line = ConnectedWithLine(ShownName(board_.PeerNick));
                       AddLog(line);
                       AddChat(line);
                   },
                   [this](Handshake& handshake) {
                       Greeted();
                       // Every tag is acted on and the last one decides; of their lines only the newest
                       // MaxLogLines could still be seen, and the caption needs setting only once.
                       const std::vector<bool>& privileges = handshake.privileges;
                       const std::size_t shown = std::min(privileges.size(), MaxLogLines);
                       // The start index cannot fall below zero, as shown is at most the number of
                       // tags.
                       for (std::size_t i = privileges.size() - shown; i < privileges.size(); ++i)
                           AddLog(NoticeLine(privileges[i] ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Restart-privilege granted")
                                                        : VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Restart-privilege denied")));
                       // Without a tag, the privilege and the caption stay as they were;
                       // restartPrivilege_ later decides in Succeeded whether the client may play
                       // again.
                       if (!privileges.empty()) {
                           restartPrivilege_ = privileges.back();
                           ShowText(DuelText::PlayAgainCaption, restartPrivilege_ ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Play again") : VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "[ denied ]"));
                       }
                       board_.PeerNick = std::move(handshake.peerNick);
                       const Text line = ConnectedWithLine(ShownName(board_.PeerNick));
                       AddLog(line);
                       AddChat(line);
                       if (handshake.sessionName)
                           AddLog(NoticeLine(ShownName(*handshake.sessionName)));  // a name, shown as names are
                       else
                           AddLog(NoticeLine(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not receive server-informations!")));
                   },
                   [this](const peer::Positions& positions) {
                       // These replace the cells of the previous game, which ResetBoard leaves in
                       // place.
                       board_.EnemyVictimCells = positions.cells.victims;
                       board_.EnemyDragonCells = positions.cells.dragons;
                       Push(effect::EnableCells{DuelSide::Enemy, true});
                       enemyOpen_ = true;
                       AddLog(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Positions received! Bombfield enabled!"));
                   },
                   [this](const peer::RefusedPositions& refused) {
                       AddLog(RefusedPositionsLine(refused.head, refused.reason));
                   },
                   [this](const peer::Restart&) { StartNewGame(); },
                   [this](const peer::Leave&) { LeaveReceived(); },
                   [this](const peer::Result& result) {
                       // The other side's bombing is due once this side's positions have gone to
                       // it, and it ends once a game: any other result is not taken.
                       if (ownOpen_ || peerOutcome_)
                           return;
                       ShowText(DuelText::OwnFieldResult, OutcomeLabel(result.outcome));
                       // It stays set until ResetDuel, which is why a second result in the same
                       // game is turned away above.
                       peerOutcome_ = result.outcome;
                       OutcomeKnown();
                       AddLog(ReceivedOutcomeLogLine(result.outcome, ShownName(board_.PeerNick)));
                   },
                   [this](const peer::Chat& line) { AddChat(ClipForDisplay(line.line)); },  // the peer's own words
               },
               message);
}

void DuelSession::Greeted()
{
    // A greeting also cancels an earlier departure, so a peer that comes back counts as present.
    peerGreeted_ = true;
    peerLeft_ = false;
}

void DuelSession::LeaveReceived()
{
    peerLeft_ = true;
    if (role_ == DuelRole::Host) {
        const Text line = NoticeLine(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Client disconnected!"));
        AddLog(line);
        AddChat(line);
        SetEnabled(DuelElement::ChatLine, false);
        SetEnabled(DuelElement::Battlefields, false);
        return;
    }
    const Text line = NoticeLine(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Server closed!"));
    AddLog(line);
    AddChat(line);
    SetEnabled(DuelElement::ChatLine, false);
    // With the box already clear there is no box to undo, so only the pages remain to be closed.
    if (!box_) {
        BoxDone(AfterBox::ClosePages);
        return;
    }
    // Clearing the box answers "[dis] Disconnect" and disconnects before the pages close.
    box_ = false;
    // The window's box has to follow box_. If the link is still open, the chain below sets the
    // address, sends the goodbye and runs Connect{false}, carrying ClosePages along to BoxDone.
    Push(effect::Check{false});
    ClientBox(false, AfterBox::ClosePages);
}

DuelSession::CloseAnswer DuelSession::CloseRequested() const
{
    // Opening does not count as Open, so the window may close during an attempt to connect.
    if (link_ != Link::Open)
        return {true, {}};
    return {false, {effect::InfoBox{role_ == DuelRole::Host ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Can not close while server is active!")
                                                             : VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Can not close while client is active!")}}};
}

} // namespace vexmoor
