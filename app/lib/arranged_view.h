#pragma once
#include "ads/ad_overlay.h"
#include "arrange/arrangement.h"
#include "core/world.h"
#include "screens/panel.h"
#include "screens/panels.h"

namespace app {

// Which of the arrangement's tables the screen shown takes.
inline arrange::Screen arrangedScreen(const core::World& world) {
    return world.scene.screenName() == screens::kGameScreen ? arrange::Screen::Game
                                                            : arrange::Screen::Lobby;
}

// How a touch is mapped back to the layout now: to an open panel, which takes every touch, as
// it is drawn (centred); to the ad overlay or the interstitial, which cover the game, over the
// whole area; else to the part of the layout under the finger.
inline platform::Placement touchPlacement(const core::World& world, bool interstitialShowing) {
    if (world.scene.capture()) return platform::Placement::Centred;
    if (world.scene.exists<ads::AdTransparent>() || interstitialShowing)
        return platform::Placement::Middle;
    return platform::Placement::InPlace;
}

// Where the second column begins of the card a touch now goes to (an open panel's), or 0.
inline double touchedCardColumns(const core::World& world) {
    const auto* panel = dynamic_cast<const screens::Panel*>(world.scene.capture());
    return panel ? panel->secondColumn() : 0;
}

}  // namespace app
