#pragma once
// Reads the duel's messages out of the byte stream of one connection. TCP keeps no message
// boundaries: on a real network two messages may arrive in one read and one message in two. The
// messages have no terminator, so they are told apart by their known forms:
//
// - A message of fixed text ("[res]", "[dis] Disconnect", "[700] You lost", "[701] You won",
//   "[702] Draw") or of fixed length ("[pos] " and twenty digits) ends where its form ends. The
//   start of one is held until the rest has come (for a few seconds at most).
// - Anything else (a greeting, a handshake, a chat line, a malformed message) runs up to the next
//   message of fixed form that follows it, or the next chat line of the other side (which begins
//   with its nickname and "> "), or, when none does, to the end of what has arrived once nothing
//   more has come for a moment (Flush). "[res]" inside such a message only ends it when another
//   message or the end of the stream follows at once, so a chat line that merely mentions "[res]"
//   stays whole.
//
// What cannot be told apart: a handshake and a chat line glued together stay one, as do two chat
// lines of a player who changed his nickname since his greeting; a chat line that contains the
// whole text of a message of fixed form ("... [700] You lost"), or its sender's "<nick>> ", is cut
// there. A peer that sends one message per pause, as every version of the game does, is read
// exactly as before.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexmoor {

class MessageReader {
public:
    // A free message is never held longer than this many bytes: a peer that never pauses cannot
    // make the reader hold an unbounded line.
    static constexpr std::size_t MaxHeld = 64 * 1024;
    // How long nothing more must arrive before what is held is taken as it stands, in milliseconds:
    // on a bad link the pieces of one message can come that far apart. It delays only the last
    // free message of a burst (a chat line or a greeting with nothing after it).
    static constexpr int QuietTime = 1000;
    // How long the rest of a message of fixed form that has begun is waited for, in milliseconds:
    // a lost piece of it comes again after the network's time to retransmit.
    static constexpr int CompletionTime = 3000;

    // Bytes that arrived; the messages completed by them, in order.
    std::vector<std::string> Feed(std::string_view bytes);
    // Part of a message is held, waiting for the rest or for a quiet moment.
    bool Holding() const { return !held_.empty(); }
    // How long to wait, from the last arrival, before what is held is taken as it stands (Flush).
    int Patience() const { return begun_ ? CompletionTime : QuietTime; }
    // The other side's nickname, once it has said it: its chat lines begin with "<nick>> ", so
    // that two chat lines glued together are told apart.
    void SetPeerNick(std::string_view nick);
    // Nothing more has come: what is held are the messages it holds, as they stand.
    std::vector<std::string> Flush();

private:
    void Take(std::vector<std::string>& out, bool final);
    // How the chat lines of the sender of this greeting begin, read from the greeting itself.
    static std::string GreetingSign(std::string_view message);

    std::string held_;
    // The free message at the front has been searched for a message of fixed form up to here.
    std::size_t searched_ = 0;
    // What is held ends in the beginning of a message of fixed form.
    bool begun_ = false;
    std::string sign_;  // "<nick>> ", how the other side's chat lines begin
    std::size_t signSearched_ = 0;
};

} // namespace vexmoor
