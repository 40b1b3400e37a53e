#include "app/sim/statistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Closed forms of the chi-square tail for small even and odd degrees of freedom.
TEST(ChiSquareSurvival, MatchesClosedForms) {
    struct Case {
        int degrees;
        double statistic;
        double expected;
    };
    const Case cases[] = {
        {1, 3.841458820694124, 0.05},
        {1, 0.5, std::erfc(std::sqrt(0.25))},
        {2, 0.3, std::exp(-0.15)},
        {2, 40, std::exp(-20)},
        {4, 3, std::exp(-1.5) * (1 + 1.5)},
        {4, 25, std::exp(-12.5) * (1 + 12.5)},
        {6, 10, std::exp(-5) * (1 + 5 + 12.5)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(sim::chiSquareSurvival(c.statistic, c.degrees) / c.expected, 1, 1e-9)
            << c.degrees << " degrees at " << c.statistic;
    EXPECT_EQ(sim::chiSquareSurvival(0, 79), 1);
    // The median of chi-square(79) lies just below its mean.
    EXPECT_NEAR(sim::chiSquareSurvival(78.334, 79), 0.5, 1e-3);
}

TEST(Pearson, PoolsRareCellsBeforeTesting) {
    // The last two cells expect 3 and 1: they pool into the third, which then expects 14.
    const sim::ChiSquare test = sim::pearson({52, 30, 12, 4, 2}, {50, 32, 10, 3, 1});
    const double expected = 4.0 / 50 + 4.0 / 32 + 16.0 / 14;
    EXPECT_NEAR(test.statistic, expected, 1e-12);
    EXPECT_EQ(test.degreesOfFreedom, 2);
    EXPECT_NEAR(test.pValue, std::exp(-expected / 2), 1e-12);
}

}  // namespace
