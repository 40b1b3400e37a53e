#include "app/sim/play_report.h"

#include <gtest/gtest.h>

namespace {

const sim::Figure& returnFigure(const sim::PlayReport& report) {
    return report.figures.front();
}

// Ten-spot pays are skewed far to the right: one 1000-credit pay lifts a 10,000-game run's
// return by ten points, which a symmetric interval of the normal approximation (92.0% +-
// 17.5) calls outside, though such runs are common. The interval reaches farther above the
// exact return than below it.
TEST(PlayReport, ATenSpotReturnIsJudgedByItsSkewedDistribution) {
    sim::RunInfo run;
    run.spots = 10;
    sim::Tally tally;
    tally.games = 10000;
    tally.wagered = 10000;
    tally.wins = 2120;
    tally.bonuses = 464;
    struct Case {
        std::uint64_t paid;
        bool inside;
    };
    for (const Case c : {Case{11'000, true}, Case{7'800, false}, Case{12'000, false}}) {
        tally.paid = c.paid;
        const sim::Figure f = returnFigure(sim::judge(tally, run));
        EXPECT_EQ(f.inside(), c.inside)
            << c.paid << " in [" << f.interval.low << ", " << f.interval.high << "]";
        EXPECT_TRUE(f.exactInterval);
        EXPECT_GT(f.interval.high - f.exact, 2 * (f.exact - f.interval.low));
    }
}

}  // namespace
