#pragma once
#include "core/text.h"
// One end of a duel without window or socket: the board, the connection as this end knows it, and
// the rules that turn a received message, a transport event or a player's action into an ordered
// list of effects (log and chat lines, texts, enabled flags, boxes, operations on the transport)
// for a window or a headless player to carry out.
#include "core/multiplayer/duelboard.h"
#include "core/multiplayer/protocol.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vexmoor {

// What both result labels show before a bombing.
inline constexpr char ResultPlaceholder[] = VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "[ result ]");

// Visits an effect with one lambda per kind.
template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// What the session opens and shuts, by the part each plays in a duel window.
enum class DuelElement : std::uint8_t {
    ChatLine,       // the line a chat message is typed into
    Battlefields,   // the two battlefield pages
    SendPositions,  // sends the own battlefield
    Bomb,           // bombs the marked cells
    PlayAgain,      // starts the next game
    Active,         // "Server active" at the host, the connection box at the client
    SessionName,    // host only
    AllowRestart,   // host only: the client may start the next game
    StartItem,      // "Start server" / "Connect to server"
    StopItem,       // "Close server" / "Disconnect from server"
};

// The texts the session sets: the counters and results of the battlefields, and the caption of
// "Play again".
enum class DuelText : std::uint8_t {
    VictimsLeft,       // Victims still to place
    DragonsLeft,       // Dragons still to place
    BombedVictims,     // "Bombed Victims: n"
    BombedDragons,     // "Bombed Dragons: n"
    FieldsLeft,        // "n fields left" to mark
    OwnFieldResult,    // how the other side's bombing of this battlefield ended
    EnemyFieldResult,  // how this player's bombing ended
    PlayAgainCaption,
};

// The edit fields: the nickname, the second name (the session name at the host, the server's
// address at the client), and the chat line.
enum class DuelField : std::uint8_t { Nick, SecondName, ChatLine };

enum class DuelSide : std::uint8_t { Own, Enemy };  // cells 26..50, cells 1..25

// Every text is Windows-1252 bytes, to be shown as plain text.
namespace effect {
struct Log { Text text; };
struct ReplaceLastLog { Text text; };
struct Chat { Text text; };
struct SetText { DuelText element; Text text; };
struct Enable { DuelElement element; bool enabled; };
struct Check { bool checked; };  // the Active box; the session has already acted on the change
struct ClearField { DuelField field; };
struct Cell { int cell; Picture picture; };           // 1..25 enemy, 26..50 own
struct ResetCells { DuelSide side; bool enabled; };  // the plain picture on every cell of a side
struct EnableCells { DuelSide side; bool enabled; };
struct ErrorBox { Text text; };    // shown once the handler has finished, without waiting
struct InfoBox { Text text; };     // an information box

// Operations on the transport. Each one ends its list of effects: the owner carries it out and
// hands the outcome to OperationDone, which goes on from there.
struct Send { std::string bytes; };     // to the host, or to every client of the host
struct Listen { bool on; };             // host: start or stop listening
struct SetHost {};                      // client: the address typed becomes that of the next attempt
struct Connect { bool on; };            // client: start an attempt, or close
} // namespace effect

using DuelEffect = std::variant<effect::Log, effect::ReplaceLastLog, effect::Chat, effect::SetText, effect::Enable,
                                effect::Check, effect::ClearField, effect::Cell, effect::ResetCells,
                                effect::EnableCells, effect::ErrorBox, effect::InfoBox, effect::Send,
                                effect::Listen, effect::SetHost, effect::Connect>;
using DuelEffects = std::vector<DuelEffect>;

bool IsTransportOperation(const DuelEffect& effect);

// The log keeps its newest lines within this bound, whatever a peer sends.
inline constexpr std::size_t MaxLogLines = 1000;

class DuelSession {
public:
    explicit DuelSession(DuelRole role);
    // Operations under way hold on to the session: it stays where it was made.
    DuelSession(const DuelSession&) = delete;
    DuelSession& operator=(const DuelSession&) = delete;

    DuelRole Role() const { return role_; }
    const DuelBoard& Board() const { return board_; }
    // The link as this end knows it: the host serves (Open) or not; the client's attempt is under
    // way (Opening) or its connection is open.
    enum class Link : std::uint8_t { Closed, Opening, Open };
    Link LinkState() const { return link_; }
    bool Listening() const { return role_ == DuelRole::Host && link_ == Link::Open; }
    bool Connected() const { return role_ == DuelRole::Client && link_ == Link::Open; }
    bool ServerBoxChecked() const { return box_; }
    bool AllowClientRestart() const { return allowClientRestart_; }  // host
    bool RestartPrivilege() const { return restartPrivilege_; }      // client
    bool ChatOpen() const { return chatOpen_; }
    bool OwnCellsOpen() const { return ownOpen_; }
    bool EnemyCellsOpen() const { return enemyOpen_; }

    // The duel as it stands, for a player without a window.
    bool PeerGreeted() const { return peerGreeted_; }  // the other side's "[nic]" has arrived
    // The other side said "[dis]", or its connection ended after its greeting.
    bool PeerLeft() const { return peerLeft_; }
    int GamesStarted() const { return games_; }  // grows with every fresh board
    // The game under way: how this side's bombing ended, and how the other side's did, once known.
    std::optional<DuelOutcome> OwnOutcome() const { return ownOutcome_; }
    std::optional<DuelOutcome> PeerOutcome() const { return peerOutcome_; }
    // Duels over so far (both bombings known), and how the last of them ended.
    struct Result {
        DuelOutcome own = DuelOutcome::Draw;
        DuelOutcome peer = DuelOutcome::Draw;
    };
    int DuelsOver() const { return duelsOver_; }
    Result LastDuel() const { return lastDuel_; }

    // The names as they stand before the window is built or the program starts (Windows-1252);
    // nothing is shown for them.
    void SetNames(std::string nick, std::string secondName);
    const std::string& Nick() const { return nick_; }
    const std::string& SecondName() const { return secondName_; }
    // Both names filled: the box that starts the server or the connection may be checked.
    bool MayStart() const { return mayStart_; }

    // The window's contents are built: a fresh board; the box is open when both names are filled.
    DuelEffects Start();
    // The player changed the nickname or the second name: the names rule. A blank name (see
    // IsBlankName) shuts the gate and its field is cleared.
    DuelEffects NameChanged(DuelField field, std::string text);
    // Host: serve (start listening) or stop serving, which says goodbye to the clients first.
    DuelEffects Serve(bool on);
    // Client: join the host at the address typed, or leave, saying goodbye first.
    DuelEffects Join(bool on);
    // Host: whether the client may start the next game.
    DuelEffects AllowRestarts(bool allowed);

    // Places a Victim, or a Dragon, on an own cell (26..50), or takes it away again.
    DuelEffects Place(int cell, bool dragon);
    DuelEffects SendPositions();
    DuelEffects Mark(int cell);  // an enemy cell, 1..25, marked for bombing or no longer
    DuelEffects Bomb();
    DuelEffects PlayAgain();
    DuelEffects Say(std::string_view text);  // a chat line, signed with the nickname

    // Host transport events. A client is told apart by any number the transport gives it.
    // Greeted with the nickname and session name; the log says where it came from when the
    // address is given.
    DuelEffects ClientConnected(std::uint64_t client, std::string_view address = {});
    // A message from a client, read once by whoever received it; the bytes are read here.
    DuelEffects ClientRead(PeerMessage message, std::uint64_t client);
    DuelEffects ClientRead(std::string_view bytes, std::uint64_t client);
    DuelEffects ClientDisconnected(std::uint64_t client, int connectionsLeft);
    // A connection closed at once because too many were open; the address is the caller's.
    DuelEffects ConnectionRefused(std::string_view address, Refusal why);
    // Host: the last handshake this client was sent granted the restart privilege, so its "[res]"
    // starts a new game; any other client's "[res]" is refused.
    bool MayRestart(std::uint64_t client) const;
    // Client transport events.
    DuelEffects ConnectionOpened();  // the nickname goes to the host
    DuelEffects Disconnected();
    DuelEffects ConnectFailed();  // the attempt itself failed after it had started
    // A transport error reported by an event; linkUp tells whether the server still listens or
    // the client is still connected.
    DuelEffects NetworkError(std::string_view text, bool linkUp);
    // A message from the other side (at the host: from no client in particular), read once by
    // whoever received it; the bytes are one message, read here.
    DuelEffects Received(PeerMessage message);
    DuelEffects Received(std::string_view bytes);

    // The outcome of the operation that ended the last list: empty, or the transport's error text.
    DuelEffects OperationDone(std::string_view error);

    // Closing is refused while the server listens or the client is connected.
    struct CloseAnswer {
        bool allowed;
        DuelEffects effects;
    };
    CloseAnswer CloseRequested() const;

private:
    // What comes once the transport operation that ended a list has been carried out.
    enum class Step : std::uint8_t {
        Told,               // a greeting or handshake went out
        PositionsSent,
        ResultSent,
        RestartSent,
        ChatSent,
        ServerGoodbyeSent,  // host: then it stops listening
        Listened,           // host: the server started or stopped (on)
        AddressSet,         // client: the address typed is that of the next attempt
        ClientGoodbyeSent,  // client: then it closes
        Connected,          // client: the attempt started, or the connection closed (on)
    };
    // What the client's box leaves to do once its handler is through.
    enum class AfterBox : std::uint8_t { Nothing, ClosePages };
    struct Pending {
        Step step;
        bool on = false;
        AfterBox then = AfterBox::Nothing;
    };

    DuelEffects Take();
    void Push(DuelEffect effect);
    void AddLog(Text text);
    void AddChat(Text text);
    void ShowText(DuelText element, Text text);
    void SetEnabled(DuelElement element, bool enabled);
    void ShowErrorBox(Text text);
    // Asks for a transport operation; succeeded or failed goes on with its outcome.
    void Operate(DuelEffect operation, Pending next);
    void Succeeded(Pending done);
    void Failed(Pending done, const std::string& error);

    void ResetDuel();
    void StartNewGame();
    void Handle(PeerMessage message);
    void Listened(bool on);
    void ClientBox(bool on, AfterBox then);
    void ClientTrap(AfterBox then);
    void BoxDone(AfterBox then);
    void LeaveReceived();
    void OutcomeKnown();
    void Greeted();

    const DuelRole role_;
    DuelBoard board_;
    std::string nick_;
    std::string secondName_;
    bool mayStart_ = false;      // the Active box is enabled
    Link link_ = Link::Closed;
    bool box_ = false;           // the Active box is checked
    bool allowBox_ = false;      // host: the AllowRestart box is checked
    bool allowClientRestart_ = false;
    bool restartPrivilege_ = false;
    bool chatOpen_ = false;      // the chat line is enabled
    bool ownOpen_ = true;        // own cells react
    bool enemyOpen_ = false;     // enemy cells react
    bool peerGreeted_ = false;
    bool peerLeft_ = false;
    int games_ = 0;
    std::optional<DuelOutcome> ownOutcome_;
    std::optional<DuelOutcome> peerOutcome_;
    bool over_ = false;          // the game under way is counted in duelsOver_
    int duelsOver_ = 0;
    Result lastDuel_;
    std::set<std::uint64_t> saidGoodbye_;  // host: clients whose "[dis]" has arrived
    // Host: the clients on the send list (accepted while listening), each one's privilege as its
    // last handshake told it, and the nickname of each that has said one, as it may be shown.
    std::set<std::uint64_t> listed_;
    std::map<std::uint64_t, bool> granted_;
    std::map<std::uint64_t, std::string> nicks_;
    std::vector<Pending> pending_;         // operations under way, innermost last
    DuelEffects out_;
};

} // namespace vexmoor
