// The window's first frame is owed as the loop starts: the first pass runs and presents it,
// without waiting a frame's time first. SDL's dummy video driver gives the loop a window
// without a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/lib/game_app.h"
#include "app/window/window_loop.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/null_services.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/window.h"
#include "tests/support/keno_world.h"

namespace {

TEST(WindowLoopStart, TheFirstPassPresentsTheFirstFrame) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    testing_support::TempFolder folder;
    app::GameAppOptions options;
    options.dataFolder = folder.path();
    options.seed = 3;
    options.durableSaves = false;
    platform::NullSound sound;
    platform::HeadlessDevice headless;
    app::GameApp game(options, sound, headless);
    platform::sdl::SdlSession session(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!session.has(SDL_INIT_VIDEO) || !session.textReady())
        GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    platform::sdl::Window window(platform::sdl::WindowOptions{"Keno", 960, 640, false, false});
    platform::sdl::SdlDevice device(window.window(), 960);
    render::GameLook look(window.renderer());
    game.start();
    app::WindowLoop loop({.window = window,
                          .device = device,
                          .game = game,
                          .look = look,
                          .lastFrame = std::nullopt,
                          .journal = nullptr,
                          .replayUntil = 0,
                          .afterFirstFrame = nullptr,
                          .eachPass = nullptr,
                          .thinnedSound = nullptr,
                          .titleFollowsGame = false});
    ASSERT_TRUE(loop.iterate());
    EXPECT_EQ(game.world().scene.frame(), 1U);
    EXPECT_EQ(loop.presented(), 1U);
}

}  // namespace
