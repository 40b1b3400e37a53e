#pragma once
#include <string>
#include <vector>

#include "extras/hot_cold.h"

// What the HOT / COLD card says: for the last draws and for the whole life, the ten numbers
// drawn most and the ten drawn least, each with its count beside the count expected.

namespace extras {

inline constexpr int kRanked = 10;
inline constexpr const char* kIndependence =
    "Every draw is independent: numbers that came often or seldom are no more or less likely "
    "next.";

struct RankedNumber {
    int number = 0;
    std::uint64_t count = 0;
    std::string countText;  // "32"
};

struct HotColdColumn {
    std::string title;               // "LAST 100 DRAWS"
    std::string drawsText;           // "in 100 draws", "no draws yet"
    std::string expectedText;        // the count expected of each number: "25"
    std::vector<RankedNumber> hot;   // most drawn first; empty with no draws
    std::vector<RankedNumber> cold;  // least drawn first
};

struct HotColdSheet {
    HotColdColumn recent;
    HotColdColumn life;
};

// The most drawn first (`hottest`) or the least drawn first; equal counts by number, lowest
// first.
std::vector<RankedNumber> ranked(const NumberCounts& counts, bool hottest);
HotColdSheet hotColdSheet(const HotColdCounts& counts);

}  // namespace extras
