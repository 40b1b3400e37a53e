/*
 * Prepares the world for play, once per World however often it is called. Saved state is loaded
 * first, then the fields of a single run are overwritten, the generator is seeded, and the
 * first-launch grant and advertising follow.
 */
#include "core/application_start.h"

#include <chrono>

#include "core/save_file.h"

namespace core {
namespace {

void resetRunOnlyFields(GameState& s) {
    for (double GameState::*f :
         {&GameState::bet, &GameState::paid, &GameState::hit, &GameState::gameover,
          &GameState::tempsound, &GameState::marked, &GameState::last, &GameState::statsscroll,
          &GameState::colorchange, &GameState::sessionwagered, &GameState::sessionmoney,
          &GameState::sessionpercent, &GameState::spincount, &GameState::adisready})
        s.*f = 0;
    s.noshowads = 1;
}

std::uint64_t clockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
               std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) ^
           (static_cast<std::uint64_t>(steady.count()) << 17);
}

}  // namespace

void runApplicationStart(World& world) {
    if (world.applicationStarted) return;
    world.applicationStarted = true;
    loadSaveFile(world);
    // Must come after the load, so that a value the file may hold for these fields does not
    // survive into this run.
    resetRunOnlyFields(world.s);
    // A configured seed wins, which makes a run repeatable; seedUsed keeps whichever was taken.
    world.seedUsed = world.config.seed.value_or(clockSeed());
    world.random.seed(world.seedUsed);
    grantFirstLaunch(world);
    world.ads.initialise(world.config.interstitialUnit);
}

}  // namespace core
