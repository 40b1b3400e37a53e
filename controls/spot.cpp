#include "controls/spot.h"

#include <cstring>
#include <limits>

#include "controls/quick_pick.h"

namespace controls {

using core::GameState;

namespace {
constexpr int kSpotLooks = 4;  // one per spot state

// Whether `count` states are the same bit for bit (a NaN, which the copy starts with, equals
// nothing).
bool sameBits(const double* a, const double* b, std::size_t count) {
    return std::memcmp(a, b, sizeof *a * count) == 0;
}
}  // namespace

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
    auto& shown = *shown_;
    // The board as built (spot K the K-th, all live): only the spots whose state changed are
    // set, found eight at a time. Any other board has every spot set.
    const auto& spots = world_.scene.listed<Normal>();
    bool done = spots.size() == core::kSpots && spots.front() == this;
    // Most frames change no spot: the whole board is compared at once first.
    if (done && sameBits(&shown[1], &s.n[1], core::kSpots)) return;
    constexpr std::size_t kGroup = 8;
    static_assert(core::kSpots % kGroup == 0);
    for (std::size_t first = 1; done && first <= core::kSpots; first += kGroup) {
        if (sameBits(&shown[first], &s.n[first], kGroup)) continue;
        for (std::size_t i = first; i < first + kGroup; ++i) {
            if (sameBits(&shown[i], &s.n[i], 1)) continue;
            auto* spot = static_cast<Normal*>(spots[i - 1]);
            if (spot->k_ != static_cast<int>(i) || !spot->alive()) {
                done = false;
                break;
            }
            spot->frame = s.n[i];
            shown[i] = s.n[i];
        }
    }
    if (done) return;
    world_.scene.each<Normal>([&](Normal& spot) { spot.frame = s.n[spot.k_]; });
    shown = s.n;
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
