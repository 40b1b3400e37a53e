#include <gtest/gtest.h>

#include <algorithm>

#include "ads/ad_overlay.h"
#include "core/palette.h"
#include "platform/simulated_ads.h"
#include "tests/support/game_table.h"

namespace {

using core::SoundId;
using testing_support::GameTable;
using testing_support::id;

int count(const std::vector<std::string>& calls, const std::string& what) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), what));
}

void loseGames(GameTable& t, int games) {
    for (int i = 0; i < games; ++i) {
        t.script(t.draw({}, 80));
        t.pressStart();
        ASSERT_TRUE(t.harness.runUntil(
            [&] { return t.s().ispicking == 0 || ads::overlayUp(t.world); }, 5000));
    }
}

TEST(Banner, AddedHiddenThenPlacedAtTheTopCentreFiveSecondsLater) {
    GameTable t({1, 2, 3}, 1);
    EXPECT_EQ(t.ads.calls().back(), "addBanner test-banner-unit 1 -1 -1");
    t.harness.runFrames(299);
    EXPECT_EQ(t.ads.calls().back(), "addBanner test-banner-unit 1 -1 -1");
    t.harness.runFrame();
    EXPECT_EQ(t.ads.calls().back(), "moveBanner 320 0");
    EXPECT_TRUE(t.ads.bannerShown());
}

TEST(Interstitial, TwelfthLossWithAReadyAdOpensTheOverlayAndContinueShowsIt) {
    GameTable t({1, 2, 3}, 2);
    loseGames(t, 9);
    EXPECT_EQ(count(t.ads.calls(), "loadInterstitial"), 0);
    loseGames(t, 1);
    EXPECT_EQ(count(t.ads.calls(), "loadInterstitial"), 1);
    loseGames(t, 1);
    EXPECT_FALSE(ads::overlayUp(t.world));
    loseGames(t, 1);
    ASSERT_TRUE(ads::overlayUp(t.world));
    EXPECT_EQ(t.s().spincount, 0);
    EXPECT_EQ(t.s().adisready, 0);
    EXPECT_EQ(t.s().ispicking, 1);

    // The summary: twelve games of 2 credits at 25 cents, nothing won.
    t.harness.runFrame();
    const auto* title = t.canvas.findText("CURRENT SESSION");
    const auto* money = t.canvas.findText("WAGERED: $6     WON: $0");
    const auto* payback = t.canvas.findText("PAYBACK PERCENTAGE: 0%");
    ASSERT_TRUE(title && money && payback);
    EXPECT_EQ(title->color, core::palette::kOrange);
    EXPECT_EQ(money->color, core::palette::kWhite);
    EXPECT_EQ(payback->color, core::palette::kYellow);
    EXPECT_EQ(title->x, 480);
    EXPECT_LT(title->y, money->y);
    EXPECT_LT(money->y, payback->y);

    // START and the bet are refused while it is up; waiting changes nothing.
    t.harness.runFrames(600);
    EXPECT_TRUE(ads::overlayUp(t.world));

    const auto& button = core::layout::kAdContinue;
    t.sound.clear();
    t.harness.press(button.centreX(), button.centreY());
    EXPECT_EQ(t.sounds(), std::vector<int>{id(SoundId::MenuSelect)});
    EXPECT_FALSE(t.world.scene.exists<ads::AdContinue>());
    EXPECT_TRUE(t.world.scene.exists<ads::AdSpinner>());
    t.harness.release();
    t.harness.press(button.centreX(), button.centreY());  // the button is gone: nothing more
    t.harness.release();
    t.canvas.clear();
    t.harness.runFrame();
    EXPECT_EQ(t.canvas.findText("CURRENT SESSION"), nullptr);
    const std::uint64_t touched = t.harness.frame() - 4;
    ASSERT_TRUE(t.harness.runUntil([&] { return t.ads.interstitialShowing(); }, 200));
    EXPECT_EQ(t.harness.frame(), touched + 90);
    EXPECT_EQ(count(t.ads.calls(), "showInterstitial"), 1);
    ASSERT_TRUE(t.runUntilFinished(100));
    EXPECT_EQ(t.harness.frame(), touched + 120);
    EXPECT_FALSE(ads::overlayUp(t.world));
    EXPECT_FALSE(t.world.scene.exists<ads::AdSpinner>());
    EXPECT_EQ(t.s().runthru, 0);
    // A touch while the interstitial covers the screen closes it and reaches nothing else.
    t.harness.press(core::layout::kStartRoll.centreX(), core::layout::kStartRoll.centreY());
    EXPECT_FALSE(t.ads.interstitialShowing());
    EXPECT_EQ(t.s().ispicking, 0);
}

// The window draws the interstitial after each frame while it shows, and a press is taken at
// the start of the next frame: a press made while its last picture is on screen is the
// interstitial's, one made after it closed by itself is the game's.
TEST(Interstitial, APressOnItsLastPictureIsItsOneAfterItClosedIsTheGames) {
    using Ads = platform::SimulatedAds;
    for (const auto& [framesShown, reachesStart] :
         {std::pair{Ads::kShowFrames - 1, false}, std::pair{Ads::kShowFrames, true}}) {
        SCOPED_TRACE(framesShown);
        GameTable t({1, 2, 3}, 1);
        t.s().spincount = 9;
        loseGames(t, 3);
        ASSERT_TRUE(ads::overlayUp(t.world));
        const auto& button = core::layout::kAdContinue;
        t.harness.tap(button.centreX(), button.centreY());
        ASSERT_TRUE(t.harness.runUntil([&] { return t.ads.interstitialShowing(); }, 200));
        const std::uint64_t shownAt = t.harness.frame();
        ASSERT_TRUE(t.harness.runUntil([&] { return t.harness.frame() == shownAt + framesShown; }));
        EXPECT_EQ(t.s().ispicking, 0);  // the overlay closed and the game finished
        EXPECT_EQ(t.ads.interstitialShowing(), !reachesStart);  // as the window drew it
        t.script(t.draw({}, 80));
        t.pressStart();
        EXPECT_FALSE(t.ads.interstitialShowing());
        EXPECT_EQ(t.s().ispicking, reachesStart ? 1 : 0);
    }
}

TEST(Interstitial, NotReadyAtTheTwelfthSkipsUntilTheTwentyFourth) {
    GameTable t({1, 2, 3}, 1);
    t.s().spincount = 11;  // no load has been asked for: nothing is ready
    loseGames(t, 1);
    EXPECT_FALSE(ads::overlayUp(t.world));
    EXPECT_EQ(t.s().ispicking, 0);
    EXPECT_EQ(t.s().spincount, 0);
    EXPECT_EQ(count(t.ads.calls(), "interstitialStatus"), 1);
    loseGames(t, 1);  // the thirteenth does not try again
    EXPECT_EQ(count(t.ads.calls(), "interstitialStatus"), 1);
    EXPECT_EQ(t.s().spincount, 1);
    loseGames(t, 9);
    EXPECT_EQ(count(t.ads.calls(), "loadInterstitial"), 1);  // at the tenth count again
    loseGames(t, 2);
    EXPECT_TRUE(ads::overlayUp(t.world));
}

TEST(Interstitial, WinsAreNotCountedAndThePercentageCanPassAHundred) {
    GameTable t({1, 2, 3}, 1);
    t.s().spincount = 11;
    t.s().sessionwagered = 2.5;
    t.s().sessionmoney = 4.5;
    t.playGame(t.draw({1, 2, 3}, 80));  // a win: not counted
    EXPECT_EQ(t.s().spincount, 11);
    // The ad service has an interstitial ready now.
    t.ads.loadInterstitial();
    t.harness.runFrames(120);
    loseGames(t, 1);
    ASSERT_TRUE(ads::overlayUp(t.world));
    t.harness.runFrame();
    // 2.5 + 0.25 + 0.25 wagered; 4.5 + 4.5 won.
    EXPECT_NE(t.canvas.findText("WAGERED: $3     WON: $9"), nullptr);
    EXPECT_NE(t.canvas.findText("PAYBACK PERCENTAGE: 300%"), nullptr);
}

}  // namespace
