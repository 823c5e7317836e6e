#pragma once
// The hall of fame: the ten best wins of the games to 100 and to 200 dead Victims (fewest
// bombings, then most money) and the ten richest balances reached in endless games, kept in a
// small file of the player's data folder.
//
// The file "halloffame.txt" is text, one entry per line, each table best first:
//   Vexmoor hall of fame 1
//   100<TAB><name><TAB><bombings><TAB><money><TAB><date>
//   200<TAB><name><TAB><bombings><TAB><money><TAB><date>
//   endless<TAB><name><TAB><money><TAB><date>
// A name is Windows-1252 and follows the rule for names (not blank, at most 31 characters, no
// control character); bombings are 1 to 2147483647, money a signed 64-bit decimal, the date
// YYYY-MM-DD. At most HallOfFameSize entries per table. A file that breaks any of this is damaged
// as a whole: it is kept aside and the hall starts empty.
#include "core/persistence/prompts.h"
#include "core/persistence/storage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexmoor {

inline constexpr const char* HallOfFameFileName = "halloffame.txt";
inline constexpr std::size_t HallOfFameSize = 10;
// A full hall has about 2 KiB; anything beyond this is not one.
inline constexpr std::size_t HallOfFameLimit = 64 * 1024;

enum class FameTable : std::uint8_t { To100DeadVictims, To200DeadVictims, Endless };
inline constexpr std::array<FameTable, 3> FameTables{FameTable::To100DeadVictims, FameTable::To200DeadVictims,
                                                     FameTable::Endless};

struct FameEntry {
    std::string name;            // Windows-1252
    std::int32_t bombings = 0;   // the bombings the win took; 0 in the endless table
    std::int64_t money = 0;      // the money at the win, or the richest balance reached
    std::string date;            // YYYY-MM-DD

    friend bool operator==(const FameEntry&, const FameEntry&) = default;
};

// What a game that ended has to show for itself, before a name and a date are put to it.
struct FameCandidate {
    FameTable table = FameTable::Endless;
    std::int32_t bombings = 0;
    std::int64_t money = 0;

    friend bool operator==(const FameCandidate&, const FameCandidate&) = default;
};

// Whether a is a better entry of the table than b: in the games to 100 and 200 dead Victims fewer
// bombings, then more money; in the endless game more money. Equal entries are neither: the one
// that was there first stays ahead.
bool IsBetterFame(FameTable table, const FameEntry& a, const FameEntry& b);

class HallOfFame {
public:
    // A table, best first.
    const std::vector<FameEntry>& Entries(FameTable table) const { return tables_[Index(table)]; }
    // Whether this result would get a place: the table is not full, or it beats the last entry.
    bool Qualifies(const FameCandidate& candidate) const;
    // Puts the entry in its place (after the equal ones); the eleventh drops out. Its place
    // counted from 0, or none when it did not get one or its name or date could not be kept.
    std::optional<std::size_t> Add(FameTable table, FameEntry entry);
    void Clear() { tables_ = {}; }
    bool Empty() const;

    std::string FileText() const;
    // The hall in a file's text; none when the text is not one.
    static std::optional<HallOfFame> FromFileText(std::string_view text);

    friend bool operator==(const HallOfFame&, const HallOfFame&) = default;

private:
    static std::size_t Index(FameTable table) { return static_cast<std::size_t>(table); }
    std::array<std::vector<FameEntry>, 3> tables_;
};

// The hall and its file: read when first wanted, written after every change.
class HallOfFameFile {
public:
    // dataDir: the player's data folder, with a trailing separator.
    HallOfFameFile(Storage& storage, std::string dataDir);

    const std::string& Path() const { return path_; }
    // The hall, read now unless it was. A missing file is an empty hall; a damaged or unreadable
    // one is kept aside and told, and the hall starts empty.
    const HallOfFame& Hall(const Prompts& prompts);
    // Adds the entry and writes the file; a failed write is told and the entry kept for the next
    // write. Its place, or none when it did not get one.
    std::optional<std::size_t> Add(FameTable table, FameEntry entry, const Prompts& prompts);
    // Empties all three tables and writes the file. True when written.
    bool Clear(const Prompts& prompts);

private:
    bool Write(const Prompts& prompts);

    Storage& storage_;
    std::string path_;
    bool loaded_ = false;
    HallOfFame hall_;
};

// A date as the file keeps it: YYYY-MM-DD with a month 01..12 and a day 01..31.
bool IsFameDate(std::string_view date);

} // namespace vexmoor
