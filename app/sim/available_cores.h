#pragma once

namespace sim {

// The cores this process may run on (its CPU affinity, as `taskset` sets it), at least 1:
// keno-sim's default number of threads, one world on each.
int availableCores();

}  // namespace sim
