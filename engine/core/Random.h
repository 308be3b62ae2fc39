#pragma once
#include <cstdint>

namespace rb {

/**
 * The game's one source of randomness: a small fast generator (xoshiro128**) seeded once, so
 * that a run given the same seed makes the same choices in the same order.
 */
class Random {
  public:
    static constexpr uint64_t kDefaultSeed = 1;

    explicit Random(uint64_t seed = kDefaultSeed) { Seed(seed); }

    /** Starts the sequence again from seed. */
    void Seed(uint64_t seed);
    uint64_t CurrentSeed() const { return seed_; }

    /** A whole number from lo to hi, both included (lo when hi < lo). */
    int32_t Int(int32_t lo, int32_t hi);
    /** A number in [0, 1). */
    float Value();
    /** The next 32 raw bits. */
    uint32_t Next();

  private:
    uint64_t seed_ = kDefaultSeed;
    uint32_t s_[4] = {};
};

}  // namespace rb
