/*
 * Changes the screen in the middle of a scripted game, then compares the record in memory with the
 * values stored under "fakemoney". Each test scripts its draws before pressing start, runs to the
 * moment it is about, and calls leave.
 */
#include <gtest/gtest.h>

#include "ads/ad_overlay.h"
#include "tests/support/game_table.h"

namespace {

using testing_support::GameTable;

// Leaving the game screen ends everything on it at once.
void leave(GameTable& t) {
    t.world.changeScreen("GameStart", [] {});
    // The long run gives anything left over from the old screen time to show itself.
    t.harness.runFrames(2000);
}

// Four credits at 25 cents take 1 from 5000, and the unfinished game is neither a win nor a loss.
TEST(Leaving, MidDrawKeepsTheWagerTakenAndCountsNothing) {
    GameTable t({1, 2, 3}, 4);
    t.script(t.draw({1, 2, 3}, 80));
    t.pressStart();
    t.harness.runFrames(40);
    leave(t);
    EXPECT_EQ(t.s().credit, 4999);
    EXPECT_EQ(t.stored("fakemoney", "credit"), 4999);
    EXPECT_EQ(t.s().wins + t.s().losses, 0);
    EXPECT_EQ(t.stored("fakemoney", "wins", 0), 0);
}

// Two hits of three pay 3 credits: 5000 - 0.25 + 0.75 = 5000.5. The free play's 36 credits, 9
// dollars, are already in bonuscredits but not in credit.
TEST(Leaving, MidBonusKeepsTheSettledFreePlaysButNotTheirWinnings) {
    GameTable t({1, 2, 3}, 1);
    t.script(t.draw({1}, 3));
    t.script(t.draw({1, 2, 3}, 80));  // the first free play pays 36
    t.pressStart();
    ASSERT_TRUE(t.harness.runUntil([&] { return t.s().spins == 1; }, 5000));
    leave(t);
    EXPECT_EQ(t.s().credit, 5000.5);
    EXPECT_EQ(t.stored("fakemoney", "credit"), 5000.5);
    EXPECT_EQ(t.stored("fakemoney", "bonuscredits"), 9);
    EXPECT_EQ(t.stored("fakemoney", "bonuswins"), 1);
    EXPECT_EQ(t.stored("fakemoney", "bonuses"), 1);
}

TEST(Leaving, DuringTheWinCurtainKeepsTheBonusTotal) {
    GameTable t({1, 2, 3}, 1);
    t.script(t.draw({1}, 3));
    t.script(t.draw({1, 2, 3}, 80));
    // With the 36 credit play above, these eleven empty draws make up the twelve free plays.
    for (int play = 2; play <= 12; ++play) t.script(t.draw({}, 80));
    t.pressStart();
    ASSERT_TRUE(t.harness.runUntil([&] { return t.s().bigbonus == 1; }, 10000));
    leave(t);
    EXPECT_EQ(t.stored("fakemoney", "credit"), 5000.5 + 9);
}

TEST(Leaving, WithTheOverlayUpTheCounterHasAlreadyStartedAgain) {
    GameTable t({1, 2, 3}, 1);
    // From 11, one more game is enough to bring the overlay up.
    t.s().spincount = 11;
    t.ads.loadInterstitial();
    t.harness.runFrames(120);
    t.script(t.draw({}, 80));
    t.pressStart();
    ASSERT_TRUE(t.harness.runUntil([&] { return ads::overlayUp(t.world); }, 5000));
    leave(t);
    EXPECT_EQ(t.s().spincount, 0);
    EXPECT_FALSE(ads::overlayUp(t.world));
}

}  // namespace
