// The Hard level's learned file from anywhere, read as the opponent reads it at start-up, then
// played from and learned into.
#include "fuzz/fuzzcheck.h"
#include "core/opponent/levels.h"
#include "support/memorystorage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

using namespace vexmoor;

namespace {
const std::string Path = "/data/learned.txt";

bool DistinctWithin(const std::array<int, 5>& cells, int first, std::set<int>& seen)
{
    for (const int cell : cells)
        if (cell < first || cell > first + 24 || !seen.insert(cell).second)
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    MemoryStorage storage;
    storage.files[Path] = bytes;
    const Prompts prompts;
    const LearnedMemory memory = LoadLearned(storage, Path, prompts);

    // a file that is read writes back a file that reads the same; one that is not read is kept
    // whole, and nothing is learned of it
    if (storage.Exists(Path)) {
        const std::string written = FormatLearned(memory);
        const std::optional<LearnedMemory> back = ParseLearned(written);
        FUZZ_CHECK(back && FormatLearned(*back) == written);
    } else {
        FUZZ_CHECK(memory.players.empty());
        FUZZ_CHECK(storage.at(Path + ".damaged") == bytes);
    }
    FUZZ_CHECK(memory.players.size() <= MaxLearnedPlayers);

    // whatever it holds, Hard plans duels a window could play and learns them
    OpponentMind hard(OpponentLevel::Hard);
    hard.SetMemory(memory);
    RandomSource random(size);
    const std::string nick = memory.players.empty() ? std::string("Tester") : memory.players.front().nick;
    for (int duel = 0; duel < 3; ++duel) {
        const DuelPlan plan = hard.Plan(random, nick);
        std::set<int> own;
        std::set<int> bombs;
        FUZZ_CHECK(DistinctWithin(plan.hiding.victims, 26, own) && DistinctWithin(plan.hiding.dragons, 26, own));
        FUZZ_CHECK(DistinctWithin(plan.bombs, 1, bombs));
        hard.Learn(nick, plan, DuelSeen{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, DuelOutcome::Lost});
    }
    const std::optional<LearnedMemory> again = ParseLearned(FormatLearned(hard.Memory()));
    FUZZ_CHECK(again.has_value());
    return 0;
}
