#include "engine/core/Random.h"

#include <random>

namespace bb {

namespace {
// The engine draws its own numbers from the raw generator: the standard distributions differ
// between library versions, which would break replays.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(0);
    return generator;
}
} // namespace

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

std::uint64_t Random::Peek() {
    std::mt19937_64 copy = Generator();
    return copy();
}

float Random::Value() {
    return static_cast<float>(Generator()() >> 40) / static_cast<float>(1ull << 24);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Generator()() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace bb
