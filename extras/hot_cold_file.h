#pragma once
#include <string>

#include "extras/hot_cold.h"

// The hot and cold numbers' file in the data folder: INI-shaped text of fixed-width fields, so
// it is the same size after one draw as after a million (the counts of the 80 numbers and the
// last 100 draws, empty ones as zeros).

namespace extras {

inline constexpr const char* kHotColdFile = "hotcold.ini";

std::string formatHotCold(const HotColdCounts& counts);
// False, with `problem` saying what (quoting the text only through platform::printable), for
// a text this build did not write: any line out of place, a field of another width, a draw
// that is not twenty distinct numbers from 1 to 80, counts that do not add up to the draws.
bool parseHotCold(const std::string& text, HotColdCounts& counts, std::string& problem);

}  // namespace extras
