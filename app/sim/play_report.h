#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/sim/statistics.h"
#include "app/sim/tally.h"

// Simulated games judged against the exact PAR sheet.

namespace sim {

struct Figure {
    std::string name;
    std::string key;  // its name in JSON
    double measured = 0;
    double exact = 0;
    std::uint64_t samples = 0;
    // Where the measured value falls at least 99% of the time when the exact figure is the
    // truth, at most half a percent beyond each end: from the exact distribution of the sum
    // of the samples, or for very long runs its skew-corrected normal approximation.
    Interval interval;
    bool exactInterval = true;
    bool inside() const { return interval.contains(measured); }
};

struct RunInfo {
    int spots = 0;
    bool quickPick = true;
    int bet = 1;
    int denomCents = 100;
    int speed = 3;
    int threads = 1;
    std::uint64_t seed = 0;
    bool skipIdle = true;
    double seconds = 0;
};

struct PlayReport {
    RunInfo run;
    Tally tally;
    std::vector<Figure> figures;
    double measuredDeviation = 0;  // of a game's whole pay per unit bet
    double exactDeviation = 0;
    std::vector<double> hitExpected;  // games by hit count, 0 to spots
    ChiSquare hitTest;
    double numberStatistic = 0;  // Pearson's statistic before scaling
    ChiSquare numberTest;        // scaled by 79/60 for the negative correlation of a draw
};

PlayReport judge(const Tally& tally, const RunInfo& run);

std::string formatPlayText(const PlayReport& report);
std::string formatPlayJson(const PlayReport& report);

}  // namespace sim
