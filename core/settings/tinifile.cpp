/*
 * Keeps an INI file as a list of raw lines and finds sections and keys by scanning them anew on
 * each call, so lines it does not understand survive a save. The constructor loads the lines and
 * remembers the read status; WriteString changes or adds one line and calls Save, as the
 * destructor does. Save uses that status to decide whether it may write. The free text helpers
 * also serve the choice files and the rules for names.
 */
#include "core/settings/tinifile.h"

#include "core/persistence/codec.h"

namespace vexmoor {

namespace {

// Takes an unsigned char so that letters above 0x7F, such as "ä", are not negative and trimmed
// away.
bool IsTrimmed(unsigned char c) { return c <= 32; }

// Section name of a trimmed header line: between "[" and the first "]", trimmed.
std::string SectionName(const std::string& trimmed)
{
    // Text after the first "]" is ignored: "[ Host ] x" names "Host". A header without "]" gets an
    // empty name, but still ends the section before it.
    const auto close = trimmed.find(']');
    const std::string inner = close == std::string::npos ? std::string() : trimmed.substr(1, close - 1);
    return TrimControl(inner);
}

std::string EntryKey(const std::string& trimmed)
{
    const auto eq = trimmed.find('=');
    // A line without "=" gives an empty key, so it matches no key that has a name.
    return eq == std::string::npos ? std::string() : TrimControl(trimmed.substr(0, eq));
}

std::string EntryValue(const std::string& trimmed)
{
    const auto eq = trimmed.find('=');
    return eq == std::string::npos ? std::string() : TrimControl(trimmed.substr(eq + 1));
}

} // namespace

std::string TrimControl(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsTrimmed(static_cast<unsigned char>(text[begin])))
        ++begin;
    // Stopping at begin keeps a text of nothing but blanks from running past its start; it ends as
    // an empty string.
    while (end > begin && IsTrimmed(static_cast<unsigned char>(text[end - 1])))
        --end;
    return std::string(text.substr(begin, end - begin));
}

bool SameNameAscii(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        // Only a to z are folded, independent of the locale: "NAME" equals "name", but "ä" and "Ä"
        // in Windows-1252 differ.
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    // the breaks of the game's data files; a text ends at its first NUL
    return SplitFileLines(text.substr(0, text.find('\0')));
}

TIniFile::TIniFile(Storage& storage, std::string fileName)
    : storage_(storage)
    , fileName_(std::move(fileName))
{
    const ReadResult file = storage_.Read(fileName_, IniFileLimit);
    // Kept for the life of the store, since Save must tell a file that was missing from one that
    // was there but unreadable. Both leave lines_ empty.
    status_ = file.status;
    if (file.status != ReadStatus::Ok)
        return;
    lines_ = SplitLines(file.bytes);
    while (!lines_.empty() && TrimControl(lines_.back()).empty())
        lines_.pop_back();
}

TIniFile::~TIniFile()
{
    Save();
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const
{
    bool inSection = false;
    for (const std::string& line : lines_) {
        const std::string trimmed = TrimControl(line);
        if (trimmed.empty())
            continue;
        if (trimmed.front() == '[') {
            inSection = SameNameAscii(SectionName(trimmed), section);
            continue;
        }
        if (inSection && SameNameAscii(EntryKey(trimmed), key))
            return EntryValue(trimmed);
    }
    return defaultValue;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    bool inSection = false;
    bool done = false;
    // Three outcomes: the key is found and its line replaced; another header follows the section
    // and the entry is inserted before it; or the lines run out. With "[A]", "x=1", "[B]", writing
    // y=2 to A inserts at index 2, between "x=1" and "[B]".
    for (std::size_t i = 0; i < lines_.size() && !done; ++i) {
        const std::string trimmed = TrimControl(lines_[i]);
        if (trimmed.empty())
            continue;
        if (trimmed.front() == '[') {
            if (SameNameAscii(SectionName(trimmed), section)) {
                inSection = true;
            } else if (inSection) {
                // the new entry goes just before the next section's header
                lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(i), key + "=" + value);
                done = true;
            }
            continue;
        }
        if (inSection && SameNameAscii(EntryKey(trimmed), key)) {
            // The key keeps the spelling the file has, while blanks around "=" are dropped: "name
            // = x" becomes "name=" and the new value.
            lines_[i] = EntryKey(trimmed) + "=" + value;
            done = true;
        }
    }
    if (!done) {
        // With inSection set, the section is the last in the file and the entry can simply follow;
        // otherwise a header must come first.
        if (!inSection)
            lines_.push_back("[" + TrimControl(section) + "]");
        lines_.push_back(key + "=" + value);
    }
    Save();
}

void TIniFile::Save()
{
    if (status_ != ReadStatus::Ok && status_ != ReadStatus::Missing)
        return;
    const std::string content = JoinFileLines(lines_);
    if (content.size() > IniFileLimit)
        return;
    storage_.MakeWritable(fileName_);
    storage_.Write(fileName_, content); // a store never reports a failed write
}

} // namespace vexmoor
