#include "core/denominations.h"

#include <cmath>

namespace core {

bool isDenomination(double denom) {
    for (const auto& d : kDenominations)
        if (d.cents == denom) return true;
    return false;
}

double dollarsPerCredit(double denom) {
    for (const auto& d : kDenominations)
        if (d.cents == denom) return d.dollars;
    return 0.25;
}

double balanceInCredits(double credit, double denom2) {
    if (!(denom2 > 0)) return 0;
    return std::floor(credit / denom2 + 0.5);
}

}  // namespace core
