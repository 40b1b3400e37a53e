/*
 * Expands one 64-bit seed into four state words, then draws from them by shifts, xors and
 * rotations. Ranged draws go from uniform through below to next, and a rejected value costs an
 * extra step of the state.
 */
#include "platform/xoshiro_random.h"

namespace platform {
namespace {
// k must be 1 to 63: a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

void XoshiroRandom::seed(std::uint64_t seed) {
    for (auto& word : s_) word = splitmix64(seed);
}

std::uint64_t XoshiroRandom::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    // Taken before s_[1] changes below.
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

// The range must not be 0. For 10, 2^64 mod 10 is 6, so raw values 0 to 5 are drawn again.
std::uint64_t XoshiroRandom::below(std::uint64_t range) {
    // 2^64 mod range values at the bottom would make the low results more likely: skip them.
    const std::uint64_t threshold = (0 - range) % range;
    for (;;) {
        const std::uint64_t r = next();
        if (r >= threshold) return r % range;
    }
}

int XoshiroRandom::uniform(int low, int high) {
    if (high <= low) return low;
    // Widened first, since high - low can overflow an int; the full int range gives 2^32.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    return static_cast<int>(static_cast<std::int64_t>(low) +
                            static_cast<std::int64_t>(below(range)));
}

}  // namespace platform
