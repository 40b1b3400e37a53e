#include "controls/spot.h"

#include <cstring>
#include <limits>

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
    // The 80 spots are created one after another and nothing steps between them, so the first
    // can show the state of all in its step, as each would in its own.
    if (k_ != 1) {
        leaveStepPhase();
        return;
    }
    shown_ = std::make_unique<std::array<double, core::kSpots + 1>>();
    shown_->fill(std::numeric_limits<double>::quiet_NaN());  // unlike any state: all are shown
}

void Normal::onStep() {
    const GameState& s = world_.s;
    if (std::memcmp(shown_->data(), s.n.data(), sizeof *shown_) == 0) return;
    *shown_ = s.n;
    world_.scene.each<Normal>([&](Normal& spot) { spot.frame = s.n[spot.k_]; });
}

void Normal::onHeld() {
    GameState& s = world_.s;
    if (s.bet == 0) return;
    if (s.gameover == 1) return;
    if (s.ispicking == 1) return;
    if (s.swipe[k_] == 1) return;
    // A quick pick still filling the board counts as play in progress. The refusal lasts the
    // whole touch, so a finger resting here does not toggle the spot once the pick is done.
    if (quickPickRunning(world_)) {
        s.swipe[k_] = 1;
        return;
    }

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
