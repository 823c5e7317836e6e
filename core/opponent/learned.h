#pragma once
// What the Hard level has learned of each player it duelled, by nickname, and the file in the
// player's data folder that keeps it between runs ("learned.txt").
//
// The file is plain ASCII text, one line per item, words split by one blank, numbers in C locale
// (counts and records as decimals such as 0.25 or -1.5, at most four places):
//
//   vexmoor learned 1                      first line: the format and its version
//   player <nick>                          starts a player: the nickname's bytes as they travel
//                                          (Windows-1252, 1 to MaxLearnedNickLength), with "%",
//                                          control characters, blanks and bytes from 0x7F on
//                                          written as %XX (upper-case hex)
//   seen <n>                               when it was last duelled: a count that grows with
//                                          every duel learned in this file (the oldest goes first)
//   duels <n>                              duels learned of this player
//   weight <x>                             the duels learned, each fading per later duel
//   victims <25 numbers>                   per cell 1..25 of the player's battlefield: the duels
//   dragons <25 numbers>                   (faded like weight) in which a Victim / Dragon was there
//   bombs <25 numbers>                     per cell: how often the player's bombing ended well for
//                                          him with the opponent's Victim there, less with its
//                                          Dragon there (faded): where he tends to bomb
//   last <10 cells>                        the player's Victims, then Dragons, last duel (0: none)
//   before <10 cells>                      the same for the duel before
//   experts <8 numbers>                    how well each way of foreseeing his hiding has done
//                                          (Victims minus Dragons its aim would have bombed, faded):
//                                          counting per cell, counting by ring, repeating last
//                                          duel, mirroring it sideways, upside down, turning it,
//                                          repeating the duel before, gathering near last duel's
//   rule <x>                               the same for the aim Hard had before each duel
//   hiding <x>                             how the opponent's own hiding away from his bombs did
//   end                                    closes the player
//
// Every line of a player is there, once, in this order. A file that breaks any of this is damaged
// as a whole: it is kept aside and learning starts afresh. At most MaxLearnedPlayers players are
// kept; learning of one more drops the one seen longest ago.
#include "core/opponent/level.h"
#include "core/persistence/prompts.h"
#include "core/persistence/storage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexmoor {

inline constexpr int LearnedExpertCount = 8;
inline constexpr std::size_t MaxLearnedPlayers = 64;
inline constexpr std::size_t MaxLearnedNickLength = 255;  // bytes
// Far above a file of MaxLearnedPlayers players (about 1.5 KiB each).
inline constexpr std::size_t LearnedFileLimit = 1024 * 1024;

// One player as the Hard level knows him. Cells are indexed 0..24 (cell 1..25 of his battlefield).
struct PlayerHabits {
    std::string nick;  // Windows-1252 bytes
    std::uint64_t seen = 0;
    int duels = 0;
    double weight = 0;
    std::array<double, 25> victims{};
    std::array<double, 25> dragons{};
    std::array<double, 25> bombs{};
    std::array<int, 10> last{};    // cells 1..25, 0 while unknown
    std::array<int, 10> before{};
    std::array<double, LearnedExpertCount> experts{};
    double rule = 0;
    double hiding = 0;

    friend bool operator==(const PlayerHabits&, const PlayerHabits&) = default;
};

// Every player learned, and the count that orders them by when they were last seen.
struct LearnedMemory {
    std::vector<PlayerHabits> players;
    std::uint64_t serial = 0;

    // The player of this nickname, or none.
    const PlayerHabits* Find(const std::string& nick) const;
    // The player of this nickname, made when new; seen now. The oldest player goes when the
    // memory is full.
    PlayerHabits& Touch(const std::string& nick);

    friend bool operator==(const LearnedMemory&, const LearnedMemory&) = default;
};

// The file's text, and the memory it holds (none when it is damaged).
std::string FormatLearned(const LearnedMemory& memory);
std::optional<LearnedMemory> ParseLearned(const std::string& text);

// The file in a data folder (with or without its trailing "/").
std::string LearnedPath(const std::string& folder);

// Reads the file at path. Missing: an empty memory, nothing said. Damaged, unreadable or not a
// file: kept aside with the usual message through prompts, and an empty memory.
LearnedMemory LoadLearned(Storage& storage, const std::string& path, const Prompts& prompts);
// Replaces the file at path in one step; false when it could not be written.
bool SaveLearned(Storage& storage, const std::string& path, const LearnedMemory& memory);
// "Forget what the computer learned": deletes the file in the data folder. True when it is gone
// (or was never there).
bool ForgetLearned(Storage& storage, const std::string& folder);

} // namespace vexmoor
