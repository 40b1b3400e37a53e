// Headless pictures of whole screens, compared with the committed pictures in
// tests/reference/. When the art changes on purpose, run with KENO_UPDATE_REFERENCES=1 to
// write the new pictures there, look at them, and commit them.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ads/ad_overlay.h"
#include "art/headless_picture.h"
#include "game_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameFixture;
namespace layout = core::layout;

const fs::path kReferences = fs::path(__FILE__).parent_path() / "reference";

// A channel further off than this counts the pixel as different; a few may differ (a font
// library's rounding), no more.
constexpr int kChannelTolerance = 40;
constexpr double kMostDifferentPixels = 0.003;

struct Screens : GameFixture {
    Screens() {
        s().music = 1;
        openLobby();
    }
    // The frame after the current one, as the window would show it.
    void shoot(const std::string& name) {
        art::HeadlessPicture picture;
        picture.begin();
        world.scene.runFrame(&picture.canvas());
        picture.finish(ads);
        compareWithReference(name, picture.surface());
    }
    // With KENO_SHOTS=folder, saves the next frame there (pictures for the documentation).
    void save(const std::string& name) {
        const char* folder = std::getenv("KENO_SHOTS");
        art::HeadlessPicture picture;
        picture.begin();
        world.scene.runFrame(&picture.canvas());
        picture.finish(ads);
        if (folder) {
            ASSERT_TRUE(picture.savePng((fs::path(folder) / (name + ".png")).string()));
        }
    }
    void startBoard() {
        enterGameScreen();
        placeBet(10);
        for (int k = 1; k <= 10; ++k) tapSpot(k);
    }

    static void compareWithReference(const std::string& name, SDL_Surface* shot) {
        const fs::path reference = kReferences / (name + ".png");
        if (std::getenv("KENO_UPDATE_REFERENCES")) {
            fs::create_directories(kReferences);
            ASSERT_EQ(IMG_SavePNG(shot, reference.c_str()), 0) << SDL_GetError();
            return;
        }
        SDL_Surface* loaded = IMG_Load(reference.c_str());
        ASSERT_NE(loaded, nullptr) << "no reference picture " << reference;
        SDL_Surface* want = SDL_ConvertSurfaceFormat(loaded, shot->format->format, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(want->w, shot->w);
        ASSERT_EQ(want->h, shot->h);
        long different = 0;
        for (int y = 0; y < shot->h; ++y) {
            const auto* a = reinterpret_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
            const auto* b = reinterpret_cast<const Uint8*>(want->pixels) + y * want->pitch;
            for (int x = 0; x < shot->w * 4; x += 4) {
                bool off = false;
                for (int c = 0; c < 4; ++c)
                    off = off || std::abs(a[x + c] - b[x + c]) > kChannelTolerance;
                different += off;
            }
        }
        SDL_FreeSurface(want);
        const double share = static_cast<double>(different) / (shot->w * shot->h);
        if (share > kMostDifferentPixels) {
            const fs::path got = fs::temp_directory_path() / ("keno-" + name + ".png");
            IMG_SavePNG(shot, got.c_str());
            ADD_FAILURE() << name << ": " << different << " pixels differ from " << reference
                          << "; this run's picture is " << got;
        }
    }
};

TEST(ReferencePictures, Lobby) {
    Screens t;
    t.shoot("lobby");
}

TEST(ReferencePictures, GameScreenAfterAWinningGame) {
    Screens t;
    t.startBoard();
    t.playGame(t.balls({1, 4, 6, 8, 9}, 42));
    ASSERT_EQ(t.s().hit, 5);
    t.harness.runFrames(320);  // the banner is up five seconds after entry
    t.shoot("game-finished");
}

TEST(ReferencePictures, WinCurtainWithTheBonusTotal) {
    Screens t;
    t.startBoard();
    // The last ball hits: twelve free plays follow, the first of them with five hits.
    t.script(t.balls({1, 2, 3, 4, 5}, 6));
    t.script(t.balls({1, 2, 3, 4, 5}, 80));
    t.pressStart();
    ASSERT_TRUE(t.harness.runUntil([&] { return t.s().bigbonus == 1; }, 20000));
    ASSERT_GT(t.s().bonuspaid, 0);
    t.shoot("win-curtain");
}

TEST(ReferencePictures, AdOverlayWithTheSessionSummary) {
    Screens t;
    t.startBoard();
    for (int game = 0; game < 12 && !ads::overlayUp(t.world); ++game) {
        t.script(t.balls({}, 80));
        t.pressStart();
        ASSERT_TRUE(t.harness.runUntil(
            [&] { return t.s().ispicking == 0 || ads::overlayUp(t.world); }, 5000));
    }
    ASSERT_TRUE(ads::overlayUp(t.world));
    t.shoot("ad-overlay");
}

// The rest of the bonus, start to end, for the documentation: KENO_SHOTS=folder.
TEST(ReferencePictures, BonusPicturesForTheDocumentation) {
    if (!std::getenv("KENO_SHOTS")) GTEST_SKIP() << "set KENO_SHOTS=folder to save them";
    Screens t;
    t.startBoard();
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
