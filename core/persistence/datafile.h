#pragma once
// Reading and writing the scrambled line files on disk.
#include "core/game/randomsource.h"
#include "core/persistence/storage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexmoor {

// A real slot or statistics file has some 15 KB; anything above this is not one of ours.
inline constexpr std::size_t DataFileLimit = 256 * 1024;

enum class DataFileStatus {
    Read,
    Missing,
    Damaged,    // not one of ours: too large, cut short
    NotAFile,   // a folder, a pipe or a device in the file's place: never opened
    Unreadable, // a file that the player may not read (or the disk failed to give)
};

struct DataFileValues {
    DataFileStatus status = DataFileStatus::Missing;
    std::vector<std::string> values; // the N stored texts when read
};

// Reads the N values of the scrambled line file at path. A file that is larger than DataFileLimit
// or does not hold the values is Damaged; a folder, a pipe or a device under its name is NotAFile;
// a file that cannot be read is Unreadable.
DataFileValues ReadDataFile(Storage& storage, const std::string& path, int count, int decoys);
// Writes values as a scrambled line file, replacing any file at path only when the whole new file is down.
WriteStatus WriteDataFile(Storage& storage, const std::string& path, const std::vector<std::string>& values,
                          int decoys, RandomSource& random);

// Parses a whole decimal text (an optional sign, then digits only) that lies within [low, high].
bool ParseDecimal(const std::string& text, std::int64_t low, std::int64_t high, std::int64_t& value);

// The parts of text between separators, empty ones included: "a\t\tb" is "a", "", "b".
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

} // namespace vexmoor
