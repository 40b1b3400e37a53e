#pragma once
#include "core/world.h"

// The banner at the top centre of the game screen.

namespace ads {

inline constexpr int kBannerSizeType = 1;

// On entering the game screen: the banner at (-1, -1), placed five seconds later by
// `controller`'s PlaceBanner step.
void addBannerOnEntry(core::World& world, platform::Object& controller);
// PlaceBanner: centred at the top of the display.
void placeBanner(core::World& world);
// A curtain's left door moves it out of the way.
void moveBannerAway(core::World& world);
// Leaving the game screen.
void removeBanner(core::World& world);

}  // namespace ads
