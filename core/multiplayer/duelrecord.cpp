/*
 * Keeps the win, draw and loss counts of duels per opponent and stores them as text. FinishedDuels
 * yields a session's latest result once; DuelRecordFile::Count adds a result to the DuelRecord and
 * rewrites the whole file. FileText and FromFileText are counterparts, so a change of format has
 * to go into both. Reading is strict: one bad line rejects the whole text. The list order carries
 * meaning, as the entry dropped at the limit is the last one.
 */
#include "core/multiplayer/duelrecord.h"

#include "core/persistence/datafile.h"
#include "core/opponent/level.h"
#include "core/settings/settings.h"

#include <algorithm>
#include <array>
#include <limits>

namespace vexmoor {

namespace {

constexpr std::string_view Header = "Vexmoor duel record 1";
constexpr std::string_view ComputerKind = "computer";
constexpr std::string_view PlayerKind = "player";
// The kind, the name and six counts.
constexpr std::size_t FieldCount = 8;

// A count: digits alone, no sign, within 32 bits.
std::optional<std::int32_t> ParseCount(std::string_view text)
{
    std::int64_t value = 0;
    // The first character is tested here so that a sign never reaches ParseDecimal; the range
    // passed along bounds the value.
    if (text.empty() || text.front() < '0' || text.front() > '9' ||
        !ParseDecimal(std::string(text), 0, std::numeric_limits<std::int32_t>::max(), value))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

DuelOpponent DuelOpponent::Player(std::string_view nick)
{
    // Storing the shown form lets Find match the same player again, and FromFileText accepts only
    // names that ShownName leaves unchanged.
    return {std::nullopt, ShownName(nick)};
}

void OutcomeCounts::Add(DuelOutcome outcome)
{
    std::int32_t& counter = outcome == DuelOutcome::Won ? won : outcome == DuelOutcome::Lost ? lost : drawn;
    // At the limit the count stays put, since one more would overflow a signed integer.
    if (counter < std::numeric_limits<std::int32_t>::max())
        ++counter;
}

const DuelRecordEntry* DuelRecord::Find(const DuelOpponent& opponent) const
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const DuelRecordEntry& entry) { return entry.opponent == opponent; });
    return found == entries_.end() ? nullptr : &*found;
}

void DuelRecord::Count(const DuelOpponent& opponent, DuelSession::Result duel)
{
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const DuelRecordEntry& entry) { return entry.opponent == opponent; });
    DuelRecordEntry entry;
    if (found != entries_.end()) {
        // The entry is moved out before the erase, which invalidates the iterator; it goes back in
        // at the front below.
        entry = std::move(*found);
        entries_.erase(found);
    } else {
        entry.opponent = opponent;
    }
    entry.yourBombings.Add(duel.own);
    entry.theirBombings.Add(duel.peer);
    entries_.insert(entries_.begin(), std::move(entry));
    // A call adds one opponent at most, so this cuts off just the last entry.
    if (entries_.size() > MaxRecordedOpponents)
        entries_.resize(MaxRecordedOpponents);
}

std::string DuelRecord::FileText() const
{
    std::string text(Header);
    text += '\n';
    for (const DuelRecordEntry& entry : entries_) {
        if (entry.opponent.computer) {
            text += ComputerKind;
            text += '\t';
            text += LevelName(*entry.opponent.computer);
        } else {
            text += PlayerKind;
            text += '\t';
            text += entry.opponent.nick;
        }
        // Won, drawn, lost for each direction: the order in which FromFileText reads counts[0] to
        // counts[5].
        for (const OutcomeCounts* counts : {&entry.yourBombings, &entry.theirBombings})
            for (const std::int32_t n : {counts->won, counts->drawn, counts->lost}) {
                text += '\t';
                text += std::to_string(n);
            }
        text += '\n';
    }
    return text;
}

std::optional<DuelRecord> DuelRecord::FromFileText(std::string_view text)
{
    std::vector<std::string_view> lines = SplitFields(text, '\n');
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();  // the line break that ends the last line
    // Files with CR LF line ends are accepted too: one carriage return per line goes before the
    // header and the fields are compared.
    for (std::string_view& line : lines)
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
    // The empty check comes first because front() needs a line; the header is no opponent, hence
    // the size less one.
    if (lines.empty() || lines.front() != Header || lines.size() - 1 > MaxRecordedOpponents)
        return std::nullopt;
    DuelRecord record;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = SplitFields(lines[i], '\t');
        if (fields.size() != FieldCount)
            return std::nullopt;
        DuelRecordEntry entry;
        if (fields[0] == ComputerKind) {
            entry.opponent.computer = LevelFromName(fields[1]);
            if (!entry.opponent.computer)
                return std::nullopt;
        } else if (fields[0] == PlayerKind) {
            // a name as a window shows it, nothing a duel could not have given
            if (ShownName(fields[1]) != fields[1])
                return std::nullopt;
            entry.opponent.nick = std::string(fields[1]);
        } else {
            return std::nullopt;
        }
        std::array<std::int32_t, 6> counts{};
        for (std::size_t k = 0; k < counts.size(); ++k) {
            const std::optional<std::int32_t> count = ParseCount(fields[2 + k]);
            if (!count)
                return std::nullopt;
            counts[k] = *count;
        }
        entry.yourBombings = {counts[0], counts[1], counts[2]};
        entry.theirBombings = {counts[3], counts[4], counts[5]};
        // Find stops at the first match, so the counts of a second line for the same opponent
        // would never be seen.
        if (record.Find(entry.opponent))
            return std::nullopt;  // one line per opponent
        record.entries_.push_back(std::move(entry));
    }
    return record;
}

std::optional<DuelSession::Result> FinishedDuels::Take(const DuelSession& session)
{
    // The session's running count tells a new duel from one already handed on, so each session
    // needs its own FinishedDuels. Only the latest result is available: ask before another duel
    // can finish.
    if (session.DuelsOver() == seen_)
        return std::nullopt;
    seen_ = session.DuelsOver();
    return session.LastDuel();
}

DuelRecordFile::DuelRecordFile(Storage& storage, std::string dataDir)
    : storage_(storage)
    , path_(std::move(dataDir) + DuelRecordFileName)
{
}

const DuelRecord& DuelRecordFile::Record(const Prompts& prompts)
{
    if (loaded_)
        return record_;
    // Set before the read, so a file that gave no record is not read and told again at the next
    // call; record_ then stays empty.
    loaded_ = true;
    if (std::optional<DuelRecord> record = ReadOwnFile(storage_, path_, DuelRecordLimit, DuelRecord::FromFileText, prompts,
                                                       VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Starting a new duel record.")))
        record_ = std::move(*record);
    return record_;
}

bool DuelRecordFile::Count(const DuelOpponent& opponent, DuelSession::Result duel, const Prompts& prompts)
{
    // Loading has to come first: writing a record that was never read would replace the stored
    // counts with this duel alone.
    Record(prompts);
    record_.Count(opponent, duel);
    if (storage_.Write(path_, record_.FileText()) == WriteStatus::Written)
        return true;
    prompts.Tell({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not save the duel record to \"%1\"!"),
                  {FileNameOf(path_)}});
    return false;
}

} // namespace vexmoor
