#pragma once
#include <vector>

#include "core/sounds.h"

// The fixed table that turns marked spots and hits into a pay multiplier.

namespace game {

inline constexpr int kFewestSpots = 3;
inline constexpr int kMostSpots = 10;
inline constexpr int kFreePlayFactor = 2;

// Credits paid per credit bet; 0 for a hit count that pays nothing or a spot count that
// cannot be played.
int multiplier(int spots, int hits);
int minimumWinningHits(int spots);
// The hit count from which a win sounds WinJackpot; 0 when it never does.
int jackpotFrom(int spots);
bool isWin(int spots, int hits);
// The sound of a settled game: Lose, Win or WinJackpot.
core::SoundId settleSound(int spots, int hits);
// Pay in credits: bet x multiplier, doubled in a free play.
double pay(double bet, int spots, int hits, bool freePlay);
// The hit counts listed in the paytable column, lowest first; none below 3 spots.
std::vector<int> listingRows(int spots);

}  // namespace game
