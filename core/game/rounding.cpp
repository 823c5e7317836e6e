/*
 * Computes rounded quotients, and sums and products that stop at the limits of their type instead
 * of wrapping. AddCount builds on AddMoney; nothing is kept between calls.
 */
#include "core/game/rounding.h"

#include <limits>

namespace vexmoor {

std::int64_t RoundDiv(std::int64_t num, std::int64_t den)
{
    // Work in 128 bits so that no quotient of two 64-bit values can overflow.
    const __int128 n = num;
    const __int128 d = den;
    __int128 q = n / d; // truncates toward zero
    __int128 r = n % d; // same sign as n
    // For -5 / 2, q = -2 and r = -1 become q = -3 and r = 1. The half is then exact and q is odd,
    // so the result goes up to the even -2.
    if (r < 0) {        // floor division: remainder in [0, d)
        r += d;
        q -= 1;
    }
    const __int128 twice = 2 * r;
    if (twice > d || (twice == d && (q & 1) != 0))
        q += 1;
    return static_cast<std::int64_t>(q);
}

std::int64_t AddMoney(std::int64_t a, std::int64_t b)
{
    std::int64_t sum;
    // A sum can overflow only when a and b have the same sign, so b alone tells which limit
    // applies.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

std::int64_t MulMoney(std::int64_t a, std::int64_t b)
{
    std::int64_t product;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min()
                                  : std::numeric_limits<std::int64_t>::max();
    return product;
}

std::int32_t AddCount(std::int32_t a, std::int64_t b)
{
    // AddMoney has capped the 64-bit sum already, so the checks below never see a wrapped value.
    const std::int64_t sum = AddMoney(a, b);
    if (sum > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

} // namespace vexmoor
