#pragma once
// Random: the one seeded generator behind every random choice the game makes, so that a run with
// the same seed and inputs makes the same choices. Main thread only.

#include <cstdint>

namespace bb {

struct Random {
    static void Seed(std::uint64_t seed);
    // A whole number in [minInclusive, maxExclusive); minInclusive if the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A number in [0, 1).
    static float Value();
    // The generator's next raw number, without drawing it (the determinism hash).
    static std::uint64_t Peek();
};

} // namespace bb
