#include "controls/quick_pick.h"

#include "core/steps.h"
#include "game/crown.h"

namespace controls {

using core::GameState;

namespace {
constexpr int kFewestKept = 3;    // below this many marks a quick pick marks ten
constexpr int kSlotsTested = 10;  // repeats are looked for in z[1..10]
constexpr int kNextFrame = 1;

bool refused(const core::World& world) {
    const GameState& s = world.s;
    return s.bet == 0 || s.ispicking == 1 || s.gameover == 1;
}
}  // namespace

void pickShuffle(core::World& world) {
    GameState& s = world.s;
    const int candidate = world.random.uniform(1, core::kSpots);
    for (int slot = 1; slot <= kSlotsTested; ++slot) {
        if (s.z[slot] == candidate) {
            s.same = 1;
            return;
        }
    }
    s.z[static_cast<std::size_t>(s.shuffleup)] = candidate;
    s.setSpot(candidate, core::SpotMarked);
}

void QuickPick::onCreate() {
    setUp(core::Picture::QuickPick, 2, core::layout::kQuickPick);
}

void QuickPick::onStep() {
    frame = refused(world_) ? kDisabledLook : kEnabledLook;
}

void QuickPick::onPressed() {
    if (refused(world_) || quickPickRunning(world_)) return;
    GameState& s = world_.s;
    world_.play(core::SoundId::MenuSelect);
    world_.scene.destroyAll<game::Crown>();
    for (int k = 1; k <= core::kSpots; ++k) s.setSpot(k, core::SpotEmpty);
    if (s.numberspicked < kFewestKept) s.numberspicked = core::kMostMarked;
    s.z = {};
    schedule(core::PickNextSpot, kNextFrame);
}

void QuickPick::onTimer(int step) {
    if (step != core::PickNextSpot) return;
    GameState& s = world_.s;
    s.shuffleup += 1;
    // At or past the count, never only at it: the count cannot change while this runs, but
    // a runaway pick would write past the ten slots.
    if (s.shuffleup >= s.numberspicked + 1) {
        s.shuffleup = 0;
        return;
    }
    pickShuffle(world_);
    if (s.same == 1) {
        s.same = 0;
        s.shuffleup -= 1;  // the same slot again with a new candidate
    }
    schedule(core::PickNextSpot, kNextFrame);
}

}  // namespace controls
