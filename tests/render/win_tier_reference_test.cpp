// Headless pictures of a big and a huge win as they are celebrated, on a phone held sideways
// (844 x 390) and upright (390 x 844) at two pixels a unit, compared with the committed
// pictures in tests/render/reference/ (KENO_UPDATE_REFERENCES=1 writes them anew).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/headless_picture.h"
#include "screens/panels.h"
#include "tests/support/game_fixture.h"
#include "tests/support/reference_picture.h"

namespace {

using testing_support::GameFixture;

constexpr float kScale = 2;
// Frames from the settlement: the plate stands with its amount, the sign writes it and a huge
// win's coins are halfway down.
constexpr int kMoment = 40;

struct WinMoment : GameFixture {
    // A ten-spot game with a bet of 10 and these hits, shown `kMoment` frames after it settled
    // on a safe area of `width` x `height`.
    void shoot(const std::string& name, const std::vector<int>& hits, double width, double height) {
        s().music = 1;
        openLobby();
        readyATenSpotGame();
        playGame(balls(hits, 80));
        ASSERT_GT(s().paid, 0);
        harness.runFrames(kMoment - 1);
        render::HeadlessPicture picture(arrange::Arrangement::forArea(width, height), kScale);
        picture.showScreen(arrange::Screen::Game);
        picture.begin();
        world.scene.runFrame(&picture.canvas());
        picture.finish(ads, screens::screenCovered(world));
        testing_support::expectLikeReference(name, picture.surface());
    }
};

const std::vector<int> kBigWin{1, 2, 3, 4, 5, 6, 7};      // 30 times the bet
const std::vector<int> kHugeWin{1, 2, 3, 4, 5, 6, 7, 8};  // 160 times the bet

TEST(WinTierReferencePictures, BigWinWideAndTall) {
    WinMoment().shoot("wide-big-win", kBigWin, 844, 390);
    WinMoment().shoot("tall-big-win", kBigWin, 390, 844);
}

TEST(WinTierReferencePictures, HugeWinWideAndTall) {
    WinMoment().shoot("wide-huge-win", kHugeWin, 844, 390);
    WinMoment().shoot("tall-huge-win", kHugeWin, 390, 844);
}

}  // namespace
