#pragma once
// What the computer opponent is told on its command line.
#include "core/multiplayer/protocol.h"
#include "core/opponent/level.h"
#include "core/text.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>

namespace vexmoor {

struct OpponentOptions {
    DuelRole role = DuelRole::Client;
    QString address;                         // client: the host to join
    std::optional<int> descriptor;           // client: the connection handed over by the game
    quint16 port = DuelPort;                    // the duel's port; a host given 0 takes a free one
    std::string nick = "Computer";           // Windows-1252, as it travels
    std::string sessionName = DefaultSessionName;  // host
    static constexpr const char* DefaultSessionName = VEXMOOR_TRANSLATE_NOOP("vexmoor::Opponent", "Duel against the computer");
    bool allowRestart = true;                // host: "[aer]", or "[ser]" with --deny-restart
    int games = 0;                           // duels to play before leaving; 0 plays on
    std::optional<std::uint64_t> seed;       // none: a new one for every run
    // Older games take one arrival of bytes as one message: two sent too close together could
    // arrive as one there. Between two of its messages the opponent waits this long.
    int gap = 250;                           // milliseconds
    int restartDelay = 3000;                 // host: from the end of a duel to "Play again"
    OpponentLevel level = OpponentLevel::Normal;
    // Hard: the file where it keeps what it learns of each player; empty: learned for this run only.
    QString learnedPath;
    // A translation of the game (.qm): its chat lines and its default session name in that
    // language, where Windows-1252 can carry them. Empty: English. What it prints stays English.
    QString translation;
};

struct OpponentCommand {
    std::optional<OpponentOptions> options;  // none: stop with error (or the help) and this exit code
    QString text;                            // the help or what was wrong
    int exitCode = 0;
};

// Reads the arguments (the program name first, as QCoreApplication::arguments gives them).
OpponentCommand ParseOpponentArguments(const QStringList& arguments);

} // namespace vexmoor
