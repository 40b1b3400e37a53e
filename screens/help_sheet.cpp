/*
 * Turns the exact odds for one spot count into finished text. Probabilities stay whole-number
 * fractions until the last step, so each figure is rounded once, in integers, with no
 * floating-point error in its digits. helpSheet fills the rows and totals through oddsText and
 * percentText, which lean on decimalText for places after the point.
 */
#include "screens/help_sheet.h"

#include <algorithm>

#include "game/odds/grouped_digits.h"
#include "game/odds/par_sheet.h"
#include "game/paytable.h"

namespace screens {
namespace {

using odds::Wide;

constexpr double kLargestShownBet = 1000;

Wide powerOfTen(int exponent) {
    Wide p = 1;
    for (int i = 0; i < exponent; ++i) p *= 10;
    return p;
}

// numerator / denominator x 10^decimals, rounded half up, as digits with the point put back.
std::string decimalText(Wide numerator, Wide denominator, int decimals) {
    const Wide scaled = numerator * powerOfTen(decimals);
    // Adding half the divisor before the integer division rounds half up: 1 / 8 to 2 decimals
    // scales to 100, then (200 + 8) / 16 = 13, shown as 0.13.
    const Wide rounded = (2 * scaled + denominator) / (2 * denominator);
    std::string digits = odds::toString(rounded);
    if (decimals == 0) return digits;
    // Pads to one digit more than the decimals, so a zero stands before the point: "5" with 2
    // decimals becomes "005", then "0.05".
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    return digits;
}

}  // namespace

std::string oddsText(const odds::Fraction& probability) {
    const Wide n = probability.numerator();
    const Wide d = probability.denominator();
    // Must come before the divisions below, which divide by n.
    if (n == 0) return "never";
    // 1 / p = d / n; below 100 two decimals say more than the whole number.
    if (d < 100 * n) return "1 in " + decimalText(d, n, 2);
    const Wide whole = (2 * d + n) / (2 * n);
    return "1 in " + odds::grouped(static_cast<std::uint64_t>(whole));
}

std::string percentText(const odds::Fraction& fraction, int decimals) {
    return decimalText(fraction.numerator() * 100, fraction.denominator(), decimals) + "%";
}

HelpSheet helpSheet(int spots, double bet) {
    // Clamped first, so the odds, the win test and the stored count all use the same number.
    spots = std::clamp(spots, game::kFewestSpots, game::kMostSpots);
    const odds::SpotSheet sheet = odds::spotSheet(spots);
    HelpSheet help;
    help.spots = spots;
    // A bet is 1 to 10 credits; anything far outside shows no column rather than overflow.
    help.bet = bet >= 1 && bet <= kLargestShownBet ? static_cast<int>(bet) : 0;
    for (const odds::HitRow& row : sheet.rows) {
        HelpRow r;
        r.hits = row.hits;
        r.wins = game::isWin(spots, row.hits);
        r.pays = std::to_string(row.multiplier);
        if (help.bet > 0) r.atBet = std::to_string(row.multiplier * help.bet);
        r.odds = oddsText(row.probability);
        help.rows.push_back(std::move(r));
    }
    help.hitFrequency =
        oddsText(sheet.hitFrequency) + " (" + percentText(sheet.hitFrequency, 2) + ")";
    help.bonusChance = oddsText(sheet.bonusProbability);
    help.totalReturn = percentText(sheet.totalReturn, 4);
    help.baseReturn = percentText(sheet.baseReturn, 4);
    help.freePlayReturn = percentText(sheet.bonusReturn, 4);
    return help;
}

int helpSpotsFor(const core::GameState& s) {
    const double marked = s.numberspicked;
    // Compared before the cast, so a count out of range goes to the most spots uncast; a fraction
    // in range, such as 7.5, becomes 7.
    if (marked >= game::kFewestSpots && marked <= game::kMostSpots) return static_cast<int>(marked);
    return game::kMostSpots;
}

}  // namespace screens
