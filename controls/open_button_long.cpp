/*
 * Flips the balance display between two settings, unless an advertisement overlay is up or a game
 * is in progress.
 */
#include "controls/open_button_long.h"

#include "ads/ad_overlay.h"

namespace controls {

namespace {
constexpr double kShowCredits = 1;
constexpr double kShowDollars = 2;
}  // namespace

void OpenButtonLong::onCreate() {
    setUp(core::Picture::OpenButtonLong, 1, core::layout::kOpenButtonLong);
}

void OpenButtonLong::onPressed() {
    core::GameState& s = world_.s;
    if (ads::overlayUp(world_)) return;
    if (s.ispicking == 1) return;
    world_.play(core::SoundId::MenuSelect);
    // Any value other than 1, such as an initial 0, becomes 1.
    s.showcredits = s.showcredits == kShowCredits ? kShowDollars : kShowCredits;
}

}  // namespace controls
