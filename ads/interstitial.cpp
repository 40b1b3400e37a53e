#include <string>

#include "ads/ad_overlay.h"
#include "core/layout.h"
#include "core/steps.h"
#include "game/start_roll.h"
#include "platform/frames.h"

// The interstitial cadence: losing games are counted, a load is asked for at the tenth, and
// at the twelfth a ready interstitial is offered behind the overlay.

namespace ads {
namespace {
constexpr int kLoadAtCount = 10;
constexpr int kOfferAtCount = 12;
const int kBeforeShowFrames = platform::secondsToFrames(1.5);
const int kBeforeCloseFrames = platform::secondsToFrames(0.5);
}  // namespace

void countAdGame(core::World& world, platform::Object& owner) {
    core::GameState& s = world.s;
    s.spincount += 1;
    if (s.spincount == kLoadAtCount) world.ads.loadInterstitial();
    if (s.spincount == kOfferAtCount) {
        s.spincount = 0;
        if (world.ads.interstitialStatus() == "Ready") s.adisready = 1;
        if (s.adisready == 1) {
            owner.schedule(core::OpenAdOverlay, 1);
            return;  // the game stays in progress until the overlay closes
        }
    }
    game::finishGame(world);
}

void openAdOverlay(core::World& world) {
    world.s.adisready = 0;
    world.scene.create<AdTransparent>(0, 0, world);
    const auto& button = core::layout::kAdContinue;
    world.scene.create<AdContinue>(button.x, button.y, world);
}

void AdContinue::onPressed() {
    world_.play(core::SoundId::MenuSelect);
    destroy();
    world_.scene.create<AdSpinner>(480, 320);
    world_.schedule(world_.startRoll, core::RunInterstitial, kBeforeShowFrames);
}

void runInterstitial(core::World& world, platform::Object& owner) {
    world.ads.showInterstitial();
    owner.schedule(core::CloseAdOverlay, kBeforeCloseFrames);
}

void closeAdOverlay(core::World& world) {
    world.scene.destroyAll<AdTransparent>();
    world.scene.destroyAll<AdSpinner>();
    game::finishGame(world);
}

}  // namespace ads
