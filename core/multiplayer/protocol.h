#pragma once
// The duel's wire protocol: building every message, recognising a received one, and the
// texts a window shows for it. All texts are Windows-1252 bytes; no peer input is trusted.
#include "core/text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vexmoor {

// What a received message is, decided by its first five characters.
enum class MessageTag { Empty, Nic, Pos, Res, Dis, Lost700, Won701, Draw702, Chat };

// Exact, case-sensitive comparison of the first five characters with the seven tags, in the
// order "[nic]", "[pos]", "[res]", "[dis]", "[700]", "[701]", "[702]"; none of them is a chat line.
MessageTag TagOf(std::string_view message);

// "[nic] <nick>", the client's greeting.
std::string ClientNickMessage(std::string_view nick);
// "[nic] <nick> [aer] <session>" or "... [ser] ...", the session name trimmed.
std::string HostHandshakeMessage(std::string_view nick, bool allowRestart, std::string_view sessionName);
inline constexpr std::string_view RestartMessage = "[res]";
// The TCP port every duel uses, host and client alike.
inline constexpr std::uint16_t DuelPort = 9999;
inline constexpr std::string_view DisconnectMessage = "[dis] Disconnect";
// "<nick>> <text>"; the text may be empty.
std::string ChatMessage(std::string_view nick, std::string_view text);

// Why a host turned a caller away at once: every place is taken, or the caller's address holds as
// many connections as one address may.
enum class Refusal : std::uint8_t { TooManyConnections, TooManyFromAddress };
// What the caller is told before its connection closes: a chat line signed with the host's nickname.
std::string RefusalMessage(std::string_view hostNick, Refusal why);
// The host's log line: "[» Connection from <address> refused: ..."
Text RefusalLogLine(std::string_view address, Refusal why);

// The host reads the client's nickname: everything after the first six characters.
std::string ClientNickOf(std::string_view message);

// The host handshake as the client reads it: every "[aer]" / "[ser]" from the seventh character on
// is acted on in order (true = granted), the last one cuts the nickname and starts the session name.
struct Handshake {
    std::vector<bool> privileges;
    std::string peerNick;                    // empty when no tag was found
    std::optional<std::string> sessionName;  // none when no tag was found
};
Handshake ParseHandshake(std::string_view message);

// Cells of the other player's battlefield as this player bombs them, 1 to 25.
struct EnemyPositions {
    std::array<int, 5> victims{};
    std::array<int, 5> dragons{};
};

// "[pos] " and ten two-digit fields: own cells 26 to 50, Victims then Dragons, each ascending.
// victimCells and dragonCells are own cell numbers (26 to 50).
std::string PositionsMessage(const std::vector<int>& victimCells, const std::vector<int>& dragonCells);

// Reads a received "[pos]" whole before anything is stored: exactly ten fields of two decimal
// digits, every cell 26 to 50 and none twice. The cells come back as 1 to 25.
struct PositionsParse {
    std::optional<EnemyPositions> positions;
    std::string error;  // why a refused message was refused
};
PositionsParse ParsePositions(std::string_view message);

// The result rule, from the bomber's side: more Victims than Dragons bombed wins.
enum class DuelOutcome { Won, Lost, Draw };
DuelOutcome OutcomeOf(int victims, int dragons);
Text OutcomeLabel(DuelOutcome outcome);                                        // "[ You won ]"
Text OutcomeLogLine(DuelOutcome outcome, std::string_view peerNick);           // "[game] You won against <nick>!"
std::string OutcomeMessage(DuelOutcome outcome);                               // what the bombed side is told

// The log line of the bombed side: "[game] <nick> won!" when it lost, "... lost!" when it won,
// "... bombed a draw!".
Text ReceivedOutcomeLogLine(DuelOutcome receiverOutcome, std::string_view peerNick);


// A log line about the connection: "[» " and the text.
Text NoticeLine(Text text);
// "[» Connected with \"<nick>\"!"
Text ConnectedWithLine(std::string_view peerNick);
// The log line of a refused "[pos]", naming the message by its first RefusedHeadLength characters.
inline constexpr std::size_t RefusedHeadLength = 60;
Text RefusedPositionsLine(std::string_view message, std::string_view reason);

// A peer may send a megabyte in one read: lines longer than this are shown cut, with a marker.
inline constexpr std::size_t MaxShownLineLength = 1000;
std::string ClipForDisplay(std::string_view line);

// Which end of a duel a window or program plays: the host's "[nic]" is a handshake, the client's
// a bare nickname.
enum class DuelRole : std::uint8_t { Host, Client };

// What the other side sent, read whole once it has arrived.
namespace peer {
struct Nick {  // "[nic]" at the host: the client's nickname
    std::string nick;
};
// "[nic]" at the client is the host's handshake (vexmoor::Handshake).
struct Positions {
    EnemyPositions cells;
};
struct RefusedPositions {  // a "[pos]" that was not ten distinct cells 26 to 50
    std::string reason;
    std::string head;      // the message's first characters, enough to name it in the log
};
struct Restart {};
struct Leave {};
struct Result {  // "[700]", "[701]", "[702]": how the bombing of the receiver's own field ended for it
    DuelOutcome outcome;
};
struct Chat {  // anything without a tag, shown as it came
    std::string line;
};
} // namespace peer

using PeerMessage = std::variant<peer::Nick, Handshake, peer::Positions, peer::RefusedPositions, peer::Restart,
                                 peer::Leave, peer::Result, peer::Chat>;

// The message in one arrival of bytes; nothing for an empty arrival. Time linear in its length.
std::optional<PeerMessage> ParsePeerMessage(std::string_view bytes, DuelRole receiver);

} // namespace vexmoor
