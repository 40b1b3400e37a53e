/*
 * Checks the range that the sum of many random pays falls in against the same range reached
 * another way. Short runs are compared with the full distribution of the sum, built by repeated
 * convolution, and a long run with the Cornish-Fisher expansion. The pay distributions fed to
 * these tests are themselves checked against the moments of the odds sheet. In each distribution
 * the index is the pay and the entry its probability.
 */
#include "app/sim/sum_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/sim/pay_distribution.h"
#include "game/odds/par_sheet.h"

namespace {

using sim::PayDistribution;

// The range by its definition, from the whole distribution of the sum.
sim::SumRange byDefinition(const PayDistribution& sum, double tail) {
    sim::SumRange r;
    double below = 0;
    bool lowFound = false;
    for (std::size_t k = 0; k < sum.size(); ++k) {
        below += sum[k];
        // low is the first sum whose cumulative probability exceeds the tail, high the first with
        // no more than the tail left above it. One fair coin with a tail of 0.005 gives 0 and 1.
        if (!lowFound && below > tail) {
            r.low = k;
            lowFound = true;
        }
        // Stopping here cannot leave low unset while the tail is under one half: below is then at
        // least 1 - tail, which is more than tail.
        if (1 - below <= tail) {
            r.high = k;
            break;
        }
    }
    return r;
}

TEST(SumRange, MatchesTheDistributionOfTheSumByRepeatedConvolution) {
    struct Case {
        std::string name;
        PayDistribution pay;
        int count;
        double tail;
    };
    const PayDistribution tenSpots = sim::gamePays(10).base;
    const Case cases[] = {
        {"a fair coin, far from zero", {0.5, 0.5}, 3000, 0.005},
        {"a rare win", {0.7, 0.3}, 50, 0.005},
        // A jackpot of 1000 once in 1000: the sum is 0 most of the time, and its upper end
        // lies a whole jackpot above the mean.
        {"a lone jackpot", {0.999, 0, 0, 0, 0, 0}, 300, 0.005},
        {"ten spots' pays", tenSpots, 40, 0.005},
        {"ten spots' pays, a wider tail", tenSpots, 25, 0.05},
    };
    // A copy of each case, since the jackpot's distribution is completed below and cases is const.
    for (Case c : cases) {
        if (c.name == "a lone jackpot") {
            // Index 1000 must exist to hold the jackpot. Over 300 draws the chance of more than
            // one win is about 0.037 and of more than two about 0.004, so with a tail of 0.005 the
            // range is 0 to 2000.
            c.pay.resize(1001, 0.0);
            c.pay[1000] = 0.001;
        }
        const sim::SumRange expected = byDefinition(sim::convolvePower(c.pay, c.count), c.tail);
        const sim::SumRange got = sim::sumRange(c.pay, static_cast<std::uint64_t>(c.count), c.tail);
        EXPECT_EQ(got.low, expected.low) << c.name;
        EXPECT_EQ(got.high, expected.high) << c.name;
        EXPECT_TRUE(got.exact) << c.name;
    }
}

TEST(SumRange, AConstantPayAndNoDrawsGiveASinglePoint) {
    // The pay is 2 with certainty, so seven draws make 14 and the spread is zero.
    const sim::SumRange constant = sim::sumRange({0, 0, 1}, 7, 0.005);
    EXPECT_EQ(constant.low, 14U);
    EXPECT_EQ(constant.high, 14U);
    const sim::SumRange none = sim::sumRange({0.5, 0.5}, 0, 0.005);
    EXPECT_EQ(none.low, 0U);
    EXPECT_EQ(none.high, 0U);
}

// By a long run the skew has faded enough for the expansion to agree with the exact range.
TEST(SumRange, CornishFisherAgreesWithTheExactRangeOfALongRun) {
    const PayDistribution whole = sim::gamePays(10).whole;
    const std::uint64_t games = 2'000'000;
    const sim::SumRange exact = sim::sumRange(whole, games, 0.005);
    const sim::SumRange expansion = sim::cornishFisherRange(whole, games, 0.005);
    // If this range were not exact, the comparison below would set one approximation against
    // another, so the test stops here.
    ASSERT_TRUE(exact.exact);
    EXPECT_FALSE(expansion.exact);
    // Scaled by the root of the games, as the standard deviation of a sum of independent pays
    // grows. It comes to about 9603, so each end may differ by about 96.
    const double spread = 6.79 * std::sqrt(static_cast<double>(games));
    EXPECT_NEAR(static_cast<double>(expansion.low), static_cast<double>(exact.low), 0.01 * spread);
    EXPECT_NEAR(static_cast<double>(expansion.high), static_cast<double>(exact.high),
                0.01 * spread);
}

// The distributions and the PAR sheet's moments are computed apart: they must agree.
TEST(GamePays, HaveThePayTablesMeansAndSpread) {
    for (int spots = 3; spots <= 10; ++spots) {
        const odds::SpotSheet sheet = odds::spotSheet(spots);
        const sim::GamePays pays = sim::gamePays(spots);
        // Returns the total probability, the mean and the standard deviation. For {0.5, 0.5} these
        // are 1, 0.5 and sqrt(0.5 - 0.25) = 0.5.
        const auto moments = [](const PayDistribution& d) {
            double total = 0, mean = 0, square = 0;
            for (std::size_t k = 0; k < d.size(); ++k) {
                total += d[k];
                mean += static_cast<double>(k) * d[k];
                square += static_cast<double>(k * k) * d[k];
            }
            return std::array<double, 3>{total, mean, std::sqrt(square - mean * mean)};
        };
        const auto base = moments(pays.base);
        const auto freePlay = moments(pays.freePlay);
        const auto whole = moments(pays.whole);
        const auto value = [](const odds::Fraction& f) { return static_cast<double>(f.value()); };
        EXPECT_NEAR(base[0], 1, 1e-12) << spots;
        EXPECT_NEAR(whole[0], 1, 1e-12) << spots;
        EXPECT_NEAR(base[1], value(sheet.baseReturn), 1e-12) << spots;
        // Subtracting the squared mean magnifies rounding, and the spread is held to 1e-9 where
        // the means are held to 1e-12.
        EXPECT_NEAR(base[2], static_cast<double>(sheet.standardDeviation), 1e-9) << spots;
        // A free play pays double, so its mean is twice the base return.
        EXPECT_NEAR(freePlay[1], 2 * value(sheet.baseReturn), 1e-12) << spots;
        EXPECT_NEAR(whole[1], value(sheet.totalReturn), 1e-12) << spots;
        EXPECT_NEAR(whole[2], static_cast<double>(sheet.standardDeviationWithBonus), 1e-9) << spots;
    }
}

}  // namespace
