// The rules that the fuzzers, the soak and the bad-file table check after every frame: they
// allow what the game leaves behind on purpose and nothing more.
#include "tests/support/record_rules.h"

#include <gtest/gtest.h>

#include "app/lib/game_app.h"
#include "core/layout.h"
#include "platform/headless/harness.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_sound.h"
#include "tests/support/keno_world.h"

namespace {

namespace layout = core::layout;

class RecordRulesTest : public ::testing::Test {
protected:
    RecordRulesTest() : game_(options(), sound_, device_), harness_(game_.world().scene) {
        game_.start();
        rules_.emplace(game_.world());
        harness_.setAfterFrame([this] {
            const std::string why = rules_->broken(game_.world());
            if (!why.empty() && firstBroken_.empty()) firstBroken_ = why;
            if (!game::brokenInvariant(game_.world()).empty()) ++framesOutsideInvariants_;
        });
        harness_.runFrame();
    }
    app::GameAppOptions options() {
        app::GameAppOptions o;
        o.dataFolder = folder_.path();
        o.seed = 7;
        o.durableSaves = false;
        return o;
    }
    void tap(const layout::Rect& box) { harness_.tap(box.centreX(), box.centreY()); }
    void enterAndStart() {
        tap(layout::kPlay);
        tap(layout::kBetMax);
        for (int k : {4, 9, 33, 50, 77}) tap(layout::spot(k));
        tap(layout::kStartRoll);
        ASSERT_EQ(s().ispicking, 1);
    }
    core::GameState& s() { return game_.world().s; }

    testing_support::TempFolder folder_;
    platform::RecordingSound sound_;
    platform::HeadlessDevice device_;
    app::GameApp game_;
    platform::Harness harness_;
    std::optional<robust::RecordRules> rules_;
    std::string firstBroken_;
    int framesOutsideInvariants_ = 0;
};

// Back in the middle of a draw leaves its ball counter standing in the lobby and on the next
// visit, until the next START; the rules accept exactly that stretch.
TEST_F(RecordRulesTest, AllowTheBallCounterOfADrawAbandonedByLeaving) {
    enterAndStart();
    harness_.runUntil([&] { return s().marked >= 5; }, 1000);
    harness_.back();
    harness_.runFrames(200);
    ASSERT_EQ(game_.world().scene.screenName(), "GameStart");
    ASSERT_NE(s().marked, 0);
    tap(layout::kPlay);
    harness_.runFrames(100);
    EXPECT_GT(framesOutsideInvariants_, 200);
    EXPECT_EQ(firstBroken_, "");

    tap(layout::kBetMax);
    for (int k : {4, 9, 33, 50, 77}) tap(layout::spot(k));
    tap(layout::kStartRoll);
    framesOutsideInvariants_ = 0;
    ASSERT_TRUE(harness_.runUntil([&] { return s().ispicking == 0; }, 5000));
    EXPECT_EQ(framesOutsideInvariants_, 0);
    EXPECT_EQ(firstBroken_, "");
}

// Back while a quick pick fills the board leaves its count with fewer spots marked, until the
// next visit empties the board.
TEST_F(RecordRulesTest, AllowAQuickPickAbandonedByLeaving) {
    tap(layout::kPlay);
    tap(layout::kBetOne);
    tap(layout::kQuickPick);
    harness_.back();
    harness_.runFrames(20);
    ASSERT_EQ(game_.world().scene.screenName(), "GameStart");
    EXPECT_GT(framesOutsideInvariants_, 10);
    tap(layout::kPlay);
    harness_.runFrames(5);
    EXPECT_EQ(firstBroken_, "");
    framesOutsideInvariants_ = 0;
    tap(layout::kBetOne);
    tap(layout::kQuickPick);
    harness_.runFrames(20);
    EXPECT_EQ(s().numberspicked, 10);
    EXPECT_EQ(framesOutsideInvariants_, 0);
    EXPECT_EQ(firstBroken_, "");
}

// QUICK PICK and Back in one frame: the pick is never seen running, and leaves its count
// over an empty board; a count wrong over spots marked by hand is still a fault there.
TEST_F(RecordRulesTest, AllowAQuickPickStartedAndLeftInOneFrame) {
    tap(layout::kPlay);
    tap(layout::kBetOne);
    platform::Scene& scene = game_.world().scene;
    const auto next = scene.frame() + 1;
    using Kind = platform::InputEvent::Kind;
    const layout::Rect box = layout::kQuickPick;
    scene.queue({Kind::Press, box.centreX(), box.centreY(), next});
    scene.queue({Kind::Release, box.centreX(), box.centreY(), next});
    scene.queue({Kind::Back, 0, 0, next});
    harness_.runFrames(5);
    ASSERT_EQ(scene.screenName(), "GameStart");
    ASSERT_EQ(s().numberspicked, 10);
    EXPECT_GT(framesOutsideInvariants_, 0);
    EXPECT_EQ(firstBroken_, "");

    tap(layout::kPlay);
    tap(layout::kBetOne);
    for (int k : {4, 9, 33}) tap(layout::spot(k));
    harness_.back();
    harness_.runFrame();
    ASSERT_EQ(firstBroken_, "");
    s().numberspicked = 7;
    harness_.runFrame();
    EXPECT_EQ(firstBroken_, "numberspicked differs from the marked spots");
}

// A ball counter left standing by anything but leaving is still a fault.
TEST_F(RecordRulesTest, StillCatchAStrayBallCounter) {
    enterAndStart();
    ASSERT_TRUE(harness_.runUntil([&] { return s().ispicking == 0; }, 5000));
    ASSERT_EQ(firstBroken_, "");
    s().marked = 3;
    harness_.runFrame();
    EXPECT_EQ(firstBroken_, "marked is not 0 while no draw runs");
}

// After a game, a bet press reopens the board; erasing it leaves the game's hits standing
// until START, more than the spots now marked.
TEST_F(RecordRulesTest, AllowAFinishedGamesHitsOverAnErasedBoard) {
    enterAndStart();
    ASSERT_TRUE(harness_.runUntil([&] { return s().ispicking == 0; }, 5000));
    ASSERT_GT(s().hit, 0) << "the seed must give this game a hit";
    tap(layout::kBetOne);
    tap(layout::kErase);
    harness_.runFrames(10);
    ASSERT_EQ(s().numberspicked, 0);
    EXPECT_GT(s().hit, 0);
    EXPECT_EQ(firstBroken_, "");
}

TEST_F(RecordRulesTest, AllowANegativeStoredBalanceOnlyUntilPlayChangesIt) {
    s().credit = -20;
    rules_.emplace(game_.world());
    harness_.runFrames(10);
    EXPECT_EQ(firstBroken_, "");
    s().credit = -10;
    harness_.runFrame();
    EXPECT_EQ(firstBroken_, "credit below 0 or not finite");
}

}  // namespace
