#pragma once
#include <string>

#include "core/world.h"
#include "extras/hot_cold.h"
#include "platform/text_files.h"

// The hot and cold numbers as the game keeps them: the counts, and their file in the data
// folder, read at the application start and written whole when a game or a free play is
// settled (the moments the recall is written).

namespace extras {

struct HotCold {
    HotColdCounts counts;
    platform::TextFiles* files = nullptr;  // none: the counts live only in memory
    bool writable = true;  // false when progress is not saved or a damaged file stayed
};

// Reads the file once the record is read. A damaged file is set aside and the counts start
// afresh; so do they when the save file has fewer games than the counts were written with (it
// was started afresh). `progressSaved` false (the save file is kept as it is): nothing is
// written. Returns one line saying what was wrong, or nothing.
std::string loadHotCold(core::World& world, platform::TextFiles* files, bool progressSaved);
// The world's hook when a game or a free play is settled: counts its balls and writes the file.
void countSettledBalls(core::World& world);
// Writes the counts' file, when there is one to write.
void persistHotCold(HotCold& hotCold);

}  // namespace extras
