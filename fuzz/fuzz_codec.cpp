// The scrambled line file: any values written come back from the file's text, and any text
// given to the reader is read or refused without harm.
#include "fuzz/fuzzcheck.h"
#include "core/game/gamestate.h"
#include "core/persistence/codec.h"
#include "core/persistence/slots.h"
#include "core/settings/settings.h"
#include "support/memorystorage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace vexmoor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int count = 1 + data[0] % 12;
    const int decoys = data[1] % 9;
    const std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);

    // the input as a file's text
    const std::vector<std::string> lines = SplitFileLines(rest);
    if (const auto values = ReadScrambledLines(lines, count, decoys))
        FUZZ_CHECK(values->size() == static_cast<std::size_t>(count));
    BitsToText(rest);
    BitsToNumberText(rest);
    NumberTextToBits(rest.substr(0, 20));
    if (!rest.empty())
        UnscrambleText(rest, rest.substr(0, KeyLength));

    // the input as values: every code but 255 comes back (the format adds modulo 255)
    std::vector<std::string> values(static_cast<std::size_t>(count));
    std::size_t at = 0;
    for (std::string& value : values) {
        while (at < rest.size() && value.size() < MaxStoredValueLength && rest[at] != '\xff')
            value.push_back(rest[at++]);
        ++at;
    }
    RandomSource random(size);
    const std::string file = JoinFileLines(WriteScrambledLines(values, decoys, random));
    const auto back = ReadScrambledLines(SplitFileLines(file), count, decoys);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(*back == values);

    // a name the rule for names allows is one every savegame keeps
    const std::string name = rest.substr(0, MaxNameLength);
    if (IsStorableName(name)) {
        MemoryStorage storage;
        const Prompts prompts;
        GameState game;
        FUZZ_CHECK(SaveSlot(storage, "/game/", 1, name, game, random, prompts));
        const SlotLoad load = LoadSlot(storage, "/game/", 1, game, prompts);
        FUZZ_CHECK(load.loaded && load.PlayerName == name);
    }
    return 0;
}
