#include "app/lib/game_app.h"

#include "build_config.h"
#include "core/save_file.h"
#include "screens/screens.h"

namespace app {

GameApp::GameApp(GameAppOptions options, platform::Sound& sound, platform::Device& device)
    : options_(std::move(options)),
      store_(options_.dataFolder),
      ads_([this] { return world_.scene.frame(); }),
      world_(sound, store_, random_, ads_, device,
             core::Config{KENO_BANNER_AD_UNIT, KENO_INTERSTITIAL_AD_UNIT, options_.seed}) {
    store_.setDurable(options_.durableSaves);
    if (options_.traceSave) {
        store_.onSaved([this] {
            // The values now on disk, so a test can compare the file with the last save.
            std::string line = "saved";
            for (const auto& key : core::saveKeys())
                line += " " + std::string(key.key) + "=" +
                        platform::formatStoredNumber(world_.s.*(key.field));
            options_.traceSave(line);
        });
    }
    world_.scene.setPressFilter([this] { return ads_.swallowPress(); });
}

void GameApp::start() { screens::showLobby(world_); }

}  // namespace app
