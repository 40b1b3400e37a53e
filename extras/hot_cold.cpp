/*
 * Keeps the tallies of drawn numbers, and turns the save's floating-point fields into the whole
 * numbers those tallies need, refusing or clamping what does not fit.
 */
#include "extras/hot_cold.h"

#include <cmath>

namespace extras {

// `draws` and `life` stop together at the limit, so `life` still sums to twenty a draw, which
// parseHotCold insists on; `recent` keeps moving.
void addDraw(HotColdCounts& counts, const Draw& draw) {
    if (counts.draws < kLargestCount) {
        counts.draws += 1;
        for (int n : draw) counts.life[static_cast<std::size_t>(n)] += 1;
    }
    counts.recent.push_back(draw);
    if (counts.recent.size() > static_cast<std::size_t>(kRecentDraws))
        counts.recent.erase(counts.recent.begin());
}

NumberCounts recentCounts(const HotColdCounts& counts) {
    NumberCounts recent{};
    for (const Draw& draw : counts.recent)
        for (int n : draw) recent[static_cast<std::size_t>(n)] += 1;
    return recent;
}

bool drawOfRecord(const core::GameState& s, Draw& draw) {
    std::array<bool, core::kSpots + 1> seen{};
    for (int i = 1; i <= core::kBalls; ++i) {
        const double ball = s.z[i];
        // Written as a negation so that NaN, which fails both comparisons, is refused too; 12.5
        // falls to the floor test.
        if (!(ball >= 1 && ball <= core::kSpots) || ball != std::floor(ball)) return false;
        const auto n = static_cast<std::size_t>(ball);
        if (seen[n]) return false;
        seen[n] = true;
        draw[static_cast<std::size_t>(i - 1)] = static_cast<int>(n);
    }
    return true;
}

std::uint64_t gamesPlayed(const core::GameState& s) {
    const double games = s.wins + s.losses;
    if (!(games >= 0)) return 0;
    if (games >= static_cast<double>(kLargestCount)) return kLargestCount;
    return static_cast<std::uint64_t>(games);
}

}  // namespace extras
