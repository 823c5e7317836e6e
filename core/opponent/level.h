#pragma once
// The computer opponent's levels, and the file in the player's data folder where its Hard level
// keeps what it learned of each player.
#include <optional>
#include <string_view>

namespace vexmoor {

enum class OpponentLevel { Easy, Normal, Hard };

inline constexpr const char* LearnedFileName = "learned.txt";

// The level's name on the opponent's command line: "easy", "normal", "hard".
const char* LevelName(OpponentLevel level);
// The level a command-line name stands for, or none.
std::optional<OpponentLevel> LevelFromName(std::string_view name);

} // namespace vexmoor
