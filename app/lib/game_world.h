#pragma once
#include <cstdint>
#include <optional>

#include "core/world.h"
#include "platform/simulated_ads.h"
#include "platform/xoshiro_random.h"

namespace app {

// The World as every program plays the game: the seeded random source, the simulated
// advertising service on the scene's clock (its interstitial takes the touch that closes it)
// and the build's ad units, around the save store, sound and device the program brings.
struct GameWorld {
    // No seed: one from the clock. `cosmetic` false: no cosmetic layer (a run that never draws);
    // `looks` false: the controls' looks are never chosen either (nothing is drawn nor dumped).
    GameWorld(platform::Sound& sound, platform::SettingsStore& store, platform::Device& device,
              std::optional<std::uint64_t> seed, bool cosmetic = true, bool looks = true);
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    platform::XoshiroRandom random;
    platform::SimulatedAds ads;
    core::World world;
};

}  // namespace app
