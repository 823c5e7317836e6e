#pragma once
// The settings store: a file of [sections] and key=value lines, kept as lines
// in memory, written back after every change and when the store is released.
#include "core/persistence/storage.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexmoor {

// A real setup.ini has a few hundred bytes; a larger file is read as an unreadable one, and the
// store never writes one.
inline constexpr std::size_t IniFileLimit = 1024 * 1024;

class TIniFile {
public:
    // Loads the file; a missing, unreadable or oversized file gives an empty store. Blank lines at
    // the end of the file are not kept: they hold nothing, and each would grow by a CR when saved.
    TIniFile(Storage& storage, std::string fileName);
    // Saves once more, so even a store that was only read rewrites its file.
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    // Key and value are stored exactly as given; only a new header's name is trimmed.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    // Makes a write-protected file writable, then replaces the file as a whole; failures are silent.
    // A file that is there but could not be read is never written: the store would replace what it
    // never saw. Nor is a text larger than IniFileLimit, which the next store could not read back.
    void Save();

    const std::vector<std::string>& Lines() const { return lines_; }
    const std::string& FileName() const { return fileName_; }

private:
    Storage& storage_;
    ReadStatus status_ = ReadStatus::Missing; // how the file was read when the store was created
    std::string fileName_;
    std::vector<std::string> lines_;
};

// Removes every leading and trailing character with a code from 0 to 32.
std::string TrimControl(std::string_view text);
// Equal up to the case of the ASCII letters; every other character must match.
bool SameNameAscii(const std::string& a, const std::string& b);
// Splits text into lines at CR LF, lone CR or lone LF; the text ends at the first NUL.
std::vector<std::string> SplitLines(const std::string& text);

} // namespace vexmoor
