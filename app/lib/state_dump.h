#pragma once
#include <string>

#include "core/world.h"

namespace app {

// The whole state as one JSON object on one line: every field of the record under its own
// name (arrays as lists from index 1), "framesRun", the current "screen", and "objects":
// every live object of the screen in creation order with its name, number (where it has
// one), position, size, picture frame and whether it is shown; and "history": the game
// recall, newest first, each game with "game", "denom", "bet", "marked", "drawn", "hits",
// "paid" (credits) and "bonus" (null, or {"plays": [{"drawn", "hits", "paid"}...], "total"}).
std::string dumpState(const core::World& world);

}  // namespace app
