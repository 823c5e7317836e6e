/*
 * Converts the statistic between named fields and one array of twelve numbers, and resets it to
 * its defaults.
 */
#include "core/game/statrecord.h"

namespace vexmoor {

std::array<std::int32_t, 12> StatRecord::Counters() const
{
    // The order must match SetCounters index for index: Rounds is element 9 in both, and changing
    // one alone would mix up stored figures.
    return {DoubleKills, TripleKills, MasterKills, UltraKills, KilledVictims, KilledDragons,
            Bombings,    TotalHits,   TotalMisses, Rounds,     MoneyWon,      MoneyLost};
}

void StatRecord::SetCounters(const std::array<std::int32_t, 12>& v)
{
    DoubleKills = v[0];
    TripleKills = v[1];
    MasterKills = v[2];
    UltraKills = v[3];
    KilledVictims = v[4];
    KilledDragons = v[5];
    Bombings = v[6];
    TotalHits = v[7];
    TotalMisses = v[8];
    Rounds = v[9];
    MoneyWon = v[10];
    MoneyLost = v[11];
}

void ClearStatRecord(StatRecord& record)
{
    record = StatRecord{};
}

} // namespace vexmoor
