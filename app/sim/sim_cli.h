#pragma once
#include <iosfwd>

// The command line of `keno-sim`; returns the process exit code. A progress bar is drawn on
// `err` only when `terminal` says it is one.

namespace sim {

inline constexpr int kExitFaults = 2;  // a simulated game broke a rule of the game

int runSim(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           bool terminal = false);

}  // namespace sim
