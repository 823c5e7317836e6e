#include "core/multiplayer/messagereader.h"

#include <algorithm>
#include <iterator>

namespace vexmoor {

namespace {

// The messages whose whole text is fixed. The receiver reads only their tags, but every version
// of the game sends them exactly so.
constexpr std::string_view FixedTexts[] = {"[res]", "[dis] Disconnect", "[700] You lost", "[701] You won", "[702] Draw"};
constexpr std::string_view RestartText = "[res]";
constexpr std::string_view PositionsHead = "[pos] ";
constexpr std::size_t PositionsLength = 26;  // "[pos] " and twenty digits

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum class Match { None, Partial, Whole };
struct Found {
    Match match = Match::None;
    std::size_t length = 0;
};

// Whether a message of fixed form starts at the front of text: whole, only begun (text ends
// before the form does, and all of it fits), or not at all.
Found FormAt(std::string_view text)
{
    for (const std::string_view fixed : FixedTexts) {
        const std::size_t n = std::min(text.size(), fixed.size());
        if (text.substr(0, n) != fixed.substr(0, n))
            continue;
        return n == fixed.size() ? Found{Match::Whole, n} : Found{Match::Partial, 0};
    }
    const std::size_t head = std::min(text.size(), PositionsHead.size());
    if (text.substr(0, head) != PositionsHead.substr(0, head))
        return {};
    const std::size_t end = std::min(text.size(), PositionsLength);
    for (std::size_t i = PositionsHead.size(); i < end; ++i) {
        if (!IsDigit(text[i]))
            return {};
    }
    if (end < PositionsLength)
        return {Match::Partial, 0};
    // a twenty-first digit makes it a malformed message of its own, read whole and refused
    if (text.size() > PositionsLength && IsDigit(text[PositionsLength]))
        return {};
    return {Match::Whole, PositionsLength};
}

} // namespace

std::vector<std::string> MessageReader::Feed(std::string_view bytes)
{
    std::vector<std::string> out;
    if (bytes.empty())
        return out;
    held_.append(bytes);
    Take(out, false);
    return out;
}

std::string MessageReader::GreetingSign(std::string_view message)
{
    constexpr std::string_view Greeting = "[nic] ";
    if (!message.starts_with(Greeting))
        return {};
    // The host's handshake: its nickname runs up to the first tag of the restart privilege.
    std::size_t tag = std::min(message.find(" [aer] ", Greeting.size()), message.find(" [ser] ", Greeting.size()));
    if (tag != std::string_view::npos)
        return tag > Greeting.size() ? std::string(message.substr(Greeting.size(), tag - Greeting.size())) + "> " : std::string();
    // A client's greeting is the nickname alone: glued to its first chat line it reads
    // "[nic] <nick><nick>> ...", the nickname twice before the first "> ".
    std::size_t looked = 0;
    for (std::size_t at = message.find("> ", Greeting.size()); at != std::string_view::npos && looked < 4;
         at = message.find("> ", at + 1), ++looked) {
        const std::size_t length = at - Greeting.size();
        if (length == 0 || length % 2 != 0)
            continue;
        const std::string_view nick = message.substr(Greeting.size(), length / 2);
        if (message.substr(Greeting.size() + length / 2, length / 2) == nick)
            return std::string(nick) + "> ";
    }
    return {};
}

void MessageReader::SetPeerNick(std::string_view nick)
{
    sign_ = nick.empty() ? std::string() : std::string(nick) + "> ";
}

std::vector<std::string> MessageReader::Flush()
{
    std::vector<std::string> out;
    Take(out, true);
    return out;
}

void MessageReader::Take(std::vector<std::string>& out, bool final)
{
    // Messages are taken from the front by an offset; the rest moves down once at the end, so
    // that many small messages in one arrival cost time linear in its length.
    std::size_t start = 0;
    begun_ = false;
    const auto emit = [&](std::size_t end) {
        out.emplace_back(held_, start, end - start);
        start = end;
        searched_ = 0;
        signSearched_ = 0;
    };
    while (start < held_.size()) {
        const std::string_view rest = std::string_view(held_).substr(start);
        const Found front = FormAt(rest);
        if (front.match == Match::Whole) {
            emit(start + front.length);
            continue;
        }
        if (front.match == Match::Partial && !final) {
            begun_ = true;
            break;  // the rest of it is on its way
        }
        // A free message: it ends where a message of fixed form, or the other side's next chat
        // line, begins.
        std::size_t end = std::string::npos;
        bool undecided = false;
        std::size_t from = std::max<std::size_t>(searched_, 1);
        const auto chatLineAt = [this, rest](std::size_t at) {
            return !sign_.empty() && rest.substr(at, sign_.size()) == sign_;
        };
        for (std::size_t at = rest.find('[', from); at != std::string_view::npos; at = rest.find('[', at + 1)) {
            const Found inner = FormAt(rest.substr(at));
            if (inner.match == Match::Partial) {
                if (final)
                    continue;  // nothing more comes: it is part of this message
                undecided = true;
                begun_ = true;
                from = at;
                break;
            }
            if (inner.match != Match::Whole)
                continue;
            if (rest.substr(at, inner.length) == RestartText) {
                // "[res]" ends the message only when another message, or nothing, follows at once
                const std::size_t next = at + inner.length;
                const std::string_view after = rest.substr(next);
                // nothing yet, or only the start of what may be another message: wait and see
                const bool begins = after.size() < sign_.size() && std::string_view(sign_).starts_with(after);
                if (!final && (after.empty() || begins || (after.size() < 5 && std::string_view("[nic]").starts_with(after)))) {
                    undecided = true;
                    from = at;
                    break;
                }
                if (!after.empty() && FormAt(after).match == Match::None && after.substr(0, 5) != "[nic]" &&
                    !chatLineAt(next))
                    continue;
            }
            end = at;
            break;
        }
        // The other side's next chat line, when it comes before. A greeting names the sender
        // itself: its first chat line may be glued to it before the nickname is known.
        const std::string greeted = sign_.empty() ? GreetingSign(rest) : std::string();
        const std::string_view sign = sign_.empty() ? std::string_view(greeted) : std::string_view(sign_);
        if (!sign.empty()) {
            const std::size_t limit = end == std::string::npos ? (undecided ? from : rest.size()) : end;
            const std::size_t chat = rest.find(sign, std::max<std::size_t>(signSearched_, 1));
            if (chat != std::string_view::npos && chat < limit) {
                end = chat;
                undecided = false;
            }
        }
        if (end != std::string::npos)
            end += start;
        if (end != std::string::npos) {
            emit(end);
            continue;
        }
        if (final || rest.size() >= MaxHeld) {
            emit(held_.size());
            continue;
        }
        // wait for more or for a quiet moment; the search goes on from where it stopped
        searched_ = undecided ? from : rest.size();
        signSearched_ = rest.size() - std::min(rest.size() - 1, sign_.size());
        break;
    }
    held_.erase(0, start);
    if (held_.empty()) {
        searched_ = 0;
        signSearched_ = 0;
        begun_ = false;
    }
}

} // namespace vexmoor
