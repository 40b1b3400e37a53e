#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/game_fixture.h"

namespace {

using core::SpotDrawn;
using core::SpotEmpty;
using core::SpotHit;
using core::SpotMarked;
using testing_support::GameFixture;
namespace layout = core::layout;

class SpotBoard : public ::testing::Test {
protected:
    void SetUp() override { g.enterGameScreen(); }
    core::GameState& s() { return g.s(); }
    bool latchesClear() {
        for (int k = 1; k <= core::kSpots; ++k)
            if (s().swipe[k] != 0) return false;
        return true;
    }
    GameFixture g;
};

// Spot 1 sets only the spots whose state changed: whatever changes, however many at once and
// wherever on the board, every spot shows its own state on the next frame.
TEST_F(SpotBoard, EverySpotShowsItsStateOnTheNextFrame) {
    const std::vector<std::vector<std::pair<int, core::SpotState>>> frames = {
        {{1, SpotMarked}},
        {{2, SpotHit}, {3, SpotDrawn}, {4, SpotMarked}, {5, SpotHit}},
        {},
        {{80, SpotDrawn}, {41, SpotHit}, {1, SpotEmpty}},
        {{2, SpotEmpty}, {80, SpotMarked}},
    };
    for (std::size_t f = 0; f < frames.size(); ++f) {
        for (auto [k, state] : frames[f]) s().setSpot(k, state);
        g.harness.runFrame();
        for (int k = 1; k <= core::kSpots; ++k)
            ASSERT_EQ(g.shownFrame("Normal", k), s().spot(k)) << "frame " << f << ", spot " << k;
    }
}

TEST_F(SpotBoard, WithoutABetTouchesChangeNothingAndPlayNoSound) {
    g.sound.clear();
    g.press(layout::spot(1));
    g.dragTo(layout::spot(4), 3);
    g.harness.release();
    EXPECT_EQ(g.countSpots(SpotMarked), 0);
    EXPECT_EQ(s().numberspicked, 0);
    EXPECT_TRUE(latchesClear());
    EXPECT_TRUE(g.sound.played().empty());
}

TEST_F(SpotBoard, AHeldTouchTogglesOnceAndTheNextTouchTogglesBack) {
    g.placeBet(1);
    g.sound.clear();
    g.press(layout::spot(7));
    g.harness.hold(30);
    EXPECT_EQ(s().spot(7), SpotMarked);
    EXPECT_EQ(s().numberspicked, 1);
    EXPECT_EQ(g.shownFrame("Normal", 7), SpotMarked);
    EXPECT_EQ(g.clicks(), 1);

    g.harness.release();
    EXPECT_TRUE(latchesClear());
    g.tapSpot(7);
    EXPECT_EQ(s().spot(7), SpotEmpty);
    EXPECT_EQ(s().numberspicked, 0);
    EXPECT_EQ(g.clicks(), 2);
}

TEST_F(SpotBoard, ADragMarksTenThenOnlyClicksAndNeverTogglesASpotTwice) {
    g.placeBet(1);
    g.sound.clear();
    g.press(layout::spot(1));
    g.dragTo(layout::spot(10), 9);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(s().spot(k), SpotMarked) << k;
    EXPECT_EQ(s().numberspicked, 10);
    EXPECT_EQ(g.clicks(), 10);

    g.dragTo(layout::spot(20));  // an eleventh spot: a click, no mark
    EXPECT_EQ(s().spot(20), SpotEmpty);
    EXPECT_EQ(g.clicks(), 11);

    g.dragTo(layout::spot(10));  // back over spots already toggled in this touch
    g.dragTo(layout::spot(5), 5);
    EXPECT_EQ(g.countSpots(SpotMarked), 10);
    EXPECT_EQ(s().numberspicked, 10);
    EXPECT_EQ(g.clicks(), 11);
}

TEST_F(SpotBoard, WithTenMarkedADragUnmarksOneAndThenMarksAnother) {
    g.placeBet(1);
    g.press(layout::spot(1));
    g.dragTo(layout::spot(10), 9);
    g.harness.release();
    g.sound.clear();

    g.press(layout::spot(10));
    EXPECT_EQ(s().spot(10), SpotEmpty);
    EXPECT_EQ(s().numberspicked, 9);
    g.dragTo(layout::spot(20));
    EXPECT_EQ(s().spot(20), SpotMarked);
    EXPECT_EQ(s().numberspicked, 10);
    EXPECT_EQ(g.clicks(), 2);
}

TEST_F(SpotBoard, ATouchThatBeginsOnAButtonActsOnEachSpotItEnters) {
    g.sound.clear();
    g.press(layout::kBetOne);  // the bet that opens the board
    g.dragTo(layout::spot(75));
    g.dragTo(layout::spot(76));
    EXPECT_EQ(s().bet, 1);
    EXPECT_EQ(s().spot(75), SpotMarked);
    EXPECT_EQ(s().spot(76), SpotMarked);
    EXPECT_EQ(g.clicks(), 3);
}

TEST_F(SpotBoard, WithSoundOffTheSameMarksAreMadeSilently) {
    g.placeBet(1);
    s().music = 2;
    g.sound.clear();
    g.press(layout::spot(41));
    g.dragTo(layout::spot(43), 2);
    EXPECT_EQ(s().numberspicked, 3);
    EXPECT_TRUE(g.sound.played().empty());
}

// A pointer reports only where it is now and then: every spot on the straight path between
// two samples is treated, once, in the order the path reaches it.
struct SwipeCase {
    const char* what;
    std::vector<int> markedBefore;
    std::pair<double, double> from;
    std::vector<std::pair<double, double>> samples;
    std::vector<int> marked;  // the spots the swipe marks
    int clicks;
};
void PrintTo(const SwipeCase& c, std::ostream* os) {
    *os << c.what;
}

constexpr double kTopRow = 153;      // the middle of the first row
constexpr double kFirstGap = 346.5;  // the gap between spots 1 and 2
std::pair<double, double> centre(int k) {
    return {layout::spot(k).centreX(), layout::spot(k).centreY()};
}

class FastSwipe : public SpotBoard, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(FastSwipe, TreatsEverySpotThePathCrossesOnce) {
    const SwipeCase c = GetParam();
    g.placeBet(1);
    for (int k : c.markedBefore) g.tapSpot(k);
    g.sound.clear();
    g.harness.press(c.from.first, c.from.second);
    for (auto [x, y] : c.samples) g.harness.move(x, y);  // one sample a frame
    g.harness.release();
    std::vector<int> marked;
    for (int k = 1; k <= core::kSpots; ++k)
        if (s().spot(k) == SpotMarked &&
            std::find(c.markedBefore.begin(), c.markedBefore.end(), k) == c.markedBefore.end())
            marked.push_back(k);
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(g.clicks(), c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    , FastSwipe,
    ::testing::Values(
        SwipeCase{"spot 1 then spot 10",
                  {},
                  centre(1),
                  {centre(10)},
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                  10},
        SwipeCase{
            "steps of one pitch from a gap",
            {},
            {kFirstGap, kTopRow},
            {{kFirstGap + 65, kTopRow}, {kFirstGap + 130, kTopRow}, {kFirstGap + 195, kTopRow}},
            {2, 3, 4},
            3},
        // Eight marked: the first two spots the path reaches are marked, the rest only click.
        SwipeCase{"right to left onto a nearly full board",
                  {41, 42, 43, 44, 45, 46, 47, 48},
                  centre(10),
                  {centre(1)},
                  {9, 10},
                  10},
        // The diagonal from 1 to 12 passes between the corners of 2 and 11.
        SwipeCase{"a diagonal past two corners", {}, centre(1), {centre(12)}, {1, 12}, 2}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Each touch is its own, even when a whole tap and the next come within one frame.
TEST_F(SpotBoard, TwoTapsWithinOneFrameToggleTwice) {
    g.placeBet(1);
    g.sound.clear();
    const auto [x, y] = centre(33);
    const std::uint64_t next = g.world.scene.frame() + 1;
    using Kind = platform::InputEvent::Kind;
    for (Kind kind : {Kind::Press, Kind::Release, Kind::Press, Kind::Release})
        g.world.scene.queue({kind, x, y, next});
    g.harness.runFrame();
    EXPECT_EQ(s().spot(33), SpotEmpty);
    EXPECT_EQ(s().numberspicked, 0);
    EXPECT_EQ(g.clicks(), 2);
    EXPECT_TRUE(latchesClear());
}

// A finished game freezes the board; the after-game press reopens it on the game's picture.
TEST_F(SpotBoard, AfterAGameTheBoardIsFrozenUntilTheAfterGamePress) {
    g.placeBet(1);
    g.mark({1, 2, 3});
    g.playGame(g.balls({1}, 4));  // a loss: 1 hit, 4 drawn unmarked
    ASSERT_EQ(s().spot(1), SpotHit);
    ASSERT_EQ(s().spot(4), SpotDrawn);

    g.sound.clear();
    g.tapSpot(1);
    g.tapSpot(4);
    EXPECT_EQ(s().spot(1), SpotHit);
    EXPECT_EQ(s().spot(4), SpotDrawn);
    EXPECT_TRUE(g.sound.played().empty());

    g.tap(layout::kBetOne);
    g.tapSpot(1);
    EXPECT_EQ(s().spot(1), SpotEmpty);
    EXPECT_EQ(s().numberspicked, 2);
    g.tapSpot(4);
    EXPECT_EQ(s().spot(4), SpotMarked);
    EXPECT_EQ(s().numberspicked, 3);
    EXPECT_TRUE(g.crownsOnBoard());  // marking leaves the last-number markers
}

TEST_F(SpotBoard, DuringAGameTouchesAreIgnored) {
    g.placeBet(1);
    g.mark({1, 2, 3});
    g.script(g.balls({}, 80));
    g.pressStart();
    ASSERT_EQ(s().ispicking, 1);
    g.sound.clear();
    g.tapSpot(50);
    g.tapSpot(1);
    EXPECT_EQ(s().spot(50), SpotEmpty);
    EXPECT_EQ(s().spot(1), SpotMarked);
    EXPECT_EQ(s().numberspicked, 3);
    EXPECT_TRUE(g.sound.played().empty());
}

}  // namespace
