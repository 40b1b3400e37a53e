#pragma once
#include <string>

#include "app/lib/screen_fit.h"
#include "core/world.h"

namespace app {

// The whole state as one JSON object on one line: every field of the record under its own
// name (arrays as lists from index 1), "framesRun", the current "screen", and "objects":
// every live object of the screen in creation order with its name, number (where it has
// one), position, size, picture frame and whether it is shown; and "history": the game
// recall, newest first, each game with "game", "denom", "bet", "marked", "drawn", "hits",
// "paid" (credits) and "bonus" (null, or {"plays": [{"drawn", "hits", "paid"}...], "total"}).
// With `screen`, also "arrangement" (its name: cabinet, wide or tall) and, for each object,
// "screenBox": {x, y, w, h}, where its picture is shown on that screen (by its placement), in
// CSS pixels from the screen's top-left.
std::string dumpState(const core::World& world, const ScreenFit* screen = nullptr);

// The same dump with, after "arrangement", "screenSize" {w, h} and "safeArea" {left, top, right,
// bottom}: what the browser build tells the page (Module['arrangement']).
std::string dumpState(const core::World& world, const ScreenFit& screen, const ScreenArea& area);

}  // namespace app
