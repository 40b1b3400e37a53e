#pragma once
#include <cstdint>

namespace platform {

// Uniform whole numbers. The same seed gives the same numbers on every compiler and platform.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint64_t seed) = 0;
    // A uniform whole number in the closed range [low, high]; low <= high.
    virtual int uniform(int low, int high) = 0;
};

}  // namespace platform
