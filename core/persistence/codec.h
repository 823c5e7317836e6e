#pragma once
// The bit-text codec and the scrambled line file shared by savegames and statistics files.
// Texts are 8-bit character codes in std::string; bit texts hold "0" and "1".
#include "core/game/randomsource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexmoor {

// Scrambled under a throw-away key, it becomes a decoy line of 288 characters.
inline constexpr const char* DecoyText = "~~~~ (< nothing to find here >) ~~~~";
// Characters of a key, and the code range they are drawn from.
inline constexpr int KeyLength = 20;
inline constexpr int KeyCodeLow = 32;
inline constexpr int KeyCodeHigh = 121;
// A length line is read from its first 8 characters, so a stored value can have at most this many.
inline constexpr std::size_t MaxStoredValueLength = 31;

// Binary digits of value (>= 0), most significant first, padded at the front to at least 8; never cut.
std::string NumberToBits(std::int64_t value);
// Every "0" becomes "1", every other character "0".
std::string InvertBits(const std::string& text);
// 0..255 from the first 8 characters ("1" counts, anything else does not). A shorter text
// counts its missing positions as not "1".
int BitsToNumber(const std::string& text);
// Inverted 8-digit groups of every character code.
std::string TextToBits(const std::string& text);
// Inverse of TextToBits; a trailing group of fewer than 8 characters is dropped.
std::string BitsToText(const std::string& bits);
// Inverted bits of a decimal value (0 or more): 8 characters up to 255, more above.
std::string NumberTextToBits(const std::string& decimal);
// Decimal text of the first 8 characters of an inverted bit text.
std::string BitsToNumberText(const std::string& bits);
// Adds the key's codes cyclically, modulo 255; 8 inverted bits per character.
std::string ScrambleText(const std::string& text, const std::string& key);
// Inverse of ScrambleText for codes 0..254 (code 255 comes back as 0). key must not be empty.
std::string UnscrambleText(const std::string& bits, const std::string& key);
// Appends count lines of width characters with codes 32..121, each drawn uniformly.
void AddRandomLines(int count, int width, std::vector<std::string>& lines, RandomSource& random);

// The 3N+2D lines of a scrambled line file for N values and D decoys per block,
// every line padded with random "0"/"1" to the longest one.
std::vector<std::string> WriteScrambledLines(const std::vector<std::string>& values, int decoys,
                                             RandomSource& random);
// The N values of a scrambled line file; nothing when the lines cannot hold them
// (too few lines, a length line pointing past its data line, a key line without a key).
std::optional<std::vector<std::string>> ReadScrambledLines(const std::vector<std::string>& lines, int count,
                                                           int decoys);

// The text of a file: CR LF after every line, the last one included.
std::string JoinFileLines(const std::vector<std::string>& lines);
// Lines of a file's text: CR LF, a lone CR and a lone LF each end a line.
std::vector<std::string> SplitFileLines(const std::string& content);

} // namespace vexmoor
