/*
 * Wires the random source, the ads and the world together through callbacks that capture this
 * object.
 */
#include "app/lib/game_world.h"

#include "build_config.h"

namespace app {

// The ads are built before the world, so their clock callback must not run during construction.
GameWorld::GameWorld(platform::Sound& sound, platform::SettingsStore& store,
                     platform::Device& device, std::optional<std::uint64_t> seed, bool cosmetic,
                     bool looks)
    : ads([this] { return world.scene.frame(); }),
      world(sound, store, random, ads, device,
            core::Config{KENO_BANNER_AD_UNIT, KENO_INTERSTITIAL_AD_UNIT, seed, cosmetic, looks}) {
    world.scene.setPressFilter([this] { return ads.swallowPress(); });
}

}  // namespace app
