#pragma once
#include <cstdint>
#include <vector>

#include "core/game_state.h"
#include "game/odds/fraction.h"

// The exact PAR sheet of the paytable: how often each hit count comes up for each number of
// marked spots, and what the paytable returns with and without the free-play bonus.

namespace odds {

inline constexpr int kNumbers = core::kSpots;
inline constexpr int kDrawn = core::kBalls;

// Exact binomial coefficient; throws std::overflow_error when it does not fit in 128 bits.
Wide binomial(int n, int k);
// All 20-of-80 draws: C(80, 20).
std::uint64_t allDraws();

struct HitRow {
    int hits = 0;
    std::uint64_t combinations = 0;  // C(spots, hits) x C(80 - spots, 20 - hits)
    Fraction probability;            // combinations / C(80, 20)
    long double oneIn = 0;           // 1 / probability
    int multiplier = 0;
    Fraction contribution;  // probability x multiplier
};

struct SpotSheet {
    int spots = 0;
    std::vector<HitRow> rows;  // hits 0 to spots
    Fraction baseReturn;       // expected pay of a game per unit bet, free plays aside
    Fraction hitFrequency;     // probability that a game wins
    Fraction variance;         // of a game's pay per unit bet, free plays aside
    long double standardDeviation = 0;
    // Probability that a game starts the bonus: it wins and its last ball hits.
    Fraction bonusProbability;
    // Expected pay of the free plays per game: bonus probability x 12 x 2 x base return.
    Fraction bonusReturn;
    Fraction totalReturn;  // base return + bonus return
    // Of a game's whole pay with its free plays, per unit bet: what a measured return's
    // confidence interval is built from.
    long double standardDeviationWithBonus = 0;
};

// The sheet of one number of marked spots, 3 to 10; throws std::out_of_range otherwise.
SpotSheet spotSheet(int spots);
// The sheets of 3 to 10 marked spots, or of `onlySpots` alone when it is not 0.
std::vector<SpotSheet> parSheet(int onlySpots = 0);

}  // namespace odds
