/*
 * Linear searches of kDenominations by an exact match on cents, plus the rounding of a dollar
 * balance to whole credits.
 */
#include "core/denominations.h"

#include <cmath>

#include "core/number_text.h"

namespace core {

bool isDenomination(double denom) {
    for (const auto& d : kDenominations)
        if (d.cents == denom) return true;
    return false;
}

std::string denominationLabel(double denom) {
    constexpr double kCentsPerDollar = 100;
    if (denom < kCentsPerDollar) return numberText(denom) + "\u00A2";
    for (const auto& d : kDenominations)
        if (d.cents == denom) return "$" + numberText(d.dollars);
    return "";
}

double dollarsPerCredit(double denom) {
    for (const auto& d : kDenominations)
        if (d.cents == denom) return d.dollars;
    return 0.25;
}

double balanceInCredits(double credit, double denom2) {
    // Written as a negation so that a NaN denom2, like zero or a negative one, gives 0 credits
    // before the division.
    if (!(denom2 > 0)) return 0;
    return std::floor(credit / denom2 + 0.5);
}

}  // namespace core
