#pragma once
// Reading and writing the scrambled line files on disk.
#include "game/randomsource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexmoor {

enum class DataFileStatus { Read, Missing, Damaged };

struct DataFileValues {
    DataFileStatus status = DataFileStatus::Missing;
    std::vector<std::string> values; // the N stored texts when read
};

// Reads the N values of the scrambled line file at path.
DataFileValues ReadDataFile(const std::string& path, int count, int decoys);
// Writes values as a scrambled line file, replacing any file at path only when the whole new file is down.
bool WriteDataFile(const std::string& path, const std::vector<std::string>& values, int decoys,
                   RandomSource& random);

// Parses a whole decimal text (an optional sign, then digits only) that lies within [low, high].
bool ParseDecimal(const std::string& text, std::int64_t low, std::int64_t high, std::int64_t& value);

} // namespace vexmoor
