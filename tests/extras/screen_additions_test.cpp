// The additions' controls stand on the screens beside the game's and open their panels, and
// the game played with them installed is the game as it was.
#include <gtest/gtest.h>

#include "app/lib/game_app.h"
#include "core/added_places.h"
#include "platform/headless/harness.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_sound.h"
#include "screens/panels.h"
#include "tests/support/keno_world.h"

namespace {

namespace layout = core::layout;
namespace added = core::added;

// The whole application, run without a window, with the harness stepping its scene. The first
// frame is run here, so each test begins with the lobby ready for taps.
struct AddedGame : ::testing::Test {
    AddedGame() : game(options(), sound, device), harness(game.world().scene) {
        game.start();
        harness.runFrame();
    }
    app::GameAppOptions options() {
        app::GameAppOptions o;
        o.dataFolder = folder.path();
        o.seed = 3;
        o.durableSaves = false;
        return o;
    }
    void tap(const layout::Rect& box) { harness.tap(box.centreX(), box.centreY()); }
    screens::Panel* open() { return screens::openPanel(game.world()); }

    // The order counts: options() reads the folder's path while `game` is being built, `game`
    // takes the sound and the device, and the harness takes the game's scene.
    testing_support::TempFolder folder;
    platform::RecordingSound sound;
    platform::HeadlessDevice device;
    app::GameApp game;
    platform::Harness harness;
};

// Goes through the ways in and out one after another. Each opening is closed again before the
// next, because a panel left open would make the following check pass by itself.
TEST_F(AddedGame, SettingsOpensFromTheLobbyAndTheGameScreenAndByItsKey) {
    tap(added::kLobbySettings);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(open()->kind(), screens::PanelKind::Settings);
    // A second tap at the same place closes the panel.
    tap(added::kLobbySettings);
    EXPECT_EQ(open(), nullptr);

    tap(layout::kPlay);
    ASSERT_EQ(game.world().scene.screenName(), screens::kGameScreen);
    tap(added::kSettings);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(open()->kind(), screens::PanelKind::Settings);
    harness.back();
    EXPECT_EQ(open(), nullptr);

    // The key is stamped for the coming frame, and two frames run before the panel is looked for.
    game.world().scene.queue(
        {platform::InputEvent::Kind::Key, 0, 0, harness.frame() + 1, platform::Key::G});
    harness.runFrames(2);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(open()->kind(), screens::PanelKind::Settings);
}

}  // namespace
