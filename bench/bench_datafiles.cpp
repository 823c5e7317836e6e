// Writing and reading back one statistics file and one savegame file through real files,
// encode + atomic write + read + decode, per file, through the program's own storage. Prints microseconds per round.
#include "core/game/gamestate.h"
#include "core/game/statrecord.h"
#include "core/persistence/codec.h"
#include "core/persistence/slots.h"
#include "core/persistence/statistics.h"
#include "platform/qtstorage.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

using namespace vexmoor;

namespace {
template <typename F>
double MicrosecondsPerRound(int rounds, F&& round)
{
    for (int i = 0; i < rounds / 10; ++i) // warm the caches first
        round();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i)
        round();
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / rounds;
}
} // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    // the folder may be given (to measure a particular disk); the default is the system's temporary folder
    const fs::path folder = (argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path()) /
                            ("vexmoor-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string exeDir = folder.string() + "/";
    const int rounds = argc > 2 ? std::stoi(argv[2]) : 2000;

    RandomSource random(1);
    QtStorage storage;
    const Prompts quiet;
    StatRecord stats;
    stats.SetCounters({12, 5, 2, 1, 4711, 2345, 1500, 7056, 443, 1500, 2147483647, -98765});
    StatRecord back;
    bool ok = true;
    const double stat = MicrosecondsPerRound(rounds, [&] {
        ok = SaveStatistic(storage, exeDir, StatisticFileName, stats, random, quiet) && ok;
        ok = LoadStatistic(storage, exeDir, back, quiet) && ok;
    });
    ok = ok && back.Counters() == stats.Counters();

    GameState game;
    game.PlayerMoney = 3000000000LL;
    game.DeadVictims = -37;
    game.DeadDragons = 12;
    game.GameType = 2;
    GameState loaded;
    const double slot = MicrosecondsPerRound(rounds, [&] {
        storage.Remove(SlotPath(exeDir, 1)); // an empty slot asks nothing
        ok = SaveSlot(storage, exeDir, 1, "Benchmark player", game, random, quiet) && ok;
        ok = LoadSlot(storage, exeDir, 1, loaded, quiet).loaded && ok;
    });
    ok = ok && loaded.PlayerMoney == game.PlayerMoney && loaded.DeadVictims == game.DeadVictims;

    // the same files without the disk: encode, lay out, split and decode in memory
    const std::vector<std::string> statValues(12, "2147483647");
    const std::vector<std::string> slotValues = {"Benchmark player", "3000000000", "-37", "12", "2"};
    const auto inMemory = [&](const std::vector<std::string>& values, int decoys) {
        return MicrosecondsPerRound(rounds, [&] {
            const std::string text = JoinFileLines(WriteScrambledLines(values, decoys, random));
            ok = ReadScrambledLines(SplitFileLines(text), static_cast<int>(values.size()), decoys) == values && ok;
        });
    };
    const double statCodec = inMemory(statValues, StatDecoys);
    const double slotCodec = inMemory(slotValues, SlotDecoys);

    fs::remove_all(folder);
    std::printf("statistics file (52 lines): write + read %.1f us per file\n", stat);
    std::printf("savegame file (25 lines):   write + read %.1f us per file\n", slot);
    std::printf("statistics file, codec only: %.1f us per file\n", statCodec);
    std::printf("savegame file, codec only:   %.1f us per file\n", slotCodec);
    std::printf("folder: %s, rounds: %d, %s\n", folder.parent_path().c_str(), rounds, ok ? "all read back" : "FAILED");
    return ok ? 0 : 1;
}
