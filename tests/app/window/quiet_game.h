#pragma once
// The game as the program makes it, on seed 3 in a fresh temporary folder, with no sound, a
// headless device and saves not flushed to the disk: the game a window test opens its window on.
#include "app/lib/game_app.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/null_services.h"
#include "tests/support/keno_world.h"

namespace window_testing {

struct QuietGame {
    static app::GameAppOptions options(const testing_support::TempFolder& folder) {
        app::GameAppOptions o;
        o.dataFolder = folder.path();
        o.seed = 3;
        o.durableSaves = false;
        return o;
    }

    testing_support::TempFolder folder;
    platform::NullSound sound;
    platform::HeadlessDevice device;
    app::GameApp game{options(folder), sound, device};
};

}  // namespace window_testing
