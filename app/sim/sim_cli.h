#pragma once
#include <iosfwd>

// The command line of `keno-sim`; returns the process exit code.

namespace sim {

int runSim(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace sim
