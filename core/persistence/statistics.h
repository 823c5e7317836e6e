#pragma once
// The lifetime statistic on disk: "Vexmoor.stat" in the program's folder, and exported .stat files.
#include "core/game/randomsource.h"
#include "core/game/statrecord.h"
#include "core/persistence/datafile.h"
#include "core/persistence/prompts.h"
#include "core/persistence/storage.h"

#include <string>
#include <vector>

namespace vexmoor {

inline constexpr const char* StatisticFileName = "Vexmoor.stat";
inline constexpr int StatValueCount = 12;
inline constexpr int StatDecoys = 8;

// The file SaveStatistic writes for name: the default name lives in the program's folder,
// any other name is a full path chosen by the player.
std::string StatisticPath(const std::string& exeDir, const std::string& name);

// Reads the default statistics file into the twelve counters. A missing file leaves them as they
// are and says a new statistic begins. A file that exists but is damaged or cannot be read applies
// nothing, is kept beside under a new name (so the next save cannot overwrite it) and is told.
// True when the counters were read.
bool LoadStatistic(Storage& storage, const std::string& exeDir, StatRecord& record, const Prompts& prompts);

// Writes the twelve counters under name (see StatisticPath); a failure (a write-protected file
// too) is told and leaves any old file as it was. True when written.
bool SaveStatistic(Storage& storage, const std::string& exeDir, const std::string& name, const StatRecord& record,
                   RandomSource& random, const Prompts& prompts);

// The twelve stored texts of any statistics file, as decoded (not parsed).
DataFileValues ReadStatisticFile(Storage& storage, const std::string& path);

// Removes the default statistics file; true when it was deleted.
bool DeleteStatisticFile(Storage& storage, const std::string& exeDir);

} // namespace vexmoor
