/*
 * Moves the lifetime counters between a StatRecord and a data file of decimal texts, reached only
 * through the given Storage. Loading parses the texts and hands the counters to the record as one
 * set; saving turns the record's counters back into texts in the same order. Failed loads and
 * saves are told through the prompts, while deleting only returns its result.
 */
#include "core/persistence/statistics.h"

#include <array>
#include <limits>

namespace vexmoor {

std::string StatisticPath(const std::string& exeDir, const std::string& name)
{
    // Only an exact match with the default name gets the folder in front. No separator is added,
    // so exeDir must already end with one.
    return name == StatisticFileName ? exeDir + name : name;
}

bool LoadStatistic(Storage& storage, const std::string& exeDir, StatRecord& record, const Prompts& prompts)
{
    const std::string path = StatisticPath(exeDir, StatisticFileName);
    DataFileValues file = ReadStatisticFile(storage, path);
    // Parsed into a local array first, so a bad text halfway through leaves the record untouched.
    std::array<std::int32_t, StatValueCount> counters{};
    if (file.status == DataFileStatus::Read) {
        for (int i = 0; i < StatValueCount; ++i) {
            std::int64_t value = 0;
            if (!ParseDecimal(file.values[static_cast<std::size_t>(i)], std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max(), value)) {
                // A single text outside the 32-bit range, such as 2147483648, makes the whole file
                // count as damaged, so it is kept aside below.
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
        prompts.Tell({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not load \"%1\"! Starting new statistic."), {std::string(StatisticFileName)}});
        return false;
    case DataFileStatus::Damaged:
    case DataFileStatus::NotAFile:
    case DataFileStatus::Unreadable:
        break;
    }
    // kept beside under another name, so that the statistic saved at the close cannot replace it
    const Unusable why = file.status == DataFileStatus::Unreadable ? Unusable::Unreadable
                         : file.status == DataFileStatus::NotAFile ? Unusable::NotAFile
                                                                   : Unusable::Damaged;
    KeepAsideAndTell(storage, path, why, prompts,
                     VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Starting new statistic."), VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Starting new statistic."));
    return false;
}

bool SaveStatistic(Storage& storage, const std::string& exeDir, const std::string& name, const StatRecord& record,
                   RandomSource& random, const Prompts& prompts)
{
    std::vector<std::string> values;
    values.reserve(StatValueCount);
    for (const std::int32_t counter : record.Counters())
        values.push_back(std::to_string(counter));
    if (WriteDataFile(storage, StatisticPath(exeDir, name), values, StatDecoys, random) == WriteStatus::Written)
        return true;
    prompts.Tell({VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Could not save statistic to \"%1\"!"), {name}});
    return false;
}

DataFileValues ReadStatisticFile(Storage& storage, const std::string& path)
{
    // The value and decoy counts are the ones SaveStatistic writes with; changing them on one side
    // only would break reading.
    return ReadDataFile(storage, path, StatValueCount, StatDecoys);
}

bool DeleteStatisticFile(Storage& storage, const std::string& exeDir)
{
    return storage.Remove(StatisticPath(exeDir, StatisticFileName));
}

} // namespace vexmoor
