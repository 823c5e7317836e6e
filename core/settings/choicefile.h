#pragma once
// The player's choices that setup.ini does not hold, each in a small file of its own in the data
// folder: one section, one key, read when first needed and written atomically. A missing or
// unreadable file, or a value not understood, reads as the default; setup.ini never changes for them.
//   opponent.ini   [Computer] Level=easy|normal|hard        (core/settings/opponentchoice.h)
//   internet.ini   [Host] OpenToInternet=yes|no              (off by default)
//   sound.ini      [Sound] On=yes|no                          (on by default)
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vexmoor {

class Storage;

inline constexpr std::size_t ChoiceFileLimit = 64 * 1024;

// The value of key in [section] of the file at path, without blanks at its ends; none when the
// file, the section or the key is missing or the file cannot be read.
std::optional<std::string> ReadChoice(Storage& storage, const std::string& path, std::string_view section,
                                      std::string_view key);
// Writes the file with this one value; true when written.
bool StoreChoice(Storage& storage, const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value);

inline constexpr const char* InternetChoiceFileName = "internet.ini";
// dataDir: the player's data folder, with a trailing separator.
bool ReadInternetChoice(Storage& storage, const std::string& dataDir);
bool StoreInternetChoice(Storage& storage, const std::string& dataDir, bool open);

inline constexpr const char* SoundChoiceFileName = "sound.ini";
// Sound is on unless the file says "no".
bool ReadSoundChoice(Storage& storage, const std::string& dataDir);
bool StoreSoundChoice(Storage& storage, const std::string& dataDir, bool on);

} // namespace vexmoor
