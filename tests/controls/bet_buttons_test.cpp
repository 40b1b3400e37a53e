/*
 * Drives the two bet buttons through a simulated screen and checks the bet, the click count and
 * the frame each button shows. Every test starts on a freshly entered game screen. The tests
 * follow the bet from ordinary presses, through the press that follows a finished game, to the
 * moments when a press must be refused: under an overlay, during the bonus curtain and in the free
 * plays. A refused press leaves the bet alone and makes no click.
 */
#include <gtest/gtest.h>

#include "ads/ad_overlay.h"
#include "game/curtains.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;
namespace layout = core::layout;

constexpr int kEnabled = 0;
constexpr int kDisabled = 1;

class BetButtons : public ::testing::Test {
protected:
    void SetUp() override { g.enterGameScreen(); }
    core::GameState& s() { return g.s(); }
    int betOneLook() const { return g.shownFrame("BetOne"); }
    int betMaxLook() const { return g.shownFrame("BetMax"); }
    // GoogleTest builds a new fixture object for each test, so neither bet nor sounds carry over.
    GameFixture g;
};

TEST_F(BetButtons, BetOneCountsUpToTenAndThenRefusesSilently) {
    g.sound.clear();
    // The eleventh press is the refused one: press 10 gives bet 10, ten clicks and the disabled
    // look, and press 11 leaves all three as they were.
    for (int press = 1; press <= 11; ++press) {
        g.tap(layout::kBetOne);
        EXPECT_EQ(s().bet, std::min(press, 10)) << press;
        EXPECT_EQ(g.clicks(), std::min(press, 10)) << press;
        EXPECT_EQ(betOneLook(), press >= 10 ? kDisabled : kEnabled) << press;
    }
}

TEST_F(BetButtons, BetMaxSetsTenOnceAndBothLookDisabled) {
    g.sound.clear();
    g.tap(layout::kBetMax);
    g.tap(layout::kBetMax);
    EXPECT_EQ(s().bet, 10);
    EXPECT_EQ(g.clicks(), 1);
    EXPECT_EQ(betOneLook(), kDisabled);
    EXPECT_EQ(betMaxLook(), kDisabled);
}

struct AfterGameCase {
    int betBefore;
    const char* first;  // the after-game press
    double betAfterFirst;
    const char* second;  // an ordinary press after it
    double betAfterSecond;
    bool secondClicks;
};

void PrintTo(const AfterGameCase& c, std::ostream* os) {
    *os << c.first << " then " << c.second << " from bet " << c.betBefore;
}

class AfterGamePress : public BetButtons, public ::testing::WithParamInterface<AfterGameCase> {};

// Any name other than "BetOne" selects BetMax, so a new row must spell the name exactly.
const layout::Rect& button(const std::string& name) {
    return name == "BetOne" ? layout::kBetOne : layout::kBetMax;
}

TEST_P(AfterGamePress, StartsANewBetAndReopensTheBoard) {
    const AfterGameCase c = GetParam();
    g.placeBet(c.betBefore);
    g.mark({1, 2, 3});
    // No marked spot is hit and the last ball is 80, which is why spot 80 is the one checked as
    // drawn below.
    g.playGame(g.balls({}, 80));
    ASSERT_EQ(s().gameover, 1);
    // Enabled even in the rows that wagered 10: once the game is over the old bet no longer limits
    // the buttons.
    EXPECT_EQ(betOneLook(), kEnabled);
    EXPECT_EQ(betMaxLook(), kEnabled);

    g.sound.clear();
    g.tap(button(c.first));
    EXPECT_EQ(s().bet, c.betAfterFirst);
    EXPECT_EQ(s().gameover, 0);
    EXPECT_EQ(s().runthru, 1);
    EXPECT_EQ(g.clicks(), 1);
    EXPECT_EQ(s().spot(80), core::SpotDrawn);  // the board keeps the game's picture
    EXPECT_TRUE(g.crownsOnBoard());

    g.tap(button(c.second));
    EXPECT_EQ(s().bet, c.betAfterSecond);
    EXPECT_EQ(g.clicks(), c.secondClicks ? 2 : 1);
}

// Row one: after a game at 10, BetOne restarts at 1 rather than refusing, then counts to 2 with a
// second click. In the other rows BetMax sets 10 at once, so the second press is refused and the
// count stays at one.
INSTANTIATE_TEST_SUITE_P(, AfterGamePress,
                         ::testing::Values(AfterGameCase{10, "BetOne", 1, "BetOne", 2, true},
                                           AfterGameCase{10, "BetMax", 10, "BetMax", 10, false},
                                           AfterGameCase{3, "BetMax", 10, "BetOne", 10, false}));

TEST_F(BetButtons, StartAfterAGameKeepsTheBetAndTheSpots) {
    g.placeBet(4);
    g.mark({1, 2, 3});
    g.playGame(g.balls({}, 80));
    g.script(g.balls({}, 79));
    g.pressStart();
    EXPECT_EQ(s().ispicking, 1);
    EXPECT_EQ(s().bet, 4);
    // Unlike a bet press after a game, START leaves runthru at 0 and removes the old drawn spots.
    EXPECT_EQ(s().runthru, 0);
    EXPECT_EQ(g.countSpots(core::SpotMarked), 3);
    EXPECT_EQ(g.countSpots(core::SpotDrawn), 0);
}

// The overlay alone, with no game in progress, is enough to refuse.
TEST_F(BetButtons, WhileTheAdOverlayIsUpBothLookDisabledAndRefuse) {
    // A bet of 2 leaves room for both buttons to act, so the limit of ten cannot be what refuses
    // them.
    g.placeBet(2);
    g.world.scene.create<ads::AdTransparent>(0, 0, g.world);
    g.harness.runFrame();
    EXPECT_EQ(betOneLook(), kDisabled);
    EXPECT_EQ(betMaxLook(), kDisabled);
    g.sound.clear();
    g.tap(layout::kBetOne);
    g.tap(layout::kBetMax);
    EXPECT_EQ(s().bet, 2);
    EXPECT_TRUE(g.sound.played().empty());
}

// A game whose last ball starts the bonus is still in progress during the bonus-start
// curtain: a bet pressed then would be the bet the twelve free plays pay on, never wagered.
TEST_F(BetButtons, DuringTheBonusCurtainAndTheFreePlaysBothRefuse) {
    g.placeBet(1);
    g.mark({1, 2, 3});
    g.script(g.balls({1, 2}, 3));  // a win whose last ball hits
    g.pressStart();
    ASSERT_TRUE(g.harness.runUntil([&] { return game::curtainUp(g.world); }, 5000));
    g.harness.runFrames(2);
    EXPECT_EQ(betOneLook(), kDisabled);
    EXPECT_EQ(betMaxLook(), kDisabled);
    g.sound.clear();
    g.tap(layout::kBetMax);
    g.tap(layout::kBetOne);
    EXPECT_EQ(s().bet, 1);
    // gameover is already 1 under the curtain, so it cannot by itself tell that the game has
    // finished. runthru still at 0 shows that neither press was taken as an after-game press.
    EXPECT_EQ(s().gameover, 1);
    EXPECT_EQ(s().runthru, 0);
    EXPECT_EQ(g.clicks(), 0);

    ASSERT_TRUE(g.harness.runUntil([&] { return s().bonusauto == 1; }, 5000));
    g.harness.runFrame();
    EXPECT_EQ(betMaxLook(), kDisabled);
    g.tap(layout::kBetMax);
    EXPECT_EQ(s().bet, 1);
    EXPECT_EQ(g.clicks(), 0);

    ASSERT_TRUE(g.runUntilFinished());
    EXPECT_EQ(betMaxLook(), kEnabled);  // the finished game takes the after-game press again
    g.tap(layout::kBetMax);
    EXPECT_EQ(s().bet, 10);
    EXPECT_EQ(s().gameover, 0);
}

}  // namespace
