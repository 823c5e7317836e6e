/*
 * Keeps three ranked tables in memory and turns them into a tab-separated text and back.
 * IsBetterFame is the one ordering that Qualifies, Add and FromFileText share, so a change to it
 * also changes which existing files are accepted. HallOfFameFile puts the storage behind this:
 * Hall loads the file once, and Add and Clear go through Hall before they change the tables and
 * write the whole text again.
 */
#include "core/persistence/halloffame.h"

#include "core/persistence/datafile.h"
#include "core/settings/settings.h"

#include <algorithm>
#include <limits>

namespace vexmoor {

namespace {

constexpr std::string_view Header = "Vexmoor hall of fame 1";
// Indexed by the value of FameTable in both directions, so the order must match the enum.
constexpr std::array<std::string_view, 3> TableKeys{"100", "200", "endless"};

// A whole decimal within [low, high]; a sign only where a number may be negative.
std::optional<std::int64_t> ParseNumber(std::string_view text, std::int64_t low, std::int64_t high)
{
    // 20 characters are enough for the longest 64-bit number, "-9223372036854775808". The check of
    // the first character below also turns away a leading "+", which ParseDecimal alone would
    // take.
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    const char first = text.front();
    if (!((first >= '0' && first <= '9') || (first == '-' && low < 0)))
        return std::nullopt;
    std::int64_t value = 0;
    if (!ParseDecimal(std::string(text), low, high, value))
        return std::nullopt;
    return value;
}

} // namespace

bool IsFameDate(std::string_view date)
{
    // The size is tested first, so the fixed positions below exist; the digits are tested before
    // they are used in sums. The day is held to 1..31 whatever the month.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-')
        return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (date[i] < '0' || date[i] > '9')
            return false;
    const int month = (date[5] - '0') * 10 + (date[6] - '0');
    const int day = (date[8] - '0') * 10 + (date[9] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool IsBetterFame(FameTable table, const FameEntry& a, const FameEntry& b)
{
    // Money decides when the bombings are equal: 12 bombings with 500 beat 12 with 400, but lose
    // to 11 with any money. Equal entries give false both ways, as std::upper_bound needs from its
    // ordering.
    if (table != FameTable::Endless && a.bombings != b.bombings)
        return a.bombings < b.bombings;
    return a.money > b.money;
}

bool HallOfFame::Qualifies(const FameCandidate& candidate) const
{
    if (candidate.table != FameTable::Endless && candidate.bombings < 1)
        return false;  // a win takes at least one bombing; nothing else is one
    const std::vector<FameEntry>& entries = Entries(candidate.table);
    if (entries.size() < HallOfFameSize)
        return true;
    const FameEntry entry{{}, candidate.bombings, candidate.money, {}};
    // In a full table a tie with the last entry is not enough. The name and date stay empty
    // because the ordering ignores them.
    return IsBetterFame(candidate.table, entry, entries.back());
}

std::optional<std::size_t> HallOfFame::Add(FameTable table, FameEntry entry)
{
    // only what the file can hold and read back: a name by the rule for names, a real date
    if (!IsUsableName(entry.name) || !IsFameDate(entry.date) || !Qualifies({table, entry.bombings, entry.money}))
        return std::nullopt;
    // The file has no bombings field for this table; with 0 here, a hall read back compares equal
    // to the one written.
    if (table == FameTable::Endless)
        entry.bombings = 0;
    std::vector<FameEntry>& entries = tables_[Index(table)];
    // Finds the first entry that the new one beats, which puts it behind its equals: with 12 and
    // 15 bombings in the table, a new 12 with the same money as the first gets index 1.
    const auto place = std::upper_bound(entries.begin(), entries.end(), entry,
                                        [table](const FameEntry& a, const FameEntry& b) { return IsBetterFame(table, a, b); });
    // Taken before the insertion, which may move the vector's storage and leave place invalid.
    const std::size_t index = static_cast<std::size_t>(place - entries.begin());
    entries.insert(place, std::move(entry));
    // In a full table Qualifies has made sure that the new entry beats the last one, so the entry
    // cut off is never the new one and index stays below HallOfFameSize.
    if (entries.size() > HallOfFameSize)
        entries.resize(HallOfFameSize);
    return index;
}

bool HallOfFame::Empty() const
{
    return std::all_of(tables_.begin(), tables_.end(), [](const auto& entries) { return entries.empty(); });
}

std::string HallOfFame::FileText() const
{
    std::string text(Header);
    text += '\n';
    for (const FameTable table : FameTables) {
        for (const FameEntry& entry : Entries(table)) {
            text += TableKeys[Index(table)];
            text += '\t';
            text += entry.name;
            if (table != FameTable::Endless) {
                text += '\t';
                text += std::to_string(entry.bombings);
            }
            text += '\t';
            text += std::to_string(entry.money);
            text += '\t';
            text += entry.date;
            text += '\n';
        }
    }
    return text;
}

std::optional<HallOfFame> HallOfFame::FromFileText(std::string_view text)
{
    std::vector<std::string_view> lines = SplitFields(text, '\n');
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();  // the line break that ends the last line
    for (std::string_view& line : lines)
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
    if (lines.empty() || lines.front() != Header || lines.size() - 1 > 3 * HallOfFameSize)
        return std::nullopt;
    // Filled line by line and returned only when all lines pass, so a caller never gets half a
    // hall.
    HallOfFame hall;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // A blank line between entries has one empty field, matches no table key and rejects the
        // text.
        const std::vector<std::string_view> fields = SplitFields(lines[i], '\t');
        const auto key = std::find(TableKeys.begin(), TableKeys.end(), fields.front());
        if (key == TableKeys.end())
            return std::nullopt;
        const auto table = static_cast<FameTable>(key - TableKeys.begin());
        const bool endless = table == FameTable::Endless;
        // This count is what makes the indexes below valid: the date is field 3 in an endless line
        // and field 4 in the others.
        if (fields.size() != (endless ? 4u : 5u))
            return std::nullopt;
        FameEntry entry;
        entry.name = std::string(fields[1]);
        if (!IsUsableName(entry.name))
            return std::nullopt;
        std::size_t next = 2;
        if (!endless) {
            const auto bombings = ParseNumber(fields[next++], 1, std::numeric_limits<std::int32_t>::max());
            if (!bombings)
                return std::nullopt;
            entry.bombings = static_cast<std::int32_t>(*bombings);
        }
        const auto money = ParseNumber(fields[next++], std::numeric_limits<std::int64_t>::min(),
                                       std::numeric_limits<std::int64_t>::max());
        if (!money)
            return std::nullopt;
        entry.money = *money;
        entry.date = std::string(fields[next]);
        if (!IsFameDate(entry.date))
            return std::nullopt;
        std::vector<FameEntry>& entries = hall.tables_[Index(table)];
        // best first, as written: a line out of its place is not ours
        if (entries.size() == HallOfFameSize || (!entries.empty() && IsBetterFame(table, entry, entries.back())))
            return std::nullopt;
        entries.push_back(std::move(entry));
    }
    return hall;
}

HallOfFameFile::HallOfFameFile(Storage& storage, std::string dataDir)
    : storage_(storage)
    , path_(std::move(dataDir) + HallOfFameFileName)
{
}

const HallOfFame& HallOfFameFile::Hall(const Prompts& prompts)
{
    if (loaded_)
        return hall_;
    // Set before the read and whatever comes of it, so the file is not read again and the player
    // is not told twice. Without a usable file hall_ stays empty.
    loaded_ = true;
    if (std::optional<HallOfFame> hall = ReadOwnFile(storage_, path_, HallOfFameLimit, HallOfFame::FromFileText, prompts,
                                                     VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Starting a new hall of fame.")))
        hall_ = std::move(*hall);
    return hall_;
}

std::optional<std::size_t> HallOfFameFile::Add(FameTable table, FameEntry entry, const Prompts& prompts)
{
    // Without loading first, the write below would replace the stored entries with the new one
    // alone.
    Hall(prompts);
    const std::optional<std::size_t> place = hall_.Add(table, std::move(entry));
    if (place)
        Write(prompts);
    return place;
}

bool HallOfFameFile::Clear(const Prompts& prompts)
{
    // Loading first also sets loaded_, so a later call of Hall cannot bring the old entries back
    // from the file after a failed write.
    Hall(prompts);
    hall_.Clear();
    return Write(prompts);
}

bool HallOfFameFile::Write(const Prompts& prompts)
{
    if (storage_.Write(path_, hall_.FileText()) == WriteStatus::Written)
        return true;
    prompts.Tell({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not save the hall of fame to \"%1\"!"),
                  {FileNameOf(path_)}});
    return false;
}

} // namespace vexmoor
