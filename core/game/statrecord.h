#pragma once
// The player's lifetime statistic: twelve counters in their stored order, then two spare texts.
#include <array>
#include <cstdint>
#include <string>

namespace vexmoor {

struct StatRecord {
    std::int32_t DoubleKills = 0;
    std::int32_t TripleKills = 0;
    std::int32_t MasterKills = 0;
    std::int32_t UltraKills = 0;
    std::int32_t KilledVictims = 0;
    std::int32_t KilledDragons = 0;
    std::int32_t Bombings = 0;
    std::int32_t TotalHits = 0;
    std::int32_t TotalMisses = 0;
    std::int32_t Rounds = 0;
    std::int32_t MoneyWon = 0;
    std::int32_t MoneyLost = 0;
    std::string ReservedText1;
    std::string ReservedText2;

    // The twelve counters in field order (the order of the statistics file).
    std::array<std::int32_t, 12> Counters() const;
    void SetCounters(const std::array<std::int32_t, 12>& values);
};

// Sets all twelve counters to 0 and empties both texts.
void ClearStatRecord(StatRecord& record);

} // namespace vexmoor
