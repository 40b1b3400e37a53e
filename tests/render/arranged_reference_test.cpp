// Headless pictures of the lobby and the game screen in the phone arrangements (a phone held
// sideways at 844 x 390 and upright at 390 x 844, at two pixels a unit), compared with the
// committed pictures in tests/render/reference/ (KENO_UPDATE_REFERENCES=1 writes them anew).
#include <gtest/gtest.h>

#include <string>

#include "render/headless_picture.h"
#include "screens/help_panel.h"
#include "screens/panels.h"
#include "tests/support/game_fixture.h"
#include "tests/support/reference_picture.h"

namespace {

using testing_support::GameFixture;

constexpr float kScale = 2;

struct ArrangedScreens : GameFixture {
    ArrangedScreens() {
        s().music = 1;
        openLobby();
    }
    // The frame after the current one on a safe area of `width` x `height`.
    void shoot(const std::string& name, double width, double height) {
        render::HeadlessPicture picture(arrange::Arrangement::forArea(width, height), kScale);
        picture.showScreen(world.scene.screenName() == screens::kGameScreen
                               ? arrange::Screen::Game
                               : arrange::Screen::Lobby);
        picture.begin();
        world.scene.runFrame(&picture.canvas());
        picture.finish(ads, screens::screenCovered(world));
        testing_support::expectLikeReference(name, picture.surface());
    }
    void finishAWinningGame() {
        readyATenSpotGame();
        playGame(balls({1, 4, 6, 8, 9}, 42));
        harness.runFrames(320);  // the banner is up five seconds after entry
    }
};

TEST(ArrangedReferencePictures, LobbyWideAndTall) {
    ArrangedScreens t;
    t.shoot("wide-lobby", 844, 390);
    ArrangedScreens u;
    u.shoot("tall-lobby", 390, 844);
}

TEST(ArrangedReferencePictures, GameScreenAfterAWinningGameWideAndTall) {
    ArrangedScreens t;
    t.finishAWinningGame();
    ASSERT_EQ(t.s().hit, 5);
    t.shoot("wide-game", 844, 390);
    ArrangedScreens u;
    u.finishAWinningGame();
    u.shoot("tall-game", 390, 844);
}

// The instruction line has the board's middle gap and no room for a second line: on a narrow
// phone it is shrunk to fit, not broken over the spots below.
TEST(ArrangedReferencePictures, InstructionLineOnANarrowPhone) {
    ArrangedScreens t;
    t.enterGameScreen();
    t.placeBet(1);
    t.shoot("narrow-tall-game-entry", 360, 740);
}

TEST(ArrangedReferencePictures, HelpOpenWideAndTall) {
    ArrangedScreens t;
    t.finishAWinningGame();
    t.tap(screens::panelOpenButtonBox(false, screens::PanelKind::Help));
    ASSERT_TRUE(t.world.scene.exists<screens::HelpPanel>());
    t.shoot("wide-help", 844, 390);
    // Upright, the card's two columns one above the other, the opening buttons between them.
    t.shoot("tall-help", 390, 844);
}

TEST(ArrangedReferencePictures, RecallAndStatisticsTall) {
    ArrangedScreens t;
    t.finishAWinningGame();
    t.tap(screens::panelOpenButtonBox(false, screens::PanelKind::Recall));
    t.shoot("tall-recall", 390, 844);
    ArrangedScreens u;
    u.tap(screens::panelOpenButtonBox(true, screens::PanelKind::Stats));
    u.shoot("tall-statistics", 390, 844);
}

TEST(ArrangedReferencePictures, WinCurtainWithTheBonusTotalWideAndTall) {
    ArrangedScreens t;
    t.readyATenSpotGame();
    ASSERT_TRUE(t.playIntoAPayingBonus());
    ASSERT_GT(t.s().bonuspaid, 0);
    // The total in the sign's window on either screen.
    t.shoot("wide-win-curtain", 844, 390);
    t.shoot("tall-win-curtain", 390, 844);
}

TEST(ArrangedReferencePictures, AdOverlayWideAndTall) {
    ArrangedScreens t;
    t.readyATenSpotGame();
    ASSERT_TRUE(t.loseGamesUntilTheAdOverlay());
    t.shoot("wide-ad-overlay", 844, 390);
    t.shoot("tall-ad-overlay", 390, 844);
}

}  // namespace
