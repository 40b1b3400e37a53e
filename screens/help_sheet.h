#pragma once
#include <string>
#include <vector>

#include "core/game_state.h"
#include "game/odds/fraction.h"

// The figures of the help screen for one number of marked spots, as text: the paytable's
// pays, the exact odds of every hit count, how often a game wins and what the paytable
// returns with the free-play bonus. All from the exact PAR sheet (game/odds).

namespace screens {

struct HelpRow {
    int hits = 0;
    bool wins = false;
    std::string pays;   // per credit bet: "2000", or "0"
    std::string atBet;  // at the current bet, empty when no bet is set
    std::string odds;   // "1 in 8,911,711"
};

struct HelpSheet {
    int spots = 0;
    int bet = 0;                // 0: no bet set, no at-bet column
    std::vector<HelpRow> rows;  // hits 0 to spots
    std::string hitFrequency;   // "1 in 4.72 (21.20%)"
    std::string bonusChance;    // "1 in 21.56"
    std::string totalReturn;    // "91.9993%"
    std::string baseReturn;     // the games alone: "43.5345%"
    std::string freePlayReturn;
};

// For 3 to 10 marked spots (others are clamped into that range); `bet` is the current bet in
// credits, 0 or less for none.
HelpSheet helpSheet(int spots, double bet);

// "1 in 3.39" below 100, "1 in 621" and "1 in 8,911,711" from there up; exact for a
// probability given as a fraction.
std::string oddsText(const odds::Fraction& probability);
// The fraction as a percentage rounded half up to `decimals` places: "91.9993%".
std::string percentText(const odds::Fraction& fraction, int decimals);

// The spot count the help opens on: the marked count when it can be played, else 10.
int helpSpotsFor(const core::GameState& s);

}  // namespace screens
