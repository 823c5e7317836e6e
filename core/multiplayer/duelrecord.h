#pragma once
// The record of duels: how every duel against each opponent ended, in both directions, per
// computer level and per player's nickname, kept in a small file of the player's data folder.
//
// The file "duels.txt" is text, one opponent per line, the most recent opponent first:
//   Vexmoor duel record 1
//   computer<TAB>hard<TAB>won<TAB>drawn<TAB>lost<TAB>won<TAB>drawn<TAB>lost
//   player<TAB><nickname><TAB>won<TAB>drawn<TAB>lost<TAB>won<TAB>drawn<TAB>lost
// The first three counts are this player's bombings of the opponent's field, the last three the
// opponent's bombings of this player's field, as this player saw them end (a "won" there is a
// bombing the opponent lost). Counts are decimal, 0 to 2147483647; a nickname is the name as a
// duel window shows it (Windows-1252, at most 31 characters, no control character). At most
// MaxRecordedOpponents lines follow the first; the oldest opponent is dropped for a new one.
#include "core/multiplayer/duelsession.h"
#include "core/opponent/level.h"
#include "core/persistence/prompts.h"
#include "core/persistence/storage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexmoor {

inline constexpr const char* DuelRecordFileName = "duels.txt";
inline constexpr std::size_t MaxRecordedOpponents = 100;
// A full record has about 6 KiB; anything beyond this is not one.
inline constexpr std::size_t DuelRecordLimit = 256 * 1024;

// Whom a duel was against: the computer at a level, or a player by nickname.
struct DuelOpponent {
    std::optional<OpponentLevel> computer;
    std::string nick;  // a player's, as shown (Windows-1252); empty for the computer

    static DuelOpponent Computer(OpponentLevel level) { return {level, {}}; }
    // The nickname as the duel window shows it (see ShownName).
    static DuelOpponent Player(std::string_view nick);

    friend bool operator==(const DuelOpponent&, const DuelOpponent&) = default;
};

// How the bombings of one direction ended, for this player.
struct OutcomeCounts {
    std::int32_t won = 0;
    std::int32_t drawn = 0;
    std::int32_t lost = 0;

    void Add(DuelOutcome outcome);  // saturates at the largest count
    friend bool operator==(const OutcomeCounts&, const OutcomeCounts&) = default;
};

struct DuelRecordEntry {
    DuelOpponent opponent;
    OutcomeCounts yourBombings;   // this player's bombings of the opponent's field
    OutcomeCounts theirBombings;  // the opponent's bombings of this player's field

    // The running tally, both directions together: bombings this player won, the opponent won,
    // and draws.
    std::int64_t YourWins() const { return std::int64_t(yourBombings.won) + theirBombings.won; }
    std::int64_t TheirWins() const { return std::int64_t(yourBombings.lost) + theirBombings.lost; }
    std::int64_t Draws() const { return std::int64_t(yourBombings.drawn) + theirBombings.drawn; }

    friend bool operator==(const DuelRecordEntry&, const DuelRecordEntry&) = default;
};

class DuelRecord {
public:
    // The opponents, the most recent first.
    const std::vector<DuelRecordEntry>& Entries() const { return entries_; }
    const DuelRecordEntry* Find(const DuelOpponent& opponent) const;
    // One finished duel: both its results, for this player. The opponent becomes the most recent;
    // beyond MaxRecordedOpponents the oldest is dropped.
    void Count(const DuelOpponent& opponent, DuelSession::Result duel);

    std::string FileText() const;
    // The record in a file's text; none when the text is not a record.
    static std::optional<DuelRecord> FromFileText(std::string_view text);

    friend bool operator==(const DuelRecord&, const DuelRecord&) = default;

private:
    std::vector<DuelRecordEntry> entries_;
};

// Hands on each duel a session finishes once, however often its results are told.
class FinishedDuels {
public:
    // The duel the session finished since the last call, if one.
    std::optional<DuelSession::Result> Take(const DuelSession& session);

private:
    int seen_ = 0;
};

// The record and its file: read when first wanted, written after every counted duel.
class DuelRecordFile {
public:
    // dataDir: the player's data folder, with a trailing separator.
    DuelRecordFile(Storage& storage, std::string dataDir);

    const std::string& Path() const { return path_; }
    bool Loaded() const { return loaded_; }
    // The record, read now unless it was. A missing file is an empty record; a damaged or
    // unreadable one is kept aside and told, and the record starts afresh.
    const DuelRecord& Record(const Prompts& prompts);
    // Counts a duel and writes the file; a failed write is told and the count is kept for the
    // next write. True when written.
    bool Count(const DuelOpponent& opponent, DuelSession::Result duel, const Prompts& prompts);

private:
    Storage& storage_;
    std::string path_;
    bool loaded_ = false;
    DuelRecord record_;
};

} // namespace vexmoor
