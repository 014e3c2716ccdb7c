/*
 * Implements the seeded generator and the one instance the whole run shares; setSeed() replaces
 * that instance, so its stream starts over.
 */
#include "platform/time/Random.h"

#include <random>

namespace platform {

Random::Random(std::uint64_t seed) : seed_(seed), state_(seed) {}

// splitmix64: tiny, fast, and every seed (0 included) gives a good stream.
std::uint64_t Random::nextBits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Random::next() {
    // Keeps the top 53 bits and divides by 2^53, so the largest result is 1 - 2^-53, never 1.
    return static_cast<double>(nextBits() >> 11) * (1.0 / 9007199254740992.0);
}

Random& Random::current() {
    static Random r{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()};
    return r;
}

void Random::setSeed(std::uint64_t seed) {
    current() = Random(seed);
}

}  // namespace platform
