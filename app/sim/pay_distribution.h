#pragma once
#include "app/sim/sum_range.h"

// The exact distribution of what one game pays per unit bet, from the PAR sheet's hit
// probabilities, for the intervals a simulated run is judged by.

namespace sim {

struct GamePays {
    PayDistribution base;      // a game's pay, free plays aside
    PayDistribution freePlay;  // one free play's doubled pay
    PayDistribution whole;     // a game's pay with the free plays it starts
};

// For 3 to 10 marked spots; throws std::out_of_range otherwise.
GamePays gamePays(int spots);

}  // namespace sim
