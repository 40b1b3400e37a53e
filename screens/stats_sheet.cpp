/*
 * Turns the raw counters of the game state into text, colours and bar values, so the drawing code
 * needs no arithmetic on the record. statsSheet fills the summary, then the nets by spot count,
 * then the 10-spot bars, whose expectations are the games played times probabilities summed from
 * the par sheet. Counts, dollars and percentages go through separate formatters, which also cope
 * with values that are not whole, negative or not finite.
 */
#include "screens/stats_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/number_text.h"
#include "core/palette.h"
#include "game/odds/grouped_digits.h"
#include "game/odds/par_sheet.h"

namespace screens {
namespace {

namespace palette = core::palette;

constexpr double kLargestCount = 1e15;  // whole doubles well inside exact range
constexpr platform::Color kValue = palette::kWhite;

// P(0 to 3 hits), P(4) ... P(10) of a 10-spot game: the buckets the record counts.
const std::array<double, 8>& catchProbabilities() {
    // Built on the first call and kept, since the odds do not depend on the record.
    static const std::array<double, 8> probabilities = [] {
        std::array<double, 8> p{};
        for (const odds::HitRow& row : odds::spotSheet(10).rows) {
            // Rows of 0 to 3 hits add up in bucket 0; 4 hits go to bucket 1 and 10 hits to bucket
            // 7, the same order as the counters in statsSheet.
            const auto bucket = static_cast<std::size_t>(row.hits <= 3 ? 0 : row.hits - 3);
            p[bucket] += static_cast<double>(row.probability.value());
        }
        return p;
    }();
    return probabilities;
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string percentOf(double part, double whole) {
    // Written as a negation so that a NaN whole is refused along with zero; otherwise 1 of 8 gives
    // "12.5%".
    if (!(whole > 0) || !std::isfinite(part)) return "0%";
    return fixed(part / whole * 100, 1) + "%";
}

// Won in green, lost in red, nothing in white.
StatLine moneyLine(std::string label, double net) {
    if (net > 0) return {std::move(label), "WON " + dollarText(net), palette::kGreen};
    if (net < 0) return {std::move(label), "LOST " + dollarText(-net), palette::kRed};
    return {std::move(label), dollarText(0), kValue};
}

}  // namespace

std::string countText(double value) {
    // The range is checked before the cast, because converting a negative, non-finite or too large
    // double to an integer is undefined.
    if (std::isfinite(value) && value >= 0 && value < kLargestCount && value == std::floor(value))
        return odds::grouped(static_cast<std::uint64_t>(value));
    return core::numberText(value);
}

std::string expectedCountText(double value) {
    if (value >= 100) return countText(std::round(value));
    if (value >= 1) return fixed(value, 1);
    // NaN fails both comparisons above and ends here as "0", as do zero and negative values.
    if (!(value > 0)) return "0";
    if (value < 0.01) return "< 0.01";
    return fixed(value, 2);
}

std::string dollarText(double value) {
    if (value < 0) return "-$" + core::numberText(-value);
    return "$" + core::numberText(value);
}

StatsSheet statsSheet(const core::GameState& s) {
    StatsSheet sheet;
    const double games = s.wins + s.losses;
    sheet.summary = {
        {"GAMES", countText(games), kValue},
        {"WINS", countText(s.wins) + " (" + percentOf(s.wins, games) + ")", kValue},
        {"GAMES WITHOUT A HIT", countText(s.zerohits), kValue},
        {"BEST WIN", dollarText(s.bestwin), palette::kYellow},
        moneyLine("OVERALL", s.overall),
        {"BONUSES", countText(s.bonuses), kValue},
        {"BONUS PAY", dollarText(s.bonuscredits), palette::kYellow},
        {"WINNING FREE PLAYS", countText(s.bonuswins), kValue},
        {"BONUSES THAT PAID NOTHING", countText(s.gooseeggs), kValue},
    };
    // Index i holds the net of i + 3 spots, which the label below relies on.
    const std::array<double, 8> nets{s.ball3, s.ball4, s.ball5, s.ball6,
                                     s.ball7, s.ball8, s.ball9, s.ball10};
    for (std::size_t i = 0; i < nets.size(); ++i)
        sheet.bySpots.push_back(moneyLine(std::to_string(i + 3) + " SPOTS", nets[i]));

    const std::array<double, 8> counted{s.ball10h0, s.ball10h4, s.ball10h5, s.ball10h6,
                                        s.ball10h7, s.ball10h8, s.ball10h9, s.ball10h10};
    // A negative or non-finite count becomes 0 here, so the expected bars stay finite; the caption
    // still shows the recorded value.
    const double played = std::isfinite(s.ball10games) && s.ball10games > 0 ? s.ball10games : 0;
    sheet.tenSpotGames = "in " + countText(s.ball10games) +
                         (s.ball10games == 1 ? " game" : " games") + " with 10 spots marked";
    for (std::size_t i = 0; i < counted.size(); ++i) {
        CatchBar bar;
        bar.label = i == 0 ? "0-3" : std::to_string(i + 3);
        bar.games = counted[i];
        bar.expected = played * catchProbabilities()[i];
        bar.gamesText = countText(bar.games);
        bar.expectedText = expectedCountText(bar.expected);
        sheet.catches.push_back(std::move(bar));
    }
    return sheet;
}

}  // namespace screens
