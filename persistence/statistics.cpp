/*
 * Loads, saves and deletes the statistic counters, which are kept as decimal texts in a scrambled
 * data file. Reading and writing both pass StatValueCount and StatDecoys, and the two sides must
 * stay in step or existing files no longer read back. A load fills the record only when every
 * counter is valid; a damaged file is moved aside under a new name before the player is told.
 * Messages go out through the given Prompts, and the return value tells the caller whether it
 * worked.
 */
#include "persistence/statistics.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace vexmoor {

namespace fs = std::filesystem;

namespace {

// A free name beside the damaged file: "<name>.damaged", then "<name>.damaged2", ...
std::string keepDamagedFile(const std::string& path)
{
    // Tries 99 names, ".damaged" to ".damaged99". The existence test matters because rename would
    // silently replace an older kept file; a name whose test fails with an error counts as taken.
    for (int i = 1; i < 100; ++i) {
        const std::string kept = path + ".damaged" + (i == 1 ? std::string() : std::to_string(i));
        std::error_code ec;
        if (fs::exists(fs::path(kept), ec) || ec)
            continue;
        if (std::rename(path.c_str(), kept.c_str()) == 0)
            return kept;
        // A failed rename ends the search, and the empty result tells the caller that nothing was
        // kept.
        break;
    }
    return {};
}

} // namespace

std::string StatisticPath(const std::string& exeDir, const std::string& name)
{
    // No separator is added, so exeDir has to end with one. Any other name is used as the path it
    // is.
    return name == StatisticFileName ? exeDir + name : name;
}

bool LoadStatistic(const std::string& exeDir, StatRecord& record, const Prompts& prompts)
{
    const std::string path = StatisticPath(exeDir, StatisticFileName);
    const std::string quoted = std::string("\"") + StatisticFileName + "\"";
    DataFileValues file = ReadStatisticFile(path);
    // Values are collected here first, so a bad one halfway through leaves the record untouched.
    std::array<std::int32_t, StatValueCount> counters{};
    if (file.status == DataFileStatus::Read) {
        for (int i = 0; i < StatValueCount; ++i) {
            std::int64_t value = 0;
            // The range is that of a 32-bit counter: "2147483648", one above the maximum, makes
            // the whole file count as damaged, just as "12x" does.
            if (!ParseDecimal(file.values[static_cast<std::size_t>(i)], std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max(), value)) {
                file.status = DataFileStatus::Damaged;
                break;
            }
            counters[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(value);
        }
    }
    switch (file.status) {
    case DataFileStatus::Read:
        record.SetCounters(counters);
        return true;
    case DataFileStatus::Missing:
        prompts.Tell("Could not load " + quoted + "! Starting new statistic.");
        return false;
    case DataFileStatus::Damaged:
        break;
    }
    const std::string kept = keepDamagedFile(path);
    if (kept.empty()) {
        prompts.Tell("Could not load " + quoted + "! The file is damaged and could not be kept under another "
                     "name. Starting new statistic.");
    } else {
        prompts.Tell("Could not load " + quoted + "! The file is damaged; it was kept as \"" +
                     fs::path(kept).filename().string() + "\". Starting new statistic.");
    }
    return false;
}

bool SaveStatistic(const std::string& exeDir, const std::string& name, const StatRecord& record,
                   RandomSource& random, const Prompts& prompts)
{
    std::vector<std::string> values;
    values.reserve(StatValueCount);
    for (const std::int32_t counter : record.Counters())
        values.push_back(std::to_string(counter));
    if (WriteDataFile(StatisticPath(exeDir, name), values, StatDecoys, random))
        return true;
    prompts.Tell("Could not save statistic to \"" + name + "\"!");
    return false;
}

DataFileValues ReadStatisticFile(const std::string& path)
{
    return ReadDataFile(path, StatValueCount, StatDecoys);
}

bool DeleteStatisticFile(const std::string& exeDir)
{
    std::error_code ec;
    // fs::remove also returns false when there was no file, so false does not by itself mean that
    // a file is left.
    return fs::remove(fs::path(StatisticPath(exeDir, StatisticFileName)), ec) && !ec;
}

} // namespace vexmoor
