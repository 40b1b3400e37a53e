#pragma once
#include <cstdint>
#include <vector>

// Where the sum of many independent draws of a whole-number pay falls, from the exact
// distribution of one draw: pays are skewed far to the right (a rare jackpot, a bonus of
// twelve free plays), so the normal approximation misplaces the tails of short runs.

namespace sim {

// The probability of each pay 0, 1, 2, ... of one draw.
using PayDistribution = std::vector<double>;

struct SumRange {
    std::uint64_t low = 0;   // P(sum < low) <= tail
    std::uint64_t high = 0;  // P(sum > high) <= tail
    // True when the range comes from the whole distribution of the sum; false when the run
    // is so long that a skew-corrected normal approximation is used instead.
    bool exact = true;
};

// The range of the sum of `count` draws that leaves at most `tail` of the probability on
// each side, found from the distribution of the sum itself: the pay's discrete Fourier
// transform raised to the power `count` and transformed back, on a window of the sum wide
// enough that what wraps around it is negligible. Runs whose window would be longer than
// 2^22 are given cornishFisherRange instead.
SumRange sumRange(const PayDistribution& pay, std::uint64_t count, double tail);

// The Cornish-Fisher expansion of the sum's quantiles with its skewness and excess kurtosis
// (each shrinking with the count), rounded outwards to whole numbers.
SumRange cornishFisherRange(const PayDistribution& pay, std::uint64_t count, double tail);

// The distribution of the sum of `count` draws of `pay`, by repeated convolution: exact, and
// slow; for short sums.
PayDistribution convolvePower(const PayDistribution& pay, int count);

}  // namespace sim
