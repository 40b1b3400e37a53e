#include "game/odds/par_sheet.h"

#include <cmath>
#include <stdexcept>

#include "game/paytable.h"

namespace odds {

Wide binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    Wide result = 1;
    // After step i the value is C(n - k + i, i), so each division is exact.
    for (int i = 1; i <= k; ++i) {
        Wide product = 0;
        if (__builtin_mul_overflow(result, static_cast<Wide>(n - k + i), &product))
            throw std::overflow_error("binomial overflow");
        result = product / static_cast<Wide>(i);
    }
    return result;
}

std::uint64_t allDraws() {
    return static_cast<std::uint64_t>(binomial(kNumbers, kDrawn));
}

SpotSheet spotSheet(int spots) {
    if (spots < game::kFewestSpots || spots > game::kMostSpots)
        throw std::out_of_range("marked spots must be 3 to 10");
    const Wide draws = allDraws();
    SpotSheet sheet;
    sheet.spots = spots;
    Fraction squarePay;     // E[multiplier^2]
    Fraction payWhenBonus;  // E[multiplier x bonus indicator]
    for (int hits = 0; hits <= spots; ++hits) {
        HitRow row;
        row.hits = hits;
        const Wide combinations = binomial(spots, hits) * binomial(kNumbers - spots, kDrawn - hits);
        row.combinations = static_cast<std::uint64_t>(combinations);
        row.probability = Fraction(combinations, draws);
        row.oneIn = static_cast<long double>(draws) / static_cast<long double>(combinations);
        row.multiplier = game::multiplier(spots, hits);
        row.contribution = row.probability * Fraction(row.multiplier);
        sheet.baseReturn = sheet.baseReturn + row.contribution;
        squarePay = squarePay + row.contribution * Fraction(row.multiplier);
        if (game::isWin(spots, hits)) {
            sheet.hitFrequency = sheet.hitFrequency + row.probability;
            // The draw order is uniform, so the last of the 20 balls is one of the h hits
            // with probability h/20.
            const Fraction startsBonus = row.probability * Fraction(hits, kDrawn);
            sheet.bonusProbability = sheet.bonusProbability + startsBonus;
            payWhenBonus = payWhenBonus + startsBonus * Fraction(row.multiplier);
        }
        sheet.rows.push_back(row);
    }
    sheet.variance = squarePay - sheet.baseReturn * sheet.baseReturn;
    sheet.standardDeviation = std::sqrt(sheet.variance.value());

    // Free plays take no bet and pay double; a free play cannot start another bonus.
    const Fraction freePlaysPerBonus(core::kFreePlays * game::kFreePlayFactor);
    sheet.bonusReturn = sheet.bonusProbability * freePlaysPerBonus * sheet.baseReturn;
    sheet.totalReturn = sheet.baseReturn + sheet.bonusReturn;

    // Whole pay X = m + I x Y, where Y is the sum of the 12 doubled free plays, independent
    // of the triggering game: E[X^2] = E[m^2] + 2 E[mI] E[Y] + P(bonus) E[Y^2].
    const long double factor = game::kFreePlayFactor;
    const long double meanY = core::kFreePlays * factor * sheet.baseReturn.value();
    const long double meanSquareY =
        core::kFreePlays * factor * factor * sheet.variance.value() + meanY * meanY;
    const long double meanSquareX = squarePay.value() + 2 * payWhenBonus.value() * meanY +
                                    sheet.bonusProbability.value() * meanSquareY;
    const long double meanX = sheet.totalReturn.value();
    sheet.standardDeviationWithBonus = std::sqrt(meanSquareX - meanX * meanX);
    return sheet;
}

std::vector<SpotSheet> parSheet(int onlySpots) {
    std::vector<SpotSheet> sheets;
    if (onlySpots != 0) {
        sheets.push_back(spotSheet(onlySpots));
        return sheets;
    }
    for (int spots = game::kFewestSpots; spots <= game::kMostSpots; ++spots)
        sheets.push_back(spotSheet(spots));
    return sheets;
}

}  // namespace odds
