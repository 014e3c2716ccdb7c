#pragma once

#include <cstdint>

namespace platform {

// The run's source of random numbers. One seeded generator for the whole run, so that a run
// started with the same seed (the headless player's --seed) makes the same choices everywhere;
// the numbers are computed by hand, not by the standard library's distributions, so they are
// the same on every standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed);

    // Uniform in [0, 1).
    double next();
    std::uint64_t nextBits();
    std::uint64_t seed() const { return seed_; }

    // The run's generator, seeded from the system until setSeed() is called.
    static Random& current();
    static void setSeed(std::uint64_t seed);

  private:
    std::uint64_t seed_;
    std::uint64_t state_;
};

}  // namespace platform
