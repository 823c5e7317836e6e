/*
 * Builds the texts the two sides of a duel send each other and turns received bytes back into
 * typed values, along with the log lines shown for both. Incoming bytes enter at ParsePeerMessage,
 * which has TagOf sort them by their first five bytes and hands "[nic]" and "[pos]" to their own
 * parsers; what bears no tag becomes a chat line. The builders and parsers mirror each other byte
 * for byte, so a change to one side's offsets or blanks must be made in the other. Nothing is
 * remembered between calls: each result depends on the arguments alone.
 */
#include "core/multiplayer/protocol.h"
#include "core/text.h"

#include "core/settings/tinifile.h"

#include <algorithm>

namespace vexmoor {

namespace {

// Paired with Tags by index: TagOf finds a text here and returns the entry at the same place
// there, so a new tag must go into both at the same position. Each text must be five characters,
// the length TagOf cuts.
constexpr std::string_view TagTexts[] = {"[nic]", "[pos]", "[res]", "[dis]", "[700]", "[701]", "[702]"};
constexpr MessageTag Tags[] = {MessageTag::Nic,     MessageTag::Pos,     MessageTag::Res,    MessageTag::Dis,
                               MessageTag::Lost700, MessageTag::Won701, MessageTag::Draw702};

// "»" in Windows-1252.
constexpr std::string_view Guillemet = "\xBB";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// A message shorter than five bytes is compared as it is, so "[res" equals no tag and counts as
// Chat. Bytes after the tag are not looked at: "[res]abc" is still Res.
MessageTag TagOf(std::string_view message)
{
    if (message.empty())
        return MessageTag::Empty;
    const std::string_view head = message.substr(0, 5);
    for (std::size_t i = 0; i < std::size(TagTexts); ++i) {
        if (head == TagTexts[i])
            return Tags[i];
    }
    return MessageTag::Chat;
}

std::string ClientNickMessage(std::string_view nick)
{
    return "[nic] " + std::string(nick);
}

// ParseHandshake drops exactly one character before the tag and one after it, so the single blanks
// around "[aer]" and "[ser]" are part of the format. The nickname goes in unchanged; only the
// session name is trimmed.
std::string HostHandshakeMessage(std::string_view nick, bool allowRestart, std::string_view sessionName)
{
    return "[nic] " + std::string(nick) + (allowRestart ? " [aer] " : " [ser] ") + TrimControl(sessionName);
}

std::string ChatMessage(std::string_view nick, std::string_view text)
{
    return std::string(nick) + "> " + std::string(text);
}

std::string RefusalMessage(std::string_view hostNick, Refusal why)
{
    return ChatMessage(hostNick, why == Refusal::TooManyFromAddress
                                     ? "Sorry, too many connections from your address. Please try again later."
                                     : "Sorry, too many connections. Please try again later.");
}

Text RefusalLogLine(std::string_view address, Refusal why)
{
    return NoticeLine({why == Refusal::TooManyFromAddress
                           ? VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Connection from %1 refused: too many connections from that address")
                           : VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Connection from %1 refused: too many connections"),
                       {std::string(address)}});
}

// Wraps a text as the second argument of the outer line instead of joining strings, so the inner
// text keeps its own template and arguments.
Text NoticeLine(Text text)
{
    return {"[%1 %2", {std::string(Guillemet), std::move(text)}};
}

// substr throws when its start lies beyond the end, hence the length check; a bare "[nic]" or
// "[nic] " gives an empty nickname.
std::string ClientNickOf(std::string_view message)
{
    return message.size() > 6 ? std::string(message.substr(6)) : std::string();
}

// For "[nic] Bob [aer] Duel" the tag is at index 10: the nickname is the 10 - 7 = 3 characters
// from index 6, "Bob", and the session name starts at 10 + 6 = 16, "Duel".
Handshake ParseHandshake(std::string_view message)
{
    // Positions are counted from 1 as the protocol tells them; index = position - 1.
    Handshake result;
    std::size_t tagIndex = 0;
    bool found = false;
    // A tag starts at a '[': the search skips from one to the next rather than looking at every position.
    for (std::size_t index = message.find('[', 6); index != std::string_view::npos && index + 5 <= message.size();
         index = message.find('[', index + 1)) {
        // The loop condition has made sure that five characters are left from index on, so this
        // read stays inside the message.
        const char kind = message[index + 1];
        if ((kind == 's' || kind == 'a') && message.substr(index + 2, 3) == "er]") {
            result.privileges.push_back(kind == 'a');
            tagIndex = index;
            found = true;
        }
    }
    // sessionName stays unset here, whereas a tag with nothing after it sets it to an empty
    // string; a caller can tell the two apart.
    if (!found)
        return result;
    // The nickname runs from position 7 to the tag position - 2: the blank before the tag is dropped.
    if (tagIndex > 7)
        result.peerNick = std::string(message.substr(6, tagIndex - 7));
    // Five characters of tag and one blank. A message that ends with the tag puts this past the
    // end, which the next line checks before cutting.
    const std::size_t sessionIndex = tagIndex + 6;
    result.sessionName = sessionIndex < message.size() ? std::string(message.substr(sessionIndex)) : std::string();
    return result;
}

// The numbers are written as given, without a check of range or count. ParsePositions accepts the
// result only with five cells in each list, which makes the 20 digits it asks for.
std::string PositionsMessage(const std::vector<int>& victimCells, const std::vector<int>& dragonCells)
{
    std::string text = "[pos] ";
    // Takes the vector by value, so sorting leaves the caller's list in its order. Cell 37 is
    // written as '3' and then '7'.
    const auto append = [&text](std::vector<int> cells) {
        std::sort(cells.begin(), cells.end());
        for (const int cell : cells) {
            text.push_back(static_cast<char>('0' + (cell / 10) % 10));
            text.push_back(static_cast<char>('0' + cell % 10));
        }
    };
    append(victimCells);
    append(dragonCells);
    return text;
}

// Checks run from the length to each field in turn, and the first failure ends the parse with an
// error and no positions. Fields are numbered from 1 in the error text.
PositionsParse ParsePositions(std::string_view message)
{
    PositionsParse result;
    const std::string_view payload = message.size() > 6 ? message.substr(6) : std::string_view();
    if (payload.size() != 20) {
        result.error = "expected 20 digits, got " + std::to_string(payload.size()) + " characters";
        return result;
    }
    EnemyPositions positions;
    // Indexed by the cells 1 to 25, so it has 26 entries and entry 0 stays unused. Victims and
    // dragons share it: a cell may not appear in both.
    std::array<bool, 26> seen{};
    for (int field = 0; field < 10; ++field) {
        const char high = payload[static_cast<std::size_t>(2 * field)];
        const char low = payload[static_cast<std::size_t>(2 * field + 1)];
        const std::string fieldName = "field " + std::to_string(field + 1);
        if (!IsDigit(high) || !IsDigit(low)) {
            result.error = fieldName + " is not a number";
            return result;
        }
        const int own = (high - '0') * 10 + (low - '0');
        if (own < 26 || own > 50) {
            result.error = fieldName + " is outside 26 to 50";
            return result;
        }
        // Own cells 26 to 50 become 1 to 25: "37" is read as 3 * 10 + 7 = 37 and stored as 12. The
        // range check above keeps the index into seen valid.
        const int cell = own - 25;
        if (seen[static_cast<std::size_t>(cell)]) {
            result.error = fieldName + " repeats a cell";
            return result;
        }
        // Field indexes 0 to 4 fill victims and 5 to 9 fill dragons, so index 7 lands in
        // dragons[2].
        seen[static_cast<std::size_t>(cell)] = true;
        (field < 5 ? positions.victims[static_cast<std::size_t>(field)]
                   : positions.dragons[static_cast<std::size_t>(field - 5)]) = cell;
    }
    result.positions = positions;
    return result;
}

DuelOutcome OutcomeOf(int victims, int dragons)
{
    if (victims > dragons)
        return DuelOutcome::Won;
    if (victims < dragons)
        return DuelOutcome::Lost;
    return DuelOutcome::Draw;
}

Text OutcomeLabel(DuelOutcome outcome)
{
    switch (outcome) {
    case DuelOutcome::Won: return VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "[ You won ]");
    case DuelOutcome::Lost: return VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "[ You lost ]");
    case DuelOutcome::Draw: break;
    }
    return VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "[ Draw ]");
}

Text OutcomeLogLine(DuelOutcome outcome, std::string_view peerNick)
{
    const std::string nick(peerNick);
    switch (outcome) {
    case DuelOutcome::Won: return {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "[game] You won against %1!"), {nick}};
    case DuelOutcome::Lost: return {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "[game] You lost against %1!"), {nick}};
    case DuelOutcome::Draw: break;
    }
    return {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "[game] Draw against %1!"), {nick}};
}

// The text speaks to the receiver, so the sender's outcome is turned round: Won sends "[700] You
// lost", which the other side reads as Lost700 and logs through ReceivedOutcomeLogLine as the
// sender's win.
std::string OutcomeMessage(DuelOutcome outcome)
{
    switch (outcome) {
    case DuelOutcome::Won: return "[700] You lost";
    case DuelOutcome::Lost: return "[701] You won";
    case DuelOutcome::Draw: break;
    }
    return "[702] Draw";
}

Text ReceivedOutcomeLogLine(DuelOutcome receiverOutcome, std::string_view peerNick)
{
    const std::string nick(peerNick);
    switch (receiverOutcome) {
    case DuelOutcome::Lost: return {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "[game] %1 won!"), {nick}};
    case DuelOutcome::Won: return {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "[game] %1 lost!"), {nick}};
    case DuelOutcome::Draw: break;
    }
    return {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "[game] %1 bombed a draw!"), {nick}};
}

namespace {
// Gives a value for the three result tags only; ParsePeerMessage dereferences it without a check
// because it calls it under just those cases.
std::optional<DuelOutcome> ReceiverOutcomeOf(MessageTag tag)
{
    switch (tag) {
    case MessageTag::Lost700: return DuelOutcome::Lost;
    case MessageTag::Won701: return DuelOutcome::Won;
    case MessageTag::Draw702: return DuelOutcome::Draw;
    default: return std::nullopt;
    }
}
} // namespace


Text ConnectedWithLine(std::string_view peerNick)
{
    return NoticeLine({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Connected with \"%1\"!"), {std::string(peerNick)}});
}

// A message of 60 bytes is shown whole; one of 61 is cut to 60 and gets "...". That is why
// ParsePeerMessage keeps 61 bytes of a refused message.
Text RefusedPositionsLine(std::string_view message, std::string_view reason)
{
    // the reason is the parser's own diagnosis and stays as it is
    std::string head(message.substr(0, std::min(message.size(), RefusedHeadLength)));
    if (message.size() > RefusedHeadLength)
        head += "...";
    return NoticeLine({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Refused positions (%1): \"%2\""), {std::string(reason), std::move(head)}});
}

std::optional<PeerMessage> ParsePeerMessage(std::string_view bytes, DuelRole receiver)
{
    const MessageTag tag = TagOf(bytes);
    switch (tag) {
    case MessageTag::Empty:
        return std::nullopt;
    case MessageTag::Nic:
        // The same tag has two layouts, so the receiver's role picks the parser; with the wrong
        // role a handshake's tag and session name would end up in the nickname.
        if (receiver == DuelRole::Host)
            return peer::Nick{ClientNickOf(bytes)};
        return ParseHandshake(bytes);
    case MessageTag::Pos: {
        PositionsParse parsed = ParsePositions(bytes);
        if (parsed.positions)
            return peer::Positions{*parsed.positions};
        // one character more than the log line names tells it that the message goes on
        return peer::RefusedPositions{std::move(parsed.error), std::string(bytes.substr(0, RefusedHeadLength + 1))};
    }
    case MessageTag::Res:
        return peer::Restart{};
    case MessageTag::Dis:
        return peer::Leave{};
    case MessageTag::Lost700:
    case MessageTag::Won701:
    case MessageTag::Draw702:
        return peer::Result{*ReceiverOutcomeOf(tag)};
    case MessageTag::Chat:
        break;
    }
    return peer::Chat{std::string(bytes)};
}

// The limit counts the bytes kept, not the marker: a line of 1001 bytes comes back as 1000 plus
// the six of " [...]", 1006 in all.
std::string ClipForDisplay(std::string_view line)
{
    if (line.size() <= MaxShownLineLength)
        return std::string(line);
    return std::string(line.substr(0, MaxShownLineLength)) + " [...]";
}

} // namespace vexmoor
