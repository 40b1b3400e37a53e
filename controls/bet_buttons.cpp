#include "controls/bet_buttons.h"

#include <algorithm>

#include "ads/ad_overlay.h"
#include "game/crown.h"

namespace controls {

using core::GameState;

namespace {
constexpr double kMostBet = 10;
constexpr double kBetOneAfterGame = 1;
}  // namespace

bool afterGameCondition(const core::World& world) {
    const GameState& s = world.s;
    // A game still in progress (the bonus-start curtain, the frames before a lost game is
    // finished) must not have its bet changed: the free plays would pay on a bet never taken.
    return world.scene.exists<game::Crown>() && s.runthru == 0 && s.bonusauto == 0 &&
           s.ispicking == 0;
}

void BetButton::onCreate() {
    const bool one = kind_ == BetKind::One;
    setUp(one ? core::Picture::BetOne : core::Picture::BetMax, 2,
          one ? core::layout::kBetOne : core::layout::kBetMax);
}

void BetButton::onStep() {
    const GameState& s = world_.s;
    if (ads::overlayUp(world_))
        frame = kDisabledLook;
    else if (afterGameCondition(world_))
        frame = kEnabledLook;
    else
        frame = s.ispicking == 1 || s.bet == kMostBet ? kDisabledLook : kEnabledLook;
}

void BetButton::onPressed() {
    GameState& s = world_.s;
    if (ads::overlayUp(world_)) return;
    if (afterGameCondition(world_)) {
        world_.play(core::SoundId::MenuSelect);
        s.bet = kind_ == BetKind::One ? kBetOneAfterGame : kMostBet;
        s.runthru = 1;
        s.gameover = 0;
        return;
    }
    if (s.ispicking == 1 || s.bet == kMostBet || s.bonusauto == 1) return;
    world_.play(core::SoundId::MenuSelect);
    s.bet = kind_ == BetKind::One ? std::min(s.bet + 1, kMostBet) : kMostBet;
}

}  // namespace controls
