#pragma once
// The process's one pseudo-random generator, handed to whatever draws (placements, keys, padding).
#include <cstdint>
#include <random>

namespace vexmoor {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // Uniform integer from 0 to n - 1 (n > 0).
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    // Uniform integer from lo to hi inclusive.
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }

private:
    std::mt19937_64 engine_;
};

} // namespace vexmoor
