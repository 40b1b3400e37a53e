#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/game_state.h"

// How often each number was drawn: over the last draws and over the whole life of the save.
// Every game and every free play is one draw of twenty balls. A view for the player, never
// read by a rule.

namespace extras {

inline constexpr int kRecentDraws = 100;
// Beyond this a count no longer fits its place in the file; counting stops there (a million
// draws a day would take 2,700 years to reach it).
inline constexpr std::uint64_t kLargestCount = 999'999'999'999;

using Draw = std::array<int, core::kBalls>;
// Times each number 1 to 80 was drawn; index 0 unused.
using NumberCounts = std::array<std::uint64_t, core::kSpots + 1>;

struct HotColdCounts {
    std::uint64_t draws = 0;  // over the whole life
    NumberCounts life{};
    std::vector<Draw> recent;  // the last kRecentDraws draws, oldest first
    // The save's games (wins + losses) when the counts were last written: a save file started
    // afresh has fewer.
    std::uint64_t played = 0;
    bool operator==(const HotColdCounts&) const = default;
};

// Adds one draw (twenty distinct numbers from 1 to 80), dropping the oldest of the recent
// draws beyond kRecentDraws.
void addDraw(HotColdCounts& counts, const Draw& draw);
// Times each number was drawn in the recent draws.
NumberCounts recentCounts(const HotColdCounts& counts);
// The twenty balls of the record's current draw, when it holds twenty distinct numbers from 1
// to 80.
bool drawOfRecord(const core::GameState& s, Draw& draw);
// A whole count of games of the record, as the file keeps it (0 for what is no count).
std::uint64_t gamesPlayed(const core::GameState& s);

}  // namespace extras
