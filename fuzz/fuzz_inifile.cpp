// setup.ini from anywhere: read, changed through the settings and written back.
#include "fuzz/fuzzcheck.h"
#include "core/settings/settings.h"
#include "core/settings/tinifile.h"
#include "support/memorystorage.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace vexmoor;

namespace {
const std::string IniPath = "/game/setup.ini";
// A real setup.ini has some 150 bytes, and all the store's ways show in a few lines: a longer
// input (say 64 KB of line feeds) only slows a run twentyfold. tools/fuzz.sh gives the same
// -max_len; the size limit itself is the store's unit tests'.
constexpr std::size_t MaxInput = 4096;

// A name that passes the rule for names and that the store keeps exactly (no blanks around it).
std::string NameFrom(const std::string& bytes)
{
    std::string name;
    for (const char c : bytes.substr(0, MaxNameLength))
        name.push_back(static_cast<char>('!' + static_cast<unsigned char>(c) % 94));
    return name.empty() ? "Player" : name;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > MaxInput)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    MemoryStorage storage;
    storage.files[IniPath] = bytes;

    {
        // what the store writes, it reads back line for line
        TIniFile ini(storage, IniPath);
        ini.ReadString("Einstellungen", "Name", "0");
        const auto lines = ini.Lines();
        ini.Save();
        TIniFile again(storage, IniPath);
        FUZZ_CHECK(again.Lines() == lines);
    }

    Settings settings(storage, IniPath);
    settings.Read();
    const std::string player = NameFrom(bytes);
    const std::string duelist = NameFrom(bytes.size() > 7 ? bytes.substr(7) : std::string("Duelist"));
    FUZZ_CHECK(IsStorableName(player) && IsStorableName(duelist));
    // whatever else the file holds, a stored name is the name read next
    settings.StoreDialog(player, duelist, "Server", true, false);
    const SettingsValues values = settings.Read();
    FUZZ_CHECK(values.PlayerName == player);
    FUZZ_CHECK(values.MultiplayerName == duelist);
    FUZZ_CHECK(values.ServerName == "Server");
    FUZZ_CHECK(IsOn(values.Splash) && !IsOn(values.Fade));
    return 0;
}
