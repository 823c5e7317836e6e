#pragma once
// Money arithmetic: rounding of exact quotients and sums that saturate instead of wrapping.
#include <cstdint>

namespace vexmoor {

// The nearest integer to the exact quotient num / den (den > 0); an exact half
// goes to the even neighbour, for negative quotients too.
std::int64_t RoundDiv(std::int64_t num, std::int64_t den);

// a + b, held at the limits of the signed 64-bit range.
std::int64_t AddMoney(std::int64_t a, std::int64_t b);
// a * b, held at the limits of the signed 64-bit range.
std::int64_t MulMoney(std::int64_t a, std::int64_t b);
// a + b for the 32-bit counters, held at their limits.
std::int32_t AddCount(std::int32_t a, std::int64_t b);

} // namespace vexmoor
