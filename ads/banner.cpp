/*
 * Adds, centres, hides and removes the banner through the world's ad service. In spite of its
 * name, noshowads must be 1 for the banner to be added or moved; removal does not look at it.
 */
#include "ads/banner.h"

#include "core/steps.h"
#include "game/curtains.h"
#include "platform/frames.h"

namespace ads {
namespace {
const int kFirstPlacementFrames = platform::secondsToFrames(5);
constexpr int kHidden = -1;
}  // namespace

void addBannerOnEntry(core::World& world, platform::Object& controller) {
    if (world.s.noshowads != 1) return;
    world.ads.addBanner(world.config.bannerUnit, kBannerSizeType, kHidden, kHidden);
    controller.schedule(core::PlaceBanner, kFirstPlacementFrames);
}

void placeBanner(core::World& world) {
    if (world.s.noshowads != 1) return;
    // Never over a closed curtain: every curtain places the banner again as it lifts.
    if (game::curtainUp(world)) return;
    // The margin left over is split evenly: a display 1280 wide and a banner 320 wide give a left
    // edge of 480.
    const int width = world.ads.bannerWidth();
    world.ads.moveBanner((world.device.displayWidth() - width) / 2, 0);
}

void moveBannerAway(core::World& world) {
    if (world.s.noshowads != 1) return;
    world.ads.moveBanner(kHidden, kHidden);
}

void removeBanner(core::World& world) {
    world.ads.removeBanner();
}

}  // namespace ads
