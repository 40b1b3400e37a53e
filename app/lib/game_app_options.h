#pragma once
#include <cstdint>
#include <optional>

#include "app/lib/game_app.h"
#include "app/lib/options.h"

namespace app {

// What the command line and the replayed journal ask of the game, the same for the window
// and the headless run: the data folder, the seed (--seed wins over the journal's seed line, so
// one journal can be tried with other balls), the --trace-saves lines on standard error, and
// the idle motion's rest after a minute untouched.
GameAppOptions gameAppOptions(const Options& options, std::optional<std::uint64_t> journalSeed);

// Seconds of a clock that never goes back, for the session's time on a live screen.
double steadySeconds();

}  // namespace app
