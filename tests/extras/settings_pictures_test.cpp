// Headless pictures of the settings and the reminder on a phone, sideways (844 x 390) and
// upright (390 x 844) at two pixels a unit, compared with the committed pictures in
// tests/render/reference/ (KENO_UPDATE_REFERENCES=1 writes them anew).
#include <gtest/gtest.h>

#include <string>

#include "extras/settings_panel.h"
#include "render/headless_picture.h"
#include "tests/extras/added_game.h"
#include "tests/support/reference_picture.h"

namespace {

// The committed pictures are drawn at this scale, so changing it means writing them anew.
constexpr float kScale = 2;

struct PanelPictures : ::testing::Test {
    // Draws by running a frame of the scene into a new picture, so two shots in a row show
    // successive frames of one game. A scene other than the game screen is arranged as the lobby.
    void shoot(const std::string& name, double width, double height) {
        render::HeadlessPicture picture(arrange::Arrangement::forArea(width, height), kScale);
        picture.showScreen(g.world().scene.screenName() == screens::kGameScreen
                               ? arrange::Screen::Game
                               : arrange::Screen::Lobby);
        picture.begin();
        g.world().scene.runFrame(&picture.canvas());
        picture.finish(g.game.ads(), screens::screenCovered(g.world()));
        testing_support::expectLikeReference(name, picture.surface());
    }
    testing_support::TempFolder folder;
    extras_testing::AddedGame g{folder.path()};
};

TEST_F(PanelPictures, SettingsOnThePhoneSidewaysAndUpright) {
    g.toGameScreen();
    g.playOneGame();
    g.tap(core::added::kSettings);
    auto* panel = dynamic_cast<extras::SettingsPanel*>(g.open());
    ASSERT_NE(panel, nullptr);
    // One press each, so the pictures show the turbo at 2X and the reminder at 15 MIN instead of
    // their defaults.
    g.tap(panel->controlBox(extras::SettingsPanel::Control::Turbo));
    g.tap(panel->controlBox(extras::SettingsPanel::Control::Reminder));
    shoot("wide-settings", 844, 390);
    shoot("tall-settings", 390, 844);
}

TEST_F(PanelPictures, TheGameScreenWithTheSessionsFactsAndItsReminder) {
    g.toGameScreen();
    g.playOneGame();
    g.harness.runFrames(3700);
    // Taken before the reminder is queued, as its panel would then be open over the screen.
    shoot("tall-session-facts", 390, 844);
    // Queues the reminder's event directly, so the test need not switch the reminder on and wait
    // out its minutes.
    g.world().scene.queue({platform::InputEvent::Kind::Reminder, 0, 0, g.harness.frame() + 1});
    g.harness.runFrame();
    ASSERT_NE(g.open(), nullptr);
    shoot("wide-reminder", 844, 390);
    shoot("tall-reminder", 390, 844);
}

}  // namespace
