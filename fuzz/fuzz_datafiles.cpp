// A savegame slot and a statistics file from anywhere, read as the game reads them at start-up,
// on loading and in "Show a .stat file".
#include "fuzz/fuzzcheck.h"
#include "core/game/gamestate.h"
#include "core/persistence/codec.h"
#include "core/persistence/slots.h"
#include "core/persistence/statistics.h"
#include "support/memorystorage.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace vexmoor;

namespace {
const std::string Folder = "/game/";

bool SameGame(const GameState& a, const GameState& b)
{
    return a.PlayerMoney == b.PlayerMoney && a.GameType == b.GameType && a.DeadVictims == b.DeadVictims &&
           a.DeadDragons == b.DeadDragons && a.MarkedCells == b.MarkedCells && a.MarkCount == b.MarkCount &&
           a.RoundBalance == b.RoundBalance;
}

bool KeptSomewhere(const MemoryStorage& storage, const std::string& bytes)
{
    for (const auto& [path, content] : storage.files) {
        if (content == bytes)
            return true;
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    MemoryStorage storage;
    storage.files[SlotPath(Folder, 2)] = bytes;
    storage.files[StatisticPath(Folder, StatisticFileName)] = bytes;
    storage.files["/elsewhere/export.stat"] = bytes;
    const Prompts prompts; // every question is a No

    // a load that fails changes nothing of the running game
    GameState state;
    state.PlayerMoney = 4711;
    state.GameType = 2;
    state.DeadVictims = 17;
    state.MarkedCells[3] = true;
    state.MarkCount = 1;
    const GameState before = state;
    const SlotLoad load = LoadSlot(storage, Folder, 2, state, prompts);
    if (!load.loaded)
        FUZZ_CHECK(SameGame(state, before));
    else
        FUZZ_CHECK(load.contents.PlayerName.size() <= MaxStoredValueLength);
    const SlotFile slot = ReadSlotFile(storage, Folder, 2);
    FUZZ_CHECK((slot.status == DataFileStatus::Read) == load.loaded);

    // a statistic that cannot be read applies nothing and is kept
    StatRecord record;
    record.DoubleKills = 3;
    record.MoneyWon = 900;
    const StatRecord recordBefore = record;
    if (!LoadStatistic(storage, Folder, record, prompts)) {
        FUZZ_CHECK(record.Counters() == recordBefore.Counters());
        FUZZ_CHECK(KeptSomewhere(storage, bytes));
    }

    const DataFileValues shown = ReadStatisticFile(storage, "/elsewhere/export.stat");
    if (shown.status == DataFileStatus::Read)
        FUZZ_CHECK(shown.values.size() == static_cast<std::size_t>(StatValueCount));
    return 0;
}
