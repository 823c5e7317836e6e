#pragma once
// The level the player last chose for "Duel the computer", kept in a file of its own in the
// player's data folder, "opponent.ini":
//   [Computer]
//   Level=hard
// Level is "easy", "normal" or "hard". A missing or unreadable file, or any other value, reads as
// Normal; the file is written atomically and setup.ini never changes for it.
#include "core/opponent/level.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vexmoor {

class Storage;

inline constexpr const char* OpponentChoiceFileName = "opponent.ini";

// dataDir: the player's data folder, with a trailing separator.
OpponentLevel ReadOpponentChoice(Storage& storage, const std::string& dataDir);
// True when written.
bool StoreOpponentChoice(Storage& storage, const std::string& dataDir, OpponentLevel level);

} // namespace vexmoor
