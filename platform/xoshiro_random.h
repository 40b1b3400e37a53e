#pragma once
#include <array>
#include <cstdint>

#include "platform/random_source.h"

namespace platform {

// xoshiro256** seeded through splitmix64: fully specified here, so a seed gives the same
// numbers on every compiler and standard library (std::uniform_int_distribution does not).
class XoshiroRandom final : public RandomSource {
public:
    explicit XoshiroRandom(std::uint64_t seed = 0) { XoshiroRandom::seed(seed); }
    void seed(std::uint64_t seed) override;
    int uniform(int low, int high) override;
    std::uint64_t next();
    // An unbiased whole number in [0, range), by rejection of the short final block.
    std::uint64_t below(std::uint64_t range);

private:
    std::array<std::uint64_t, 4> s_{};
};

}  // namespace platform
