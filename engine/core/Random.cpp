#include "engine/core/Random.h"

namespace rb {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    // SplitMix spreads any seed, 0 included, over a state that is never all zero.
    uint64_t x = seed;
    for (int i = 0; i < 4; i += 2) {
        uint64_t z = SplitMix(x);
        s_[i] = static_cast<uint32_t>(z);
        s_[i + 1] = static_cast<uint32_t>(z >> 32);
    }
}

uint32_t Random::Next() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int32_t Random::Int(int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    // Multiply-shift keeps the spread even enough for game choices without a rejection loop.
    uint64_t pick = (static_cast<uint64_t>(Next()) * span) >> 32;
    return static_cast<int32_t>(static_cast<int64_t>(lo) + static_cast<int64_t>(pick));
}

float Random::Value() {
    return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace rb
