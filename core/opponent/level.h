#pragma once
// The computer opponent's levels, and the file in the player's data folder where its Hard level
// keeps what it learned of each player.
namespace vexmoor {

enum class OpponentLevel { Easy, Normal, Hard };

inline constexpr const char* LearnedFileName = "learned.txt";

} // namespace vexmoor
