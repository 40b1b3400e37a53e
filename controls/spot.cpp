#include "controls/spot.h"

#include "controls/quick_pick.h"

namespace controls {

using core::GameState;

namespace {
constexpr int kSpotLooks = 4;  // one per spot state
}

void clearSwipeLatches(GameState& s) {
    s.swipe = {};
}

void Normal::onCreate() {
    setUp(core::spotPicture(k_), kSpotLooks, core::layout::spot(k_));
}

void Normal::onStep() {
    frame = world_.s.n[k_];
}

void Normal::onHeld() {
    GameState& s = world_.s;
    if (s.bet == 0) return;
    if (s.gameover == 1) return;
    // A quick pick still filling the board counts as play in progress.
    if (s.ispicking == 1 || quickPickRunning(world_)) return;
    if (s.swipe[k_] == 1) return;

    s.swipe[k_] = 1;
    world_.play(core::SoundId::MenuSelect);  // also when a full board leaves the spot as it is
    const core::SpotState state = s.spot(k_);
    if (state == core::SpotMarked || state == core::SpotHit) {
        s.setSpot(k_, core::SpotEmpty);
        s.numberspicked -= 1;
    } else if (s.numberspicked < core::kMostMarked) {
        s.setSpot(k_, core::SpotMarked);
        s.numberspicked += 1;
    }
}

}  // namespace controls
