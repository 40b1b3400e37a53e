#include "controls/quick_pick.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;
namespace layout = core::layout;

constexpr int kDisabled = 1;

class QuickPickTest : public ::testing::Test {
protected:
    void SetUp() override {
        g.enterGameScreen();
        g.placeBet(1);
    }
    core::GameState& s() { return g.s(); }
    bool running() const { return controls::quickPickRunning(g.world); }
    GameFixture g;
};

struct PickCase {
    std::vector<int> markedBefore;
    std::vector<int> candidates;  // all distinct: one spot per frame
};

void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.candidates.size() << " picked over " << c.markedBefore.size() << " marked";
}

class QuickPickCount : public QuickPickTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(QuickPickCount, MarksItsCountOneSpotPerFrameAndCompletesTheFrameAfter) {
    const PickCase c = GetParam();
    for (int k : c.markedBefore) g.tapSpot(k);
    const int k = static_cast<int>(c.candidates.size());
    g.script(c.candidates);
    g.sound.clear();

    g.press(layout::kQuickPick);
    EXPECT_EQ(g.clicks(), 1);
    EXPECT_EQ(s().numberspicked, k);  // final at the press
    EXPECT_EQ(g.countSpots(core::SpotMarked), 0);
    for (int frame = 1; frame <= k; ++frame) {
        g.harness.runFrame();
        EXPECT_EQ(g.countSpots(core::SpotMarked), frame) << frame;
        EXPECT_EQ(s().spot(c.candidates[frame - 1]), core::SpotMarked) << frame;
        EXPECT_EQ(s().z[frame], c.candidates[frame - 1]) << frame;
    }
    EXPECT_TRUE(running());
    g.harness.runFrame();
    EXPECT_FALSE(running());
    EXPECT_EQ(s().shuffleup, 0);
    EXPECT_EQ(s().numberspicked, k);
    EXPECT_EQ(g.countSpots(core::SpotMarked), k);
}

INSTANTIATE_TEST_SUITE_P(
    , QuickPickCount,
    ::testing::Values(PickCase{{}, {11, 22, 33, 44, 55, 66, 77, 8, 9, 10}},
                      PickCase{{5, 6}, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
                      // five marked: five new picks, which may repeat earlier marks
                      PickCase{{1, 2, 3, 4, 5}, {3, 40, 41, 60, 80}}));

TEST_F(QuickPickTest, ARejectedCandidateCostsOneFrame) {
    g.mark({20, 21, 22});
    g.script({7, 7, 9, 11});
    g.press(layout::kQuickPick);
    const std::vector<int> markedAfterFrame{1, 1, 2, 3, 3};
    for (int marked : markedAfterFrame) {
        g.harness.runFrame();
        EXPECT_EQ(g.countSpots(core::SpotMarked), marked);
    }
    EXPECT_FALSE(running());
    EXPECT_EQ(s().same, 0);
    EXPECT_EQ((std::vector<double>{s().z[1], s().z[2], s().z[3]}), (std::vector<double>{7, 9, 11}));
}

// The picks of a finished quick pick stay in z until START; the next quick pick must not
// take them for repeats, or ten of them would reject every candidate for ever.
TEST_F(QuickPickTest, ASecondQuickPickMayTakeTheSameNumbersAgain) {
    const std::vector<int> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    g.script(ten);
    g.tap(layout::kQuickPick);
    ASSERT_TRUE(g.harness.runUntil([&] { return !running(); }, 20));
    g.script(ten);
    g.press(layout::kQuickPick);
    g.harness.runFrames(11);
    EXPECT_FALSE(running());
    for (int k : ten) EXPECT_EQ(s().spot(k), core::SpotMarked) << k;
}

// A quick pick filling the board owns the spots and z until it completes.
TEST_F(QuickPickTest, WhileItRunsStartTheBoardEraseAndQuickPickRefuse) {
    std::vector<int> candidates(12, 5);  // eleven repeats hold the quick pick for many frames
    for (int k = 6; k <= 14; ++k) candidates.push_back(k);
    g.script(candidates);
    g.tap(layout::kQuickPick);
    ASSERT_TRUE(running());
    EXPECT_EQ(g.shownFrame("StartRoll"), kDisabled);
    EXPECT_EQ(g.shownFrame("Erase"), kDisabled);

    g.sound.clear();
    g.pressStart();
    g.tapSpot(80);
    g.tap(layout::kErase);
    g.tap(layout::kQuickPick);
    ASSERT_TRUE(running());
    EXPECT_EQ(s().ispicking, 0);
    EXPECT_EQ(s().spot(80), core::SpotEmpty);
    EXPECT_EQ(s().numberspicked, 10);
    EXPECT_EQ(g.clicks(), 0);

    ASSERT_TRUE(g.harness.runUntil([&] { return !running(); }, 40));
    g.script(g.balls({}, 80));
    g.pressStart();
    EXPECT_EQ(s().ispicking, 1);
    std::set<int> picked;
    for (int k = 1; k <= core::kSpots; ++k)
        if (s().spot(k) == core::SpotMarked) picked.insert(k);
    EXPECT_EQ(picked, (std::set<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

// A finger slid from the button onto the board while the pick runs is refused there for the
// rest of its touch, also once the pick is complete; the next touch acts.
TEST_F(QuickPickTest, AFingerRefusedWhileItRunsStaysRefusedUntilLifted) {
    g.script({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    g.press(layout::kQuickPick);
    g.dragTo(layout::spot(80));
    g.sound.clear();
    ASSERT_TRUE(g.harness.runUntil([&] { return !running(); }, 20));
    g.harness.hold(5);
    EXPECT_EQ(s().spot(80), core::SpotEmpty);
    EXPECT_EQ(s().numberspicked, 10);
    EXPECT_EQ(g.clicks(), 0);

    g.harness.release();
    g.tapSpot(80);  // ten marked: a click and nothing more
    g.tapSpot(10);
    EXPECT_EQ(s().spot(10), core::SpotEmpty);
    EXPECT_EQ(s().numberspicked, 9);
    EXPECT_EQ(g.clicks(), 2);
}

TEST_F(QuickPickTest, WithoutABetOrOnAFrozenBoardQuickPickAndEraseRefuse) {
    GameFixture noBet;
    noBet.enterGameScreen();
    noBet.sound.clear();
    noBet.tap(layout::kQuickPick);
    noBet.harness.runFrames(3);
    EXPECT_EQ(noBet.shownFrame("QuickPick"), kDisabled);
    EXPECT_EQ(noBet.s().numberspicked, 0);
    EXPECT_TRUE(noBet.sound.played().empty());

    g.mark({1, 2, 3});
    g.playGame(g.balls({1}, 80));
    g.sound.clear();
    g.tap(layout::kQuickPick);
    g.tap(layout::kErase);
    EXPECT_EQ(g.shownFrame("QuickPick"), kDisabled);
    EXPECT_EQ(g.shownFrame("Erase"), kDisabled);
    EXPECT_EQ(s().spot(1), core::SpotHit);
    EXPECT_EQ(s().numberspicked, 3);
    EXPECT_TRUE(g.crownsOnBoard());
    EXPECT_TRUE(g.sound.played().empty());
}

// After the after-game press both clear the finished game, its markers included, so the bet
// buttons make ordinary presses from then on.
class ClearingTheFinishedGame : public QuickPickTest,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(ClearingTheFinishedGame, LeavesNoHitNoDrawnSpotAndNoMarker) {
    g.mark({1, 2, 3});
    g.playGame(g.balls({1}, 80));
    g.tap(layout::kBetOne);
    ASSERT_EQ(s().runthru, 1);

    g.tap(std::string(GetParam()) == "QuickPick" ? layout::kQuickPick : layout::kErase);
    g.harness.runFrames(12);
    EXPECT_EQ(g.countSpots(core::SpotHit), 0);
    EXPECT_EQ(g.countSpots(core::SpotDrawn), 0);
    EXPECT_FALSE(g.crownsOnBoard());
    g.tap(layout::kBetOne);
    EXPECT_EQ(s().bet, 2);
}

INSTANTIATE_TEST_SUITE_P(, ClearingTheFinishedGame, ::testing::Values("QuickPick", "Erase"));

}  // namespace
