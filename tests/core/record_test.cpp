/*
 * Checks the money arithmetic, the field lists of the game record and the text form of numbers,
 * with plain function calls and no game screen. Tables of worked cases cover the rounding rules,
 * and a large generated set compares the number text with printf.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/denominations.h"
#include "core/game_state.h"
#include "core/number_text.h"

namespace {

TEST(Record, DollarsPerCreditFallsBackToTheSmallest) {
    // The denominations are in cents. 37, 0 and -100 match no known one and give 0.25.
    const std::pair<double, double> cases[] = {{25, 0.25}, {50, 0.5},   {100, 1},   {200, 2},
                                               {500, 5},   {1000, 10},  {2500, 25}, {37, 0.25},
                                               {0, 0.25},  {-100, 0.25}};
    for (auto [denom, dollars] : cases) EXPECT_EQ(core::dollarsPerCredit(denom), dollars) << denom;
}

TEST(Record, CreditsRoundToNearestWithHalvesUp) {
    struct Case {
        double credit, denom2, credits;
    };
    // 4925 / 10 is 492.5 and goes up to 493, while 4924.75 / 10 is 492.475 and goes down to 492.
    for (Case c : {Case{5000, 0.25, 20000}, Case{5000, 25, 200}, Case{4925, 10, 493},
                   Case{4924.75, 10, 492}, Case{4999.75, 25, 200}, Case{0, 5, 0}})
        EXPECT_EQ(core::balanceInCredits(c.credit, c.denom2), c.credits)
            << c.credit << "/" << c.denom2;
}

TEST(Record, EveryFieldIsListedOnceByItsName) {
    // One set serves both lists, so a scalar and an array sharing a name fail as well.
    std::set<std::string> names;
    for (const auto& f : core::scalarFields()) EXPECT_TRUE(names.insert(f.name).second) << f.name;
    for (const auto& a : core::arrayFields()) EXPECT_TRUE(names.insert(a.name).second) << a.name;
    for (const char* expected : {"credit", "numberspicked", "ball10h10", "ball10bonusmoney",
                                 "sessionpercent", "statsscroll", "n", "z", "b", "swipe"})
        EXPECT_TRUE(names.count(expected)) << expected;
}

TEST(NumberText, WholeNumbersPlainOthersWithTwoDecimals) {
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
    EXPECT_FALSE(core::numberText(1e300).empty());
}

// The text is the one printf's "%.0f" and "%.2f" give, to the digit: exact halves round to
// even, values just under a half round down, and the widest values keep every digit.
TEST(NumberText, SameDigitsAsPrintf) {
    auto printed = [](double value) {
        char buffer[512];
        // From 1e15 up even whole numbers take two decimals: 999999999999999 prints plain, 1e15
        // ends in ".00".
        const bool whole = value == std::floor(value) && std::fabs(value) < 1e15;
        // Negative zero compares equal to 0 and is replaced, or printf would give "-0".
        std::snprintf(buffer, sizeof buffer, whole ? "%.0f" : "%.2f", value == 0 ? 0.0 : value);
        return std::string(buffer);
    };
    std::vector<double> values = {
        0.125, 0.375,  -0.125, 2.675,  1.005,  0.005, -0.001,     999999999999999,    1e15,
        -1e15, 4.5e15, 1e300,  -1e300, 5e-324, 0.995, 1e15 + 0.5, -9007199254740993.0};
    // The fixed seed yields the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(13);
    for (int i = 0; i < 20000; ++i) {
        // Converted to double before the subtraction; in unsigned arithmetic a small remainder
        // would wrap round. The range is -1000000 to 1000000.
        const double cents = static_cast<double>(random() % 2000001) - 1000000;
        values.push_back(cents / 100);
        // Eighths are exact in binary, so many are true halves at the third decimal: 1 / 8 is
        // 0.125 and prints as 0.12.
        values.push_back(cents / 8);
        // The shift leaves 53 bits, which a double holds exactly; the scaling then spreads the
        // values over many sizes.
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), -int(random() % 60)));
    }
    for (double value : values) EXPECT_EQ(core::numberText(value), printed(value)) << value;
}

}  // namespace
