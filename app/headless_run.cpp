#include <iostream>

#include "app/lib/data_folder.h"
#include "app/lib/game_app.h"
#include "app/lib/options.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_sound.h"

namespace app {

int runHeadless(const Options& options) {
    platform::RecordingSound sound;
    platform::HeadlessDevice device;
    GameAppOptions appOptions;
    appOptions.dataFolder = resolveDataFolder(options.dataDir);
    appOptions.seed = options.seed;
    if (options.traceSaves)
        appOptions.traceSave = [](const std::string& line) { std::cerr << line << '\n'; };
    GameApp game(appOptions, sound, device);
    game.start();
    const std::uint64_t frames = options.frames.value_or(1);
    while (game.world().scene.frame() < frames && !device.quitRequested()) game.runFrame(nullptr);
    return 0;
}

}  // namespace app
