#pragma once
#include <span>
#include <vector>

#include "core/world.h"

// The save file "savedata.ini": which field each key holds, the keys written at each write
// moment, and the load at application start.

namespace core {

inline constexpr const char* kSaveFileName = "savedata.ini";

struct SaveKey {
    const char* section;
    const char* key;
    double GameState::*field;
};
// The 34 persisted fields, in the order they are read at application start.
std::span<const SaveKey> saveKeys();
const SaveKey* findSaveKey(const char* key);

enum class WriteMoment {
    DefaultDenom = 1,
    DefaultMusic,
    DefaultTheme,
    DefaultSpeed,
    FirstLaunch,
    DenomChosen,
    MusicToggled,
    SpeedChosen,
    StartAccepted,
    GameWon,  // 3 to 9 marked spots
    GameWonTenSpots,
    GameLost,  // 3 to 9 marked spots
    GameLostTenSpots,
    BonusStarted,
    FreePlayWon,  // 3 to 9 marked spots
    FreePlayWonTenSpots,
    BonusPaidNothing,
    BonusPaid,
};

// The keys of a moment in the order they are written. "ball3".."ball9" of the game's number
// of marked spots is resolved from `numberspicked`.
std::vector<const SaveKey*> momentKeys(WriteMoment moment, const GameState& s);

// One open, the moment's writes in order, one close.
void save(World& world, WriteMoment moment);

// The moments the recall follows at once with the game or free play they settle
// (core/history_recorder.h): the save file waits in the world's write group for the recall and
// the hot and cold numbers, and the recorder writes them together.
bool recallFollows(WriteMoment moment);

// The winning and losing moments of a game with this many marked spots.
WriteMoment wonMoment(double spots);
WriteMoment lostMoment(double spots);
WriteMoment freePlayWonMoment(double spots);

// Reads all 34 keys (each 0 when absent) and applies the four zero rules, each written back.
void loadSaveFile(World& world);
// The first-launch grant: 5000 dollars and the mark, written together.
void grantFirstLaunch(World& world);

}  // namespace core
