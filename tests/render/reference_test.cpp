// Headless pictures of whole screens, compared with the committed pictures in
// tests/render/reference/. When the art changes on purpose, run with KENO_UPDATE_REFERENCES=1 to
// write the new pictures there, look at them, and commit them.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "render/headless_picture.h"
#include "screens/help_panel.h"
#include "screens/panels.h"
#include "screens/recall_panel.h"
#include "screens/stats_panel.h"
#include "tests/support/game_fixture.h"
#include "tests/support/reference_picture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameFixture;
namespace layout = core::layout;

struct Screens : GameFixture {
    Screens() {
        s().music = 1;
        openLobby();
    }
    // The frame after the current one, as the window would show it.
    void shoot(const std::string& name) {
        render::HeadlessPicture picture;
        picture.begin();
        world.scene.runFrame(&picture.canvas());
        picture.finish(ads, screens::screenCovered(world));
        testing_support::expectLikeReference(name, picture.surface());
    }
    // With KENO_SHOTS=folder, saves the next frame there (pictures for the documentation).
    void save(const std::string& name) {
        const char* folder = std::getenv("KENO_SHOTS");
        render::HeadlessPicture picture;
        picture.begin();
        world.scene.runFrame(&picture.canvas());
        picture.finish(ads, screens::screenCovered(world));
        if (folder) {
            ASSERT_TRUE(picture.savePng((fs::path(folder) / (name + ".png")).string()));
        }
    }
};

TEST(ReferencePictures, Lobby) {
    Screens t;
    t.shoot("lobby");
}

TEST(ReferencePictures, GameScreenAfterAWinningGame) {
    Screens t;
    t.readyATenSpotGame();
    t.playGame(t.balls({1, 4, 6, 8, 9}, 42));
    ASSERT_EQ(t.s().hit, 5);
    t.harness.runFrames(320);  // the banner is up five seconds after entry
    t.shoot("game-finished");
}

TEST(ReferencePictures, WinCurtainWithTheBonusTotal) {
    Screens t;
    t.readyATenSpotGame();
    ASSERT_TRUE(t.playIntoAPayingBonus());
    ASSERT_GT(t.s().bonuspaid, 0);
    t.shoot("win-curtain");
}

TEST(ReferencePictures, AdOverlayWithTheSessionSummary) {
    Screens t;
    t.readyATenSpotGame();
    ASSERT_TRUE(t.loseGamesUntilTheAdOverlay());
    t.shoot("ad-overlay");
}

TEST(ReferencePictures, GameRecallOfAGameWithFreePlays) {
    Screens t;
    t.readyATenSpotGame();
    t.playGame(t.balls({3, 7}, 80));
    // The last ball hits: twelve free plays follow.
    t.script(t.balls({1, 2, 3, 4, 5}, 6));
    for (int play = 0; play < 12; ++play) t.script(t.balls({2, 4, 5, 7, 9}, 80));
    t.pressStart();
    ASSERT_TRUE(t.runUntilFinished(40000));
    t.harness.runFrames(320);  // the banner is up five seconds after entry
    t.tap(layout::panelOpenButton(false, 1));
    ASSERT_TRUE(t.world.scene.exists<screens::RecallPanel>());
    t.shoot("game-recall");
}

TEST(ReferencePictures, HelpOverTheGameScreenAtTheCurrentBet) {
    Screens t;
    t.readyATenSpotGame();
    t.harness.runFrames(320);
    t.tap(screens::panelOpenButtonBox(false, screens::PanelKind::Help));
    ASSERT_TRUE(t.world.scene.exists<screens::HelpPanel>());
    t.shoot("help");
}

TEST(ReferencePictures, StatisticsOverTheLobby) {
    Screens t;
    core::GameState& s = t.s();
    s.wins = 312;
    s.losses = 1004;
    s.zerohits = 60;
    s.bestwin = 400;
    s.overall = -1234.5;
    s.bonuses = 41;
    s.bonuscredits = 812.25;
    s.bonuswins = 100;
    s.gooseeggs = 3;
    s.ball3 = 10;
    s.ball5 = -20.5;
    s.ball10 = -1224;
    s.ball10games = 1000;
    s.ball10h0 = 790;
    s.ball10h4 = 145;
    s.ball10h5 = 52;
    s.ball10h6 = 11;
    s.ball10h7 = 2;
    t.tap(screens::panelOpenButtonBox(true, screens::PanelKind::Stats));
    ASSERT_TRUE(t.world.scene.exists<screens::StatsPanel>());
    t.shoot("statistics");
}

// The rest of the bonus, start to end, for the documentation: KENO_SHOTS=folder.
TEST(ReferencePictures, BonusPicturesForTheDocumentation) {
    if (!std::getenv("KENO_SHOTS")) GTEST_SKIP() << "set KENO_SHOTS=folder to save them";
    Screens t;
    t.readyATenSpotGame();
    t.script(t.balls({1, 2, 3, 4, 5}, 6));
    for (int play = 0; play < 12; ++play) t.script(t.balls({}, 80));  // free plays that miss
    t.pressStart();
    ASSERT_TRUE(t.harness.runUntil([&] { return t.world.scene.exists<game::Crown>(); }, 20000));
    t.harness.runFrames(30);
    t.save("bonus-start-closing");
    ASSERT_TRUE(t.harness.runUntil([&] { return t.s().bonusauto == 1; }, 20000));
    t.harness.runFrames(200);
    t.save("free-plays");
    auto loseCurtain = [&] {
        for (const platform::Object* o : t.world.scene.objects())
            if (std::string(o->name()) == "BonusLoseLeft") return true;
        return false;
    };
    ASSERT_TRUE(t.harness.runUntil(loseCurtain, 40000));
    t.harness.runFrames(80);
    t.save("lose-curtain");
}

}  // namespace
