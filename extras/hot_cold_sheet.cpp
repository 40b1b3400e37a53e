/*
 * Turns raw counts into the ranked lists and finished texts that the card shows. hotColdSheet
 * fills one column from the recent draws and one from the life totals, and column calls ranked
 * once for each end of the order. With no draws both lists stay empty, which the drawing code
 * takes as the sign to leave them out.
 */
#include "extras/hot_cold_sheet.h"

#include <algorithm>
#include <numeric>

#include "game/odds/grouped_digits.h"

namespace extras {

namespace {

// Twenty of the eighty numbers each draw: a quarter of the draws for each number, exactly.
std::string expectedText(std::uint64_t draws) {
    static_assert(core::kSpots == 4 * core::kBalls);
    constexpr const char* kQuarters[] = {"", ".25", ".5", ".75"};
    // Quarters are picked by the remainder, so nothing is rounded: 7 draws give 1 and remainder 3,
    // shown as 1.75.
    return odds::grouped(draws / 4) + kQuarters[draws % 4];
}

HotColdColumn column(std::string title, const NumberCounts& counts, std::uint64_t draws) {
    HotColdColumn c;
    c.title = std::move(title);
    if (draws == 0) {
        c.drawsText = "no draws yet";
        return c;
    }
    c.expectedText = expectedText(draws);
    c.drawsText = odds::grouped(draws) + (draws == 1 ? " draw" : " draws") +
                  "; each number is expected " + c.expectedText + " times";
    c.hot = ranked(counts, true);
    c.cold = ranked(counts, false);
    return c;
}

}  // namespace

std::vector<RankedNumber> ranked(const NumberCounts& counts, bool hottest) {
    std::array<int, core::kSpots> numbers{};
    std::iota(numbers.begin(), numbers.end(), 1);
    const auto countOf = [&](int n) { return counts[static_cast<std::size_t>(n)]; };
    // The numbers go in ascending and the sort is stable, so ties stay in number order in both
    // directions.
    std::stable_sort(numbers.begin(), numbers.end(), [&](int a, int b) {
        return hottest ? countOf(a) > countOf(b) : countOf(a) < countOf(b);
    });
    std::vector<RankedNumber> top;
    for (int i = 0; i < kRanked; ++i) {
        const int n = numbers[static_cast<std::size_t>(i)];
        top.push_back({n, countOf(n), odds::grouped(countOf(n))});
    }
    return top;
}

HotColdSheet hotColdSheet(const HotColdCounts& counts) {
    HotColdSheet sheet;
    sheet.recent = column("LAST " + std::to_string(kRecentDraws) + " DRAWS", recentCounts(counts),
                          counts.recent.size());
    sheet.life = column("ALL DRAWS", counts.life, counts.draws);
    return sheet;
}

}  // namespace extras
