#include "app/sim/pay_distribution.h"

#include <cstddef>

#include "game/odds/par_sheet.h"
#include "game/paytable.h"

namespace sim {
namespace {

void add(PayDistribution& d, std::size_t pay, double probability) {
    if (d.size() <= pay) d.resize(pay + 1, 0.0);
    d[pay] += probability;
}

}  // namespace

GamePays gamePays(int spots) {
    const odds::SpotSheet sheet = odds::spotSheet(spots);
    GamePays pays;
    for (const odds::HitRow& row : sheet.rows) {
        const double p = static_cast<double>(row.probability.value());
        add(pays.base, static_cast<std::size_t>(row.multiplier), p);
        add(pays.freePlay, static_cast<std::size_t>(row.multiplier * game::kFreePlayFactor), p);
    }
    const PayDistribution bonus = convolvePower(pays.freePlay, core::kFreePlays);
    for (const odds::HitRow& row : sheet.rows) {
        const double p = static_cast<double>(row.probability.value());
        const auto pay = static_cast<std::size_t>(row.multiplier);
        // The draw order is uniform, so the last ball is one of the hits with probability
        // hits/20, and a winning game whose last ball hits starts the bonus.
        const double starts =
            game::isWin(spots, row.hits) ? static_cast<double>(row.hits) / odds::kDrawn : 0;
        add(pays.whole, pay, p * (1 - starts));
        if (starts == 0) continue;
        for (std::size_t extra = 0; extra < bonus.size(); ++extra)
            if (bonus[extra] > 0) add(pays.whole, pay + extra, p * starts * bonus[extra]);
    }
    return pays;
}

}  // namespace sim
