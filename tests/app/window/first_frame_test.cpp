// The window's first frame is owed as the loop starts: the first pass runs and presents it,
// without waiting a frame's time first. SDL's dummy video driver gives the loop a window
// without a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/window/window_loop.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/window.h"
#include "tests/app/window/quiet_game.h"

namespace {

TEST(WindowLoopStart, TheFirstPassPresentsTheFirstFrame) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    window_testing::QuietGame quiet;
    app::GameApp& game = quiet.game;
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
