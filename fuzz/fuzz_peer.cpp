// Whatever the other side of a duel sends, at any moment of a duel: every message parsed and fed
// through the duel's handling between the player's own actions and the transport's events.
#include "fuzz/fuzzcheck.h"
#include "core/multiplayer/duelsession.h"
#include "core/multiplayer/protocol.h"
#include "core/settings/settings.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

using namespace vexmoor;

namespace {

// Reads the input as a script: one byte picks what happens next, the bytes after it say how.
class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // A message: a two-byte length, then as many bytes as there are.
    std::string_view message()
    {
        const std::size_t wanted = std::size_t(byte()) << 8 | byte();
        const std::size_t length = std::min(wanted, size_ - at_);
        const std::string_view bytes(reinterpret_cast<const char*>(data_ + at_), length);
        at_ += length;
        return bytes;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A line that names the other player shows its nickname as the rule for names allows one.
void CheckNamedLine(const std::string& line)
{
    const std::string head = ConnectedWithLine("").English();
    const std::string_view prefix(head.data(), head.size() - 2);  // up to the nickname
    if (!line.starts_with(prefix))
        return;
    const std::string_view nick = std::string_view(line).substr(prefix.size(), line.size() - head.size());
    FUZZ_CHECK(line.ends_with("\"!") && IsStorableName(std::string(nick)));
}

void CheckEffect(const DuelEffect& effect)
{
    // what a window shows stays within the bounds of a line, whatever arrived
    constexpr std::size_t longest = MaxShownLineLength + 200;
    std::visit(Overloaded{
                   [](const effect::Cell& e) { FUZZ_CHECK(e.cell >= 1 && e.cell <= 50); },
                   [](const effect::Log& e) {
                       const std::string line = e.text.English();
                       FUZZ_CHECK(line.size() <= longest);
                       CheckNamedLine(line);
                   },
                   [](const effect::ReplaceLastLog& e) { FUZZ_CHECK(e.text.English().size() <= longest); },
                   [](const effect::Chat& e) { FUZZ_CHECK(e.text.English().size() <= longest); },
                   [](const effect::SetText& e) { FUZZ_CHECK(e.text.English().size() <= longest); },
                   [](const auto&) {},
               },
               effect);
}

// Carries out a list as a window does: each operation that ends it succeeds or fails as the
// script says, and the session goes on from there.
void CarryOut(DuelSession& session, DuelEffects effects, Script& script)
{
    for (int operations = 0;; ++operations) {
        FUZZ_CHECK(operations < 100); // a chain of operations always comes to an end
        for (const DuelEffect& effect : effects)
            CheckEffect(effect);
        if (effects.empty() || !IsTransportOperation(effects.back()))
            return;
        effects = session.OperationDone(script.byte() % 4 == 3 ? "Connection refused" : "");
    }
}

void CheckParse(std::string_view bytes, DuelRole role)
{
    const auto message = ParsePeerMessage(bytes, role);
    FUZZ_CHECK(message.has_value() == !bytes.empty());
    if (const auto* positions = message ? std::get_if<peer::Positions>(&*message) : nullptr) {
        std::set<int> cells;
        for (const int cell : positions->cells.victims)
            cells.insert(cell);
        for (const int cell : positions->cells.dragons)
            cells.insert(cell);
        FUZZ_CHECK(cells.size() == 10 && *cells.begin() >= 1 && *cells.rbegin() <= 25);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Script script(data, size);
    const std::uint8_t setup = script.byte();
    const DuelRole role = setup & 1 ? DuelRole::Client : DuelRole::Host;
    DuelSession session(role);
    session.SetNames(role == DuelRole::Host ? "Host" : "Client", role == DuelRole::Host ? "Session" : "127.0.0.1");
    CarryOut(session, session.Start(), script);
    int clients = 0;  // the transport's numbers of the connections, host
    if (role == DuelRole::Host && (setup & 2))
        CarryOut(session, session.AllowRestarts(true), script);
    if (setup & 4) {
        // most duels begin connected
        CarryOut(session, (role == DuelRole::Host ? session.Serve(true) : session.Join(true)), script);
        if (role == DuelRole::Host)
            CarryOut(session, session.ClientConnected(clients++ % 4), script);
        else
            CarryOut(session, session.ConnectionOpened(), script);
    }

    for (int step = 0; step < 200 && !script.done(); ++step) {
        const std::uint8_t op = script.byte();
        const std::uint8_t arg = script.byte();
        switch (op % 12) {
        case 0: {
            const std::string_view bytes = script.message();
            CheckParse(bytes, role);
            if (role == DuelRole::Host) {
                // a host that never allowed restarts grants the privilege to nobody: it obeys no "[res]"
                const bool denied = TagOf(bytes) == MessageTag::Res && !(setup & 2);
                DuelEffects effects = session.ClientRead(bytes, arg % 4);
                for (const DuelEffect& effect : effects)
                    FUZZ_CHECK(!denied || std::holds_alternative<effect::Log>(effect));
                CarryOut(session, std::move(effects), script);
            } else
                CarryOut(session, session.Received(bytes), script);
            break;
        }
        case 1: CarryOut(session, session.Place(26 + arg % 25, arg & 0x80), script); break;
        case 2: CarryOut(session, session.SendPositions(), script); break;
        case 3: CarryOut(session, session.Mark(1 + arg % 25), script); break;
        case 4: CarryOut(session, session.Bomb(), script); break;
        case 5: CarryOut(session, session.PlayAgain(), script); break;
        case 6: CarryOut(session, session.Say(script.message().substr(0, 100)), script); break;
        case 7:
            if (role == DuelRole::Host)
                CarryOut(session, session.ClientDisconnected(arg % 4, arg >> 4), script);
            else
                CarryOut(session, session.Disconnected(), script);
            break;
        case 8:
            if (role == DuelRole::Host)
                CarryOut(session, session.ClientConnected(clients++ % 4), script);
            else
                CarryOut(session, session.ConnectionOpened(), script);
            break;
        case 9: CarryOut(session, session.NetworkError("Broken pipe", arg & 1), script); break;
        case 10: CarryOut(session, (role == DuelRole::Host ? session.Serve(arg & 1) : session.Join(arg & 1)), script); break;
        case 11:
            if (role == DuelRole::Host)
                CarryOut(session,
                         session.ConnectionRefused("127.0.0.1", arg & 1 ? Refusal::TooManyFromAddress
                                                                        : Refusal::TooManyConnections),
                         script);
            else
                CarryOut(session, session.ConnectFailed(), script);
            break;
        }
        const DuelSession::CloseAnswer close = session.CloseRequested();
        for (const DuelEffect& effect : close.effects)
            CheckEffect(effect);
    }
    return 0;
}
