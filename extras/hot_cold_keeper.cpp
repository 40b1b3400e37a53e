/*
 * Restores the draw counts from their file at the start and saves them again as draws are settled.
 * loadHotCold attaches the files and settles whether writing is allowed; countSettledBalls then
 * adds a draw and hands over to persistHotCold. Loading has to come first, because it clears
 * whatever was counted before.
 */
#include "extras/hot_cold_keeper.h"

#include "extras/additions.h"
#include "extras/hot_cold_file.h"
#include "platform/printable.h"

namespace extras {

std::string loadHotCold(core::World& world, platform::TextFiles* files, bool progressSaved) {
    if (!world.additions) return {};
    HotCold& hotCold = world.additions->hotCold;
    hotCold = {};
    hotCold.files = files;
    hotCold.writable = progressSaved;
    if (!files) return {};
    std::string problem;
    const auto text = files->read(kHotColdFile, problem);
    if (!text) {
        // No text and no problem means there is no file to read: the counts stay empty and writing
        // stays as progressSaved set it.
        if (problem.empty()) return {};
    } else if (parseHotCold(*text, hotCold.counts, problem)) {
        if (gamesPlayed(world.s) < hotCold.counts.played) hotCold.counts = {};
        return {};
    }
    hotCold.counts = {};
    const std::string keptAs = files->setAside(kHotColdFile);
    const std::string what = std::string(kHotColdFile) + " " + platform::printable(problem, 200);
    if (keptAs.empty()) {
        // The damaged file still has its own name, so the next write would replace it.
        hotCold.writable = false;
        return what +
               "; it could not be set aside, so the hot and cold numbers are not kept "
               "this time";
    }
    return what + "; kept as " + platform::printable(keptAs) +
           ", the hot and cold numbers start afresh";
}

void countSettledBalls(core::World& world) {
    if (!world.additions) return;
    HotCold& hotCold = world.additions->hotCold;
    Draw draw{};
    if (!drawOfRecord(world.s, draw)) return;
    addDraw(hotCold.counts, draw);
    hotCold.counts.played = gamesPlayed(world.s);
    persistHotCold(hotCold);
}

void persistHotCold(HotCold& hotCold) {
    if (hotCold.files && hotCold.writable)
        hotCold.files->replace(kHotColdFile, formatHotCold(hotCold.counts));
}

}  // namespace extras
