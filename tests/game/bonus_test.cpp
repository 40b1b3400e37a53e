#include <gtest/gtest.h>

#include "ads/ad_overlay.h"
#include "core/save_file.h"
#include "game/crown.h"
#include "game/curtains.h"
#include "tests/support/game_table.h"

namespace {

using core::SoundId;
using testing_support::GameTable;
using testing_support::id;

// Three marked spots, bet 1 at 25 cents. The triggering game hits 1 and then 3 with its last
// ball: 2 hits pay 3 credits. Then twelve free plays with the hits given per play.
struct BonusTable : GameTable {
    BonusTable() : GameTable({1, 2, 3}, 1) {}
    void startTriggeringGame(const std::vector<std::vector<int>>& freePlayHits) {
        script(draw({1}, 3));
        for (const auto& hits : freePlayHits) script(draw(hits, 80));
        pressStart();
        ASSERT_TRUE(runUntilSettled());
        settledAt = harness.frame();
    }
    std::size_t doors() const {
        std::size_t n = 0;
        for (const auto* o : world.scene.objects()) {
            const std::string name = o->name();
            n += name.rfind("Bonus", 0) == 0 && name != "BonusText";
        }
        return n;
    }
    std::uint64_t settledAt = 0;
};

std::vector<std::vector<int>> noHits(int plays) {
    return std::vector<std::vector<int>>(plays);
}

TEST(Bonus, FromTriggerToFinishEveryStageHoldsItsValues) {
    BonusTable t;
    auto plays = noHits(12);
    plays[1] = {1, 2};     // play 2: 2 hits pay 3 x 2 = 6
    plays[6] = {1, 2, 3};  // play 7: 3 hits pay 18 x 2 = 36
    t.startTriggeringGame(plays);
    const std::uint64_t s0 = t.settledAt;
    const double creditAtStart = 4999.75;

    // The bonus-start curtain: the pay is in credit (and saved) but not in credits.
    EXPECT_EQ(t.s().paid, 3);
    EXPECT_EQ(t.s().hit, 2);
    EXPECT_EQ(t.s().credit, creditAtStart + 0.75);
    EXPECT_EQ(t.stored("fakemoney", "credit"), creditAtStart + 0.75);
    EXPECT_EQ(t.s().credits, 19999);
    EXPECT_EQ(t.s().ispicking, 1);
    EXPECT_EQ(t.s().bonusauto, 0);
    EXPECT_EQ(t.doors(), 2u);
    EXPECT_EQ(t.ads.calls().back(), "moveBanner -1 -1");
    // The pay of a game that starts the free plays never counts in the session summary.
    EXPECT_EQ(t.s().sessionmoney, 0);
    auto played = t.sounds();
    EXPECT_EQ(std::vector<int>(played.end() - 2, played.end()),
              (std::vector<int>{id(SoundId::Win), id(SoundId::DoorCreak)}));

    // The doors touch 61 frames after they are made, hold 300 frames, hand over one later.
    t.harness.runFrames(60);
    EXPECT_EQ(t.sounds().back(), id(SoundId::DoorClose));
    t.harness.runFrames(300);
    EXPECT_EQ(t.harness.frame(), s0 + 360);
    EXPECT_EQ(t.doors(), 0u);
    EXPECT_TRUE(t.world.scene.exists<game::BonusText>());
    EXPECT_EQ(t.s().z, (std::array<double, 21>{}));
    EXPECT_EQ(t.s().bonusauto, 0);
    t.harness.runFrame();  // BeginBonus, and the banner back at the top centre
    EXPECT_EQ(t.s().bonusauto, 1);
    EXPECT_EQ(t.ads.calls().back(), "moveBanner 320 0");
    EXPECT_EQ(t.s().paid, 0);
    EXPECT_EQ(t.s().hit, 0);
    EXPECT_EQ(t.s().hit2, 2);
    EXPECT_EQ(t.s().paid2, 3);
    EXPECT_EQ(t.s().bonuses, 1);
    EXPECT_EQ(t.s().ball10bonuses, 1);
    EXPECT_EQ(t.s().spot(1), core::SpotMarked);
    EXPECT_EQ(t.s().spot(3), core::SpotMarked);
    EXPECT_EQ(t.s().spot(80), core::SpotEmpty);
    EXPECT_EQ(t.s().b[80], core::SpotDrawn);
    t.world.scene.each<game::Crown>([](game::Crown& c) { EXPECT_FALSE(c.visible); });

    // Each free play: ball 1 one frame after the hand-over, 5 frames a ball, settled one frame
    // after the 21st step, shown for 120 frames.
    const std::uint64_t firstBall = s0 + 362;
    for (int play = 1; play <= 12; ++play) {
        const std::uint64_t ball1 = firstBall + 222 * static_cast<std::uint64_t>(play - 1);
        t.harness.runFrames(static_cast<int>(ball1 - t.harness.frame()));
        EXPECT_EQ(t.s().marked, 1) << play;
        EXPECT_EQ(t.s().spins, play - 1);
        t.harness.runFrames(100);  // the 21st step ends the draw
        EXPECT_EQ(t.s().gameover, 1);
        EXPECT_EQ(t.s().spins, play - 1);
        t.harness.runFrame();  // SettleBonusPlay
        EXPECT_EQ(t.s().spins, play);
        const double pay = play == 2 ? 6 : play == 7 ? 36 : 0;
        EXPECT_EQ(t.s().paid, pay) << play;
        EXPECT_EQ(t.s().credit, creditAtStart + 0.75) << play;
        EXPECT_EQ(t.s().credits, 19999);
        t.harness.runFrames(120);  // EndBonusPlay
        EXPECT_EQ(t.s().paid, 0);
        EXPECT_EQ(t.s().hit, 0);
    }
    // The twelve paid 42: the win curtain is up and the total already credited and saved.
    EXPECT_EQ(t.s().bonuspaid, 42);
    EXPECT_EQ(t.s().bonuswins, 2);
    EXPECT_EQ(t.s().bonuscredits, 10.5);
    EXPECT_EQ(t.s().bestwin, 9);
    EXPECT_EQ(t.s().overall, 0.5 + 10.5);
    EXPECT_EQ(t.s().ball3, 0.5 + 10.5);
    EXPECT_EQ(t.s().credit, creditAtStart + 0.75 + 10.5);
    EXPECT_EQ(t.stored("fakemoney", "credit"), creditAtStart + 0.75 + 10.5);
    EXPECT_EQ(t.s().credits, core::balanceInCredits(t.s().credit, 0.25));
    EXPECT_EQ(t.s().sessionmoney, 10.5);  // the bonus total alone
    EXPECT_FALSE(t.world.scene.exists<game::BonusText>());
    EXPECT_EQ(t.doors(), 2u);
    const std::uint64_t endAt = t.harness.frame();
    t.harness.runFrames(60);
    EXPECT_EQ(t.s().bigbonus, 1);
    t.canvas.clear();
    t.harness.runFrame();
    const auto* total = t.canvas.findText("42");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->x, 480);
    EXPECT_EQ(total->y, 270);
    t.harness.runFrames(299);
    EXPECT_EQ(t.harness.frame(), endAt + 360);
    EXPECT_EQ(t.s().bigbonus, 0);
    EXPECT_EQ(t.s().ispicking, 1);
    t.harness.runFrame();  // FinishBonus
    EXPECT_EQ(t.s().ispicking, 0);
    EXPECT_EQ(t.s().bonusauto, 0);
    EXPECT_EQ(t.s().paid, 3 + 42);
    EXPECT_EQ(t.s().hit, 2);
    EXPECT_EQ(t.s().bonuspaid, 0);
    EXPECT_EQ(t.s().spins, 0);
    EXPECT_EQ(t.s().gameover, 1);
    EXPECT_EQ(t.s().spot(3), core::SpotHit);
    EXPECT_EQ(t.s().spot(2), core::SpotMarked);
    EXPECT_EQ(t.s().spot(80), core::SpotDrawn);
    int visible = 0;
    t.world.scene.each<game::Crown>([&](game::Crown& c) { visible += c.visible; });
    EXPECT_EQ(visible, 2);
    // A bonus is not counted towards the interstitial.
    EXPECT_EQ(t.s().spincount, 0);
}

TEST(Bonus, TwelvePlaysThatPayNothingChangeOnlyThreeKeys) {
    BonusTable t;
    t.startTriggeringGame(noHits(12));
    t.store.clearMoments();
    ASSERT_TRUE(t.runUntilFinished());
    std::vector<std::string> keys;
    for (const auto& m : t.store.moments())
        for (const auto& w : m) keys.push_back(w.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"bonuses", "ball10bonuses", "gooseeggs"}));
    EXPECT_EQ(t.s().gooseeggs, 1);
    EXPECT_EQ(t.s().paid, 3);
    EXPECT_EQ(t.s().credit, 5000.5);
    // The lose curtain puts the banner back too.
    EXPECT_EQ(t.ads.calls().back(), "moveBanner 320 0");
}

// A game can settle before the first banner placement of the visit: the banner must not come
// down over the closed curtain, and comes back when the curtain lifts.
TEST(Bonus, TheFirstBannerPlacementWaitsForACurtainToLift) {
    BonusTable t;
    t.startTriggeringGame(noHits(12));
    ASSERT_LT(t.harness.frame(), 300u);
    ASSERT_GT(t.doors(), 0u);
    ASSERT_TRUE(t.harness.runUntil([&] { return t.harness.frame() >= 301; }, 400));
    EXPECT_FALSE(t.ads.bannerShown());
    ASSERT_TRUE(t.harness.runUntil([&] { return t.doors() == 0; }, 1000));
    t.harness.runFrame();
    EXPECT_TRUE(t.ads.bannerShown());
    EXPECT_EQ(t.ads.calls().back(), "moveBanner 320 0");
}

TEST(Bonus, OnlyTheTwelfthPlayWinningStillBringsTheWinCurtain) {
    BonusTable t;
    auto plays = noHits(12);
    plays[11] = {1, 2, 3};
    t.startTriggeringGame(plays);
    ASSERT_TRUE(t.harness.runUntil([&] { return t.s().bigbonus == 1; }, 5000));
    EXPECT_EQ(t.s().bonuspaid, 36);
    EXPECT_EQ(t.s().spins, 12);
    ASSERT_TRUE(t.runUntilFinished());
    EXPECT_EQ(t.s().paid, 39);
    EXPECT_EQ(t.s().gooseeggs, 0);
}

TEST(Bonus, TenSpotFreePlaysCountTheirMoneyButNotTheTenSpotGames) {
    GameTable t({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1);
    t.script(t.draw({1, 2, 3}, 4));  // 4 hits, the last one a hit
    auto plays = noHits(12);
    plays[0] = {1, 2, 3, 4, 5};  // 5 hits: 3 x 2 = 6 credits
    for (const auto& h : plays) t.script(t.draw(h, 80));
    t.pressStart();
    ASSERT_TRUE(t.runUntilSettled());
    auto played = t.sounds();
    EXPECT_EQ(std::vector<int>(played.end() - 3, played.end()),
              (std::vector<int>{id(SoundId::Win), id(SoundId::Bonus), id(SoundId::DoorCreak)}));
    ASSERT_TRUE(t.runUntilFinished());
    EXPECT_EQ(t.s().ball10bonusmoney, 1.5);
    EXPECT_EQ(t.s().ball10, 0 + 1.5);
    EXPECT_EQ(t.s().ball10games, 1);
    EXPECT_EQ(t.s().ball10h4, 1);
    EXPECT_EQ(t.s().ball10h5, 0);
}

}  // namespace
