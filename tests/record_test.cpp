/*
 * Checks pure functions and field lists of the core against tables of inputs and exact expected
 * results. The tests share no state, so they can run in any order, and each failure message names
 * the input or field concerned.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/denominations.h"
#include "core/game_state.h"
#include "core/number_text.h"

namespace {

TEST(Record, DollarsPerCreditFallsBackToTheSmallest) {
    // The denominations are in cents, so 25 gives 0.25; 37, 0 and -100 match none and get the
    // smallest value.
    const std::pair<double, double> cases[] = {{25, 0.25}, {50, 0.5},   {100, 1},   {200, 2},
                                               {500, 5},   {1000, 10},  {2500, 25}, {37, 0.25},
                                               {0, 0.25},  {-100, 0.25}};
    for (auto [denom, dollars] : cases) EXPECT_EQ(core::dollarsPerCredit(denom), dollars) << denom;
}

TEST(Record, CreditsRoundToNearestWithHalvesUp) {
    struct Case {
        double credit, denom2, credits;
    };
    // 4925 / 10 is 492.5 and goes up to 493, while 492.475 goes down to 492 and 199.99 up to 200.
    for (Case c : {Case{5000, 0.25, 20000}, Case{5000, 25, 200}, Case{4925, 10, 493},
                   Case{4924.75, 10, 492}, Case{4999.75, 25, 200}, Case{0, 5, 0}})
        EXPECT_EQ(core::balanceInCredits(c.credit, c.denom2), c.credits)
            << c.credit << "/" << c.denom2;
}

TEST(Record, EveryFieldIsListedOnceByItsName) {
    // One set serves both lists, so a name used by a scalar and an array fails too.
    std::set<std::string> names;
    for (const auto& f : core::scalarFields()) EXPECT_TRUE(names.insert(f.name).second) << f.name;
    for (const auto& a : core::arrayFields()) EXPECT_TRUE(names.insert(a.name).second) << a.name;
    for (const char* expected : {"credit", "numberspicked", "ball10h10", "ball10bonusmoney",
                                 "sessionpercent", "statsscroll", "n", "z", "b", "swipe"})
        EXPECT_TRUE(names.count(expected)) << expected;
}

TEST(NumberText, WholeNumbersPlainOthersWithTwoDecimals) {
    // Negative zero must lose its sign, and 4997.5 is padded to two decimals.
    const std::pair<double, const char*> cases[] = {{5000, "5000"},
                                                    {0, "0"},
                                                    {-0.0, "0"},
                                                    {-250, "-250"},
                                                    {4999.75, "4999.75"},
                                                    {4997.5, "4997.50"},
                                                    {500.0 / 24, "20.83"},
                                                    {-1234.5, "-1234.50"},
                                                    {75, "75"}};
    for (auto [value, text] : cases) EXPECT_EQ(core::numberText(value), text) << value;
    // 1e300 is whole but beyond any 64-bit integer; only some text is required, not particular
    // digits.
    EXPECT_FALSE(core::numberText(1e300).empty());
}

}  // namespace
