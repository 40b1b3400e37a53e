#pragma once
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/canvas.h"

// The lifetime statistics of the record as the statistics screen shows them: readable lines,
// the net of each spot count, and how often each catch of a 10-spot game happened beside how
// often the exact odds expect it.

namespace screens {

struct StatLine {
    std::string label;
    std::string value;
    platform::Color color;
};

struct CatchBar {
    std::string label;         // "0-3", "4" ... "10"
    double games = 0;          // as the record counts them
    double expected = 0;       // the 10-spot games played x the exact probability
    std::string gamesText;     // "1,234"
    std::string expectedText;  // "788", "11.5", "0.14", "< 0.01"
};

struct StatsSheet {
    std::vector<StatLine> summary;
    std::vector<StatLine> bySpots;  // 3 to 10 spots
    std::vector<CatchBar> catches;  // 0-3 hits as one bar (as the record counts them), 4 ... 10
    std::string tenSpotGames;       // "in 1,234 games with 10 spots marked"
};

StatsSheet statsSheet(const core::GameState& s);

// A count as "1,234"; a value that is no whole count (an edited save file) as it stands.
std::string countText(double value);
// An expected count of games: whole from 100, a tenth below, two decimals below 1, and
// "< 0.01" for what is rarer still (not a run of zeros to count).
std::string expectedCountText(double value);
// Dollars as "$1250", "$12.50"; negative as "-$250".
std::string dollarText(double value);

}  // namespace screens
