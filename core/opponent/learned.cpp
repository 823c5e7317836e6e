/*
 * Keeps a bounded list of player habits and stores it as a line-based text file. Touch finds or
 * adds a player and stamps the entry from a running serial, which decides who is dropped when the
 * list is full. FormatLearned writes a header and thirteen lines for each player; ParseLearned
 * accepts just that layout and refuses the whole text at the first deviation. LoadLearned and
 * SaveLearned connect the two with Storage, and a load that yields nothing starts with an empty
 * memory. The writer and the parser must change together, in line order, keys and number of lines.
 */
#include "core/opponent/learned.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

namespace vexmoor {

namespace {

constexpr std::string_view Header = "vexmoor learned 1";
// Numbers far outside what learning can make are damage, not habits.
constexpr double Huge = 1e6;

// A nickname may hold a line break, which would split its line in the file, so blanks, control
// bytes, '%' and everything from 0x7F up become '%' and two hex digits: "a b" is written "a%20b".
std::string EscapeNick(const std::string& nick)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : nick) {
        // Without the cast a byte from 0x80 up could be negative and index outside hex.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7F || c == '%') {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
}

// Lower-case digits give -1, since EscapeNick writes upper case only.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Undoes EscapeNick and refuses what it could not have written in raw form, such as a plain blank.
// An empty result is refused too.
std::optional<std::string> UnescapeNick(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c <= 0x20 || c >= 0x7F)
            return std::nullopt;
        if (c != '%') {
            out += text[i];
            continue;
        }
        // Two more characters must follow the '%': in "a%2" the index is 1, and 1 + 2 reaches the
        // size of 3, so it is refused.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    if (out.empty())
        return std::nullopt;
    return out;
}

// 1.23456 becomes "1.2346" and 2.0 becomes "2". A small negative value that rounds to zero is
// written as "0", not "-0". to_chars ignores the locale, so the decimal point is a '.' that
// from_chars can read back.
std::string Number(double value)
{
    char buffer[32];
    // four decimals are plenty for counts that fade
    const double rounded = std::round(value * 10000.0) / 10000.0;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

// Puts a blank before each value, so the caller writes the key without one after it.
template <typename T>
std::string Numbers(const T& values)
{
    std::string out;
    for (const auto value : values) {
        out += ' ';
        if constexpr (std::is_floating_point_v<std::decay_t<decltype(value)>>)
            out += Number(value);
        else
            out += std::to_string(value);
    }
    return out;
}

// The lines of a text, each without its "\n" (a last line without one counts too).
std::vector<std::string_view> LinesOf(std::string_view text)
{
    // The views point into text, which must outlive them. "a\n" gives one line and not a second
    // empty one, so the line break after the last "end" does not upset the line count in
    // ParseLearned.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The words of a line, split at single blanks.
std::vector<std::string_view> WordsOf(std::string_view line)
{
    // Two blanks in a row give an empty word between them, and a blank at the end gives an empty
    // last word. ReadLine then finds too many words and refuses the line.
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(' ', start);
        words.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos)
            return words;
        start = end + 1;
    }
}

// from_chars skips no blanks and takes no sign here, and the pointer check refuses leftovers such
// as "12x". value may already be overwritten when the answer is false, as with 26 against a limit
// of 25.
bool ReadWhole(std::string_view word, std::uint64_t max, std::uint64_t& value)
{
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    return result.ec == std::errc() && result.ptr == word.data() + word.size() && value <= max;
}

// from_chars also reads "inf" and "nan", which isfinite turns away. Negative numbers pass down to
// -Huge; ReadCount is the variant that refuses them.
bool ReadReal(std::string_view word, double& value)
{
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    return result.ec == std::errc() && result.ptr == word.data() + word.size() && std::isfinite(value) &&
           std::fabs(value) <= Huge;
}

// A line "<key> <count values>" with each value read by read.
template <typename T, std::size_t N, typename Read>
bool ReadLine(std::string_view line, std::string_view key, std::array<T, N>& values, Read read)
{
    // The line must hold the key and exactly N values. On failure the values read so far stay in
    // the array, so the caller has to discard it.
    const std::vector<std::string_view> words = WordsOf(line);
    if (words.size() != N + 1 || words[0] != key)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (!read(words[i + 1], values[i]))
            return false;
    return true;
}

// Accepts 0 as well as the cells 1 to 25.
bool ReadCell(std::string_view word, int& cell)
{
    std::uint64_t value = 0;
    if (!ReadWhole(word, 25, value))
        return false;
    cell = static_cast<int>(value);
    return true;
}

bool ReadCount(std::string_view word, double& value)
{
    return ReadReal(word, value) && value >= 0;
}

} // namespace

// Returns null for an unknown nickname. The pointer leads into players, so a later Touch may leave
// it dangling. Looking a player up does not renew its stamp.
const PlayerHabits* LearnedMemory::Find(const std::string& nick) const
{
    const auto it = std::find_if(players.begin(), players.end(), [&](const PlayerHabits& p) { return p.nick == nick; });
    return it == players.end() ? nullptr : &*it;
}

PlayerHabits& LearnedMemory::Touch(const std::string& nick)
{
    auto it = std::find_if(players.begin(), players.end(), [&](const PlayerHabits& p) { return p.nick == nick; });
    if (it == players.end()) {
        // Dropping the entry with the lowest stamp, the one touched longest ago, makes room for
        // exactly one new player.
        if (players.size() >= MaxLearnedPlayers) {
            const auto oldest = std::min_element(players.begin(), players.end(),
                                                 [](const PlayerHabits& a, const PlayerHabits& b) { return a.seen < b.seen; });
            players.erase(oldest);
        }
        players.push_back(PlayerHabits{});
        players.back().nick = nick;
        // Erasing and appending may invalidate the earlier iterator, so it is taken anew from the
        // end.
        it = players.end() - 1;
    }
    // The serial grows with each call, so the entry just touched has the highest stamp: after
    // serial 7 it gets 8.
    it->seen = ++serial;
    return *it;
}

// The serial has no line of its own; ParseLearned restores it from the highest "seen".
std::string FormatLearned(const LearnedMemory& memory)
{
    std::ostringstream out;
    out << Header << '\n';
    for (const PlayerHabits& p : memory.players) {
        out << "player " << EscapeNick(p.nick) << '\n';
        out << "seen " << p.seen << '\n';
        out << "duels " << p.duels << '\n';
        out << "weight " << Number(p.weight) << '\n';
        out << "victims" << Numbers(p.victims) << '\n';
        out << "dragons" << Numbers(p.dragons) << '\n';
        out << "bombs" << Numbers(p.bombs) << '\n';
        out << "last" << Numbers(p.last) << '\n';
        out << "before" << Numbers(p.before) << '\n';
        out << "experts" << Numbers(p.experts) << '\n';
        out << "rule " << Number(p.rule) << '\n';
        out << "hiding " << Number(p.hiding) << '\n';
        out << "end\n";
    }
    return out.str();
}

std::optional<LearnedMemory> ParseLearned(const std::string& text)
{
    const std::vector<std::string_view> lines = LinesOf(text);
    if (lines.empty() || lines[0] != Header)
        return std::nullopt;
    // One player makes 14 lines with the header, two make 27. A header alone is valid and gives an
    // empty memory. The remainder check also keeps line[12] inside the list for each block.
    constexpr std::size_t PlayerLines = 13;
    if ((lines.size() - 1) % PlayerLines != 0 || (lines.size() - 1) / PlayerLines > MaxLearnedPlayers)
        return std::nullopt;
    LearnedMemory memory;
    for (std::size_t at = 1; at < lines.size(); at += PlayerLines) {
        const std::string_view* line = &lines[at];
        PlayerHabits p;
        if (line[0].substr(0, 7) != "player ")
            return std::nullopt;
        const std::optional<std::string> nick = UnescapeNick(line[0].substr(7));
        // The length limit applies to the decoded nickname, and a nickname that occurs twice
        // refuses the whole text, so Find and Touch have one entry to meet.
        if (!nick || nick->size() > MaxLearnedNickLength || memory.Find(*nick))
            return std::nullopt;
        p.nick = *nick;
        // Arrays of one element let ReadLine read the single values as well.
        std::array<std::uint64_t, 1> seen{};
        std::array<std::uint64_t, 1> duels{};
        std::array<double, 1> weight{};
        std::array<double, 1> rule{};
        std::array<double, 1> hiding{};
        // ReadLine calls its reader with a word and a value only, so the limit is bound in here.
        const auto whole = [](std::uint64_t max) {
            return [max](std::string_view w, std::uint64_t& v) { return ReadWhole(w, max, v); };
        };
        // The limit on "seen" leaves the 64-bit serial ample room to count on, and the one on
        // "duels" lets the cast to int below keep the value. The indexes follow the order in which
        // FormatLearned writes.
        if (!ReadLine(line[1], "seen", seen, whole(std::uint64_t(1) << 62)) ||
            !ReadLine(line[2], "duels", duels, whole(1000000000)) || !ReadLine(line[3], "weight", weight, ReadCount) ||
            !ReadLine(line[4], "victims", p.victims, ReadCount) || !ReadLine(line[5], "dragons", p.dragons, ReadCount) ||
            !ReadLine(line[6], "bombs", p.bombs, ReadReal) || !ReadLine(line[7], "last", p.last, ReadCell) ||
            !ReadLine(line[8], "before", p.before, ReadCell) || !ReadLine(line[9], "experts", p.experts, ReadReal) ||
            !ReadLine(line[10], "rule", rule, ReadReal) || !ReadLine(line[11], "hiding", hiding, ReadReal) ||
            line[12] != "end")
            return std::nullopt;
        p.seen = seen[0];
        p.duels = static_cast<int>(duels[0]);
        p.weight = weight[0];
        p.rule = rule[0];
        p.hiding = hiding[0];
        // With stamps 4, 9 and 2 the serial becomes 9, and the next Touch gives 10, newer than all
        // that were loaded.
        memory.serial = std::max(memory.serial, p.seen);
        memory.players.push_back(std::move(p));
    }
    return memory;
}

// "data" and "data/" lead to the same path, and an empty folder gives the bare file name.
std::string LearnedPath(const std::string& folder)
{
    if (folder.empty() || folder.back() == '/')
        return folder + LearnedFileName;
    return folder + '/' + LearnedFileName;
}

// The returned memory is empty when nothing usable was read, so the result alone does not tell a
// caller why.
LearnedMemory LoadLearned(Storage& storage, const std::string& path, const Prompts& prompts)
{
    storage.RemoveUnfinishedWrites(path);
    std::optional<LearnedMemory> memory = ReadOwnFile(storage, path, LearnedFileLimit, ParseLearned, prompts,
                                                      VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "The computer starts learning afresh."));
    return memory ? *std::move(memory) : LearnedMemory{};
}

bool SaveLearned(Storage& storage, const std::string& path, const LearnedMemory& memory)
{
    return storage.Write(path, FormatLearned(memory)) == WriteStatus::Written;
}

// Succeeds as well when there was no file to remove. Only the stored file is affected; a
// LearnedMemory the caller still holds keeps its players and would write them again through
// SaveLearned.
bool ForgetLearned(Storage& storage, const std::string& folder)
{
    const std::string path = LearnedPath(folder);
    return storage.Remove(path) || !storage.Exists(path);
}

} // namespace vexmoor
