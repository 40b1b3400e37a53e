/*
 * Checks the odds library against figures worked out here by other methods. Pascal supplies exact
 * binomials for the counts, and hypergeometric supplies floating-point chances for returns,
 * spreads and the bonus. The parameterised tests repeat this for each playable spot count, taking
 * the pays from the game's own paytable. The remaining tests cover rejected spot counts and the
 * exact, overflow-checked Fraction arithmetic beneath the sheets.
 */
#include "game/odds/par_sheet.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "game/paytable.h"

namespace {

using odds::Fraction;
using odds::SpotSheet;

// Binomials by Pascal's rule: additions only, a different road from the library's products.
// Entries with k up to 20 never exceed C(80, 20), so 64 bits hold them.
struct Pascal {
    // Columns stop at 20, the balls in a draw. The zero fill matters: for k equal to n the rule
    // reads c[n - 1][n], which must be 0.
    std::array<std::array<std::uint64_t, 21>, 81> c{};
    Pascal() {
        for (int n = 0; n <= 80; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= std::min(n, 20); ++k) c[n][k] = c[n - 1][k - 1] + c[n - 1][k];
        }
    }
    // Choosing fewer than none or more than n has no ways, so it gives 0. Other calls need n up to
    // 80 and k up to 20 to stay inside the table.
    std::uint64_t operator()(int n, int k) const { return k < 0 || k > n ? 0 : c[n][k]; }
};

// P(h hits) when `drawn` balls come from `pool` numbers of which `marked` are marked, by the
// ratio of successive terms, starting from the chance that every ball misses.
std::vector<long double> hypergeometric(int pool, int marked, int drawn) {
    std::vector<long double> p(marked + 1, 0);
    // Each factor is the chance that the next ball misses too: with 3 marked of 80 it runs 77/80,
    // 76/79 and so on. The unmarked numbers must be at least as many as the balls drawn, or this
    // product is 0 and the terms built on it fail.
    long double none = 1;
    for (int i = 0; i < drawn; ++i)
        none *= static_cast<long double>(pool - marked - i) / (pool - i);
    p[0] = none;
    // For 80 numbers, 3 marked and 20 drawn, p[0] is about 0.4165, and p[1] = p[0] * 3 * 20 / (1 *
    // 58), about 0.4309. Hit counts above the number of balls drawn keep their 0.
    for (int h = 0; h < marked && h < drawn; ++h) {
        p[h + 1] = p[h] * (marked - h) * (drawn - h) /
                   (static_cast<long double>(h + 1) * (pool - marked - drawn + h + 1));
    }
    return p;
}

class EverySpotCount : public testing::TestWithParam<int> {};
// Range leaves out its end, so the spot counts are 3 to 10.
INSTANTIATE_TEST_SUITE_P(Spots, EverySpotCount, testing::Range(3, 11));

TEST(ParSheet, CountsAllDrawsExactly) {
    const Pascal pascal;
    EXPECT_EQ(odds::allDraws(), pascal(80, 20));
    EXPECT_EQ(odds::allDraws(), 3535316142212174320ULL);
}

TEST_P(EverySpotCount, CombinationsMatchPascalAndSumToAllDraws) {
    const int spots = GetParam();
    const Pascal pascal;
    const SpotSheet sheet = odds::spotSheet(spots);
    ASSERT_EQ(sheet.rows.size(), static_cast<std::size_t>(spots + 1));
    std::uint64_t total = 0;
    for (const auto& row : sheet.rows) {
        // The hits are chosen among the marked numbers and the other balls among the unmarked
        // ones.
        EXPECT_EQ(row.combinations, pascal(spots, row.hits) * pascal(80 - spots, 20 - row.hits))
            << row.hits << " hits";
        EXPECT_EQ(row.probability, Fraction(row.combinations, odds::allDraws()));
        total += row.combinations;
    }
    // Every draw has exactly one hit count, so the rows must add up to all draws with nothing left
    // over.
    EXPECT_EQ(total, odds::allDraws());
}

TEST_P(EverySpotCount, FiguresMatchAnIndependentComputation) {
    const int spots = GetParam();
    const SpotSheet sheet = odds::spotSheet(spots);
    const std::vector<long double> p = hypergeometric(80, spots, 20);
    long double mean = 0, meanSquare = 0, wins = 0;
    for (int h = 0; h <= spots; ++h) {
        const long double pays = game::pay(1, spots, h, false);
        // The tolerance scales with the value because the rarest rows are tiny: 10 of 10 is about
        // 1.1e-7, where a fixed bound would say little about the leading digits.
        EXPECT_NEAR(sheet.rows[h].probability.value(), p[h], p[h] * 1e-15) << h << " hits";
        EXPECT_NEAR(sheet.rows[h].oneIn, 1 / p[h], 1e-15 / p[h]) << h << " hits";
        mean += p[h] * pays;
        meanSquare += p[h] * pays * pays;
        if (pays > 0) wins += p[h];
    }
    EXPECT_NEAR(sheet.baseReturn.value(), mean, 1e-15);
    EXPECT_NEAR(sheet.hitFrequency.value(), wins, 1e-15);
    // The variance is the mean of the squares less the square of the mean. Subtraction and root
    // lose digits, hence the wider tolerance than for the plain sums.
    EXPECT_NEAR(sheet.standardDeviation, std::sqrt(meanSquare - mean * mean), 1e-12);
}

// The last ball hits with h hits in all when the first 19 balls hold h - 1 hits and the 20th
// comes from the 61 numbers left, of which spots - (h - 1) are marked.
TEST_P(EverySpotCount, BonusProbabilityMatchesLastBallDrawnSeparately) {
    const int spots = GetParam();
    const std::vector<long double> firstNineteen = hypergeometric(80, spots, 19);
    long double expected = 0;
    for (int h = 1; h <= spots; ++h) {
        // Only a winning hit count can start the bonus, even when the last ball hits.
        if (!game::isWin(spots, h)) continue;
        // For 3 spots and 2 hits this is the chance of 1 hit in 19 balls times 2/61.
        expected += firstNineteen[h - 1] * (spots - (h - 1)) / 61.0L;
    }
    EXPECT_NEAR(odds::spotSheet(spots).bonusProbability.value(), expected, 1e-16);
}

// The whole pay of a game, free plays included, by its full distribution: the twelve free
// plays' total is convolved out explicitly and combined with every hit count.
TEST_P(EverySpotCount, TotalReturnAndSpreadMatchTheFullPayDistribution) {
    const int spots = GetParam();
    const std::vector<long double> p = hypergeometric(80, spots, 20);
    const int mostFreePay = static_cast<int>(game::pay(1, spots, spots, true));
    // Index is the total pay in credits for a bet of 1, value is its chance. Before the first free
    // play the total is surely 0.
    std::vector<long double> freeTotal{1};
    for (int play = 0; play < core::kFreePlays; ++play) {
        // A full hit is the largest free pay, so growing by it leaves room for each sum. With 3
        // spots it is 36, and twelve plays end with 1 + 12 * 36 = 433 entries.
        std::vector<long double> next(freeTotal.size() + mostFreePay, 0);
        for (std::size_t total = 0; total < freeTotal.size(); ++total) {
            if (freeTotal[total] == 0) continue;
            for (int h = 0; h <= spots; ++h)
                next[total + static_cast<int>(game::pay(1, spots, h, true))] +=
                    freeTotal[total] * p[h];
        }
        freeTotal = std::move(next);
    }
    long double mean = 0, meanSquare = 0;
    for (int h = 0; h <= spots; ++h) {
        const long double pays = game::pay(1, spots, h, false);
        // Each of the 20 balls is equally likely to be last, so with h hits the last one is a hit
        // with chance h/20.
        const long double bonusChance = game::isWin(spots, h) ? h / 20.0L : 0;
        mean += p[h] * (1 - bonusChance) * pays;
        meanSquare += p[h] * (1 - bonusChance) * pays * pays;
        // The free plays are drawn independently of the base game, so the chances multiply. The
        // square must be taken of the whole pay, since base and free pay belong to one game.
        for (std::size_t y = 0; y < freeTotal.size(); ++y) {
            const long double whole = pays + static_cast<long double>(y);
            mean += p[h] * bonusChance * freeTotal[y] * whole;
            meanSquare += p[h] * bonusChance * freeTotal[y] * whole * whole;
        }
    }
    const SpotSheet sheet = odds::spotSheet(spots);
    EXPECT_NEAR(sheet.totalReturn.value(), mean, 1e-13);
    EXPECT_NEAR(sheet.standardDeviationWithBonus, std::sqrt(meanSquare - mean * mean), 1e-10);
    // Both sides are exact fractions, so no tolerance is needed here.
    EXPECT_EQ(sheet.totalReturn, sheet.baseReturn + sheet.bonusReturn);
}

TEST(ParSheet, RejectsSpotCountsThatCannotBePlayed) {
    for (int spots : {-1, 0, 2, 11}) EXPECT_THROW(odds::spotSheet(spots), std::out_of_range);
    // Without an argument the sheet covers the eight counts from 3 to 10.
    EXPECT_EQ(odds::parSheet().size(), 8u);
    EXPECT_EQ(odds::parSheet(7).at(0).spots, 7);
}

TEST(FractionArithmetic, StaysInLowestTermsAndExact) {
    const Fraction third(1, 3), sixth(2, 12);
    EXPECT_EQ(sixth.numerator(), 1u);
    EXPECT_EQ(sixth.denominator(), 6u);
    EXPECT_EQ(third + sixth, Fraction(1, 2));
    EXPECT_EQ(third - sixth, sixth);
    EXPECT_EQ(third * Fraction(3), Fraction(1));
    EXPECT_EQ(Fraction(0, 7) * third, Fraction(0));
    EXPECT_EQ(Fraction(7, 2).exact(), "7/2");
    EXPECT_EQ(Fraction(8, 2).exact(), "4");
}

TEST(FractionArithmetic, RefusesToWrapOrGoNegative) {
    // All bits set gives the largest Wide, 2^128 - 1, so adding one or doubling it cannot fit.
    const odds::Wide huge = ~static_cast<odds::Wide>(0);
    EXPECT_EQ(odds::toString(huge), "340282366920938463463374607431768211455");
    EXPECT_THROW(Fraction(huge) + Fraction(1), std::overflow_error);
    EXPECT_THROW(Fraction(huge) * Fraction(2), std::overflow_error);
    // Neighbouring integers share no factor, so the common denominator would be their full
    // product, far beyond 128 bits.
    EXPECT_THROW(Fraction(1, huge) + Fraction(1, huge - 1), std::overflow_error);
    // The result would be -1/6, which an unsigned numerator cannot hold.
    EXPECT_THROW(Fraction(1, 3) - Fraction(1, 2), std::domain_error);
    EXPECT_THROW(Fraction(1, 0), std::domain_error);
    // C(200, 100) is about 9e58, while Wide ends near 3.4e38.
    EXPECT_THROW(odds::binomial(200, 100), std::overflow_error);
}

}  // namespace
