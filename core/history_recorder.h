#pragma once
#include <string>

#include "core/world.h"

// The moments the game recall is written, each called where the game does what it records.
// Nothing here changes the record; each moment rewrites the history file (when the world has
// one) as a whole.

namespace core {

inline constexpr const char* kHistoryFile = "history.ini";

// A game was settled: it becomes the newest of the recall, still playing.
void recordSettledGame(World& world, bool startsBonus);
// A free play of the newest game was settled.
void recordFreePlay(World& world);
// The newest game was finished (paid, after the ad overlay or after its free plays).
void recordGameFinished(World& world);
// The game screen was left while the newest game was still playing.
void recordGameLeft(World& world);

// Reads the history file at start, its pays checked by `pay` (game::pay). A file that is not a
// history is set aside and the recall starts empty; a game the last run never finished counts
// as left. Returns a line saying what was wrong, or nothing.
std::string loadHistory(World& world, PayRule pay);
// Once the record is read: games the statistics counted after the recall's newest (the program
// stopped between writing the save file and the recall) become one entry not recorded.
void recordUnrecordedGames(World& world);

}  // namespace core
