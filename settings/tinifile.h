#pragma once
// The settings store: a file of [sections] and key=value lines, kept as lines
// in memory, written back after every change and when the store is released.
#include <string>
#include <vector>

namespace vexmoor {

class TIniFile {
public:
    // Loads the file; a missing or unreadable file gives an empty store.
    explicit TIniFile(std::string fileName);
    // Saves once more, so even a store that was only read rewrites its file.
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    // Key and value are stored exactly as given; only a new header's name is trimmed.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    // Replaces the file as a whole (temporary file, then rename); failures are silent.
    void Save();

    const std::vector<std::string>& Lines() const { return lines_; }
    const std::string& FileName() const { return fileName_; }

private:
    bool resetAttributes_ = true;
    std::string fileName_;
    std::vector<std::string> lines_;
};

// Removes every leading and trailing character with a code from 0 to 32.
std::string TrimControl(const std::string& text);
// Equal up to the case of the ASCII letters; every other character must match.
bool SameNameAscii(const std::string& a, const std::string& b);
// Splits text into lines at CR LF, lone CR or lone LF; the text ends at the first NUL.
std::vector<std::string> SplitLines(const std::string& text);

} // namespace vexmoor
