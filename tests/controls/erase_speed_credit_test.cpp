/*
 * Exercises the erase button, the speed button and the switch of the credit box between credits
 * and dollars, checking state, clicks, shown frames and saved values. The speed tests also follow
 * the setting to the store and back through a restart. Speed and credit display share one set of
 * situations, since both act or refuse under the same conditions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "ads/ad_overlay.h"
#include "core/number_text.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;
using testing_support::Restart;
namespace layout = core::layout;

constexpr int kEnabled = 0;
constexpr int kDisabled = 1;

class PlayButtons : public ::testing::Test {
protected:
    void SetUp() override { g.enterGameScreen(); }
    core::GameState& s() { return g.s(); }
    // The text drawn right-aligned in the CREDIT box.
    std::string creditShown() {
        // Finds the text by its place rather than its content: right-aligned, right of the box's
        // left edge, up to and including its right edge, and below its top. The first match wins.
        for (const auto& t : g.texts())
            if (t.align == platform::Align::Right && t.x > layout::kCreditBox.x &&
                t.x <= layout::kCreditBox.x + layout::kCreditBox.w && t.y > layout::kCreditBox.y)
                return t.text;
        return "";
    }
    GameFixture g;
};

TEST_F(PlayButtons, EraseRefusesAnEmptyBoardAndClearsAMarkedOne) {
    // With a bet placed, the empty board is the remaining reason for Erase to refuse.
    g.placeBet(1);
    EXPECT_EQ(g.shownFrame("Erase"), kDisabled);
    g.sound.clear();
    g.tap(layout::kErase);
    EXPECT_TRUE(g.sound.played().empty());

    g.mark({4, 44, 80});
    EXPECT_EQ(g.shownFrame("Erase"), kEnabled);
    g.tap(layout::kErase);
    EXPECT_EQ(g.countSpots(core::SpotMarked), 0);
    EXPECT_EQ(s().numberspicked, 0);
    // Three clicks from marking and one from the accepted Erase; the refused press added none.
    EXPECT_EQ(g.clicks(), 4);
    EXPECT_EQ(g.shownFrame("Erase"), kDisabled);
}

TEST_F(PlayButtons, SpeedCyclesOneTwoThreeOneSavingEachPressAndSurvivesARestart) {
    ASSERT_EQ(s().speedpick, 1);
    // The setting starts at 1 and the frame is the setting less one, so 3 shows frame 2. Ending on
    // 2 lets the restart below tell a saved value from the starting one.
    for (double expected : {2, 3, 1, 2}) {
        // Cleared before each press, so the single moment with a single entry is what this press
        // alone saved.
        g.store.clearMoments();
        g.tap(layout::kSpeedPick);
        EXPECT_EQ(s().speedpick, expected);
        EXPECT_EQ(g.shownFrame("SpeedPick"), expected - 1);
        ASSERT_EQ(g.store.moments().size(), 1u);
        ASSERT_EQ(g.store.moments()[0].size(), 1u);
        EXPECT_EQ(g.store.moments()[0][0].key, "speedpick");
        EXPECT_EQ(g.store.moments()[0][0].value, expected);
    }
    Restart again(g.folder.path());
    EXPECT_EQ(again.world.s.speedpick, 2);
}

// Anything stored that is not 1, 2 or 3 is out of range, a value between two settings too.
TEST(SpeedPick, AStoredSettingOutOfRangeShowsTheSlowestLookAndGoesToOne) {
    // A plain TEST, because the file has to be written before the game screen is entered, and the
    // fixture's SetUp would enter it first.
    for (const char* stored : {"7", "2.5", "-1"}) {
        GameFixture g;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the game reads it.
        std::ofstream(g.folder.file("savedata.ini"))
            << "[prefs]\nspeedpick = " << stored << "\nfirstlaunch = 1\n";
        g.enterGameScreen();
        // The value is kept as loaded, 2.5 included; only the press replaces it, with 1.
        ASSERT_EQ(g.s().speedpick, std::stod(stored));
        EXPECT_EQ(g.shownFrame("SpeedPick"), 0) << stored;
        g.tap(layout::kSpeedPick);
        EXPECT_EQ(g.s().speedpick, 1) << stored;
        EXPECT_EQ(g.stored("prefs", "speedpick"), 1) << stored;
    }
}

// Speed and the credit display ask neither for a bet nor for an open board, only for no game
// and no overlay.
struct WhenCase {
    const char* situation;
    bool acts;
};
void PrintTo(const WhenCase& c, std::ostream* os) {
    *os << c.situation;
}
class SpeedAndCreditDisplay : public PlayButtons, public ::testing::WithParamInterface<WhenCase> {
protected:
    // "no bet" matches no branch and keeps the state SetUp left, so a new situation needs a branch
    // of its own here.
    void enter(const std::string& situation) {
        if (situation == "frozen board") {
            g.placeBet(1);
            g.mark({1, 2, 3});
            g.playGame(g.balls({}, 80));
        } else if (situation == "game in progress") {
            g.placeBet(1);
            g.mark({1, 2, 3});
            g.script(g.balls({}, 80));
            // Returns right after START, so the presses that follow land while the game is
            // running.
            g.pressStart();
        } else if (situation == "overlay up") {
            g.world.scene.create<ads::AdTransparent>(0, 0, g.world);
        }
    }
};

TEST_P(SpeedAndCreditDisplay, ActOrRefuseSilently) {
    const WhenCase c = GetParam();
    enter(c.situation);
    g.sound.clear();
    const double speed = s().speedpick;
    const double display = s().showcredits;
    g.tap(layout::kSpeedPick);
    g.tap(layout::kOpenButtonLong);
    EXPECT_EQ(s().speedpick != speed, c.acts);
    EXPECT_EQ(s().showcredits != display, c.acts);
    EXPECT_EQ(g.clicks(), c.acts ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(, SpeedAndCreditDisplay,
                         ::testing::Values(WhenCase{"no bet", true}, WhenCase{"frozen board", true},
                                           WhenCase{"game in progress", false},
                                           WhenCase{"overlay up", false}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "no bet" becomes "no_bet".
                             std::string name = info.param.situation;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(PlayButtons, TheCreditDisplayAlternatesAndANewVisitShowsCreditsAgain) {
    // Written straight into the record; leaving and entering the screen again brings credits into
    // line: 4999.75 at 0.25 a credit is 19999.
    s().credit = 4999.75;
    g.tap(layout::kHomeButton);
    g.tap(layout::kPlay);
    ASSERT_EQ(s().credits, 19999);
    EXPECT_EQ(creditShown(), "19999");
    g.tap(layout::kOpenButtonLong);
    EXPECT_EQ(s().showcredits, 2);
    EXPECT_EQ(creditShown(), "$4999.75");
    g.tap(layout::kOpenButtonLong);
    EXPECT_EQ(creditShown(), "19999");

    // Leaves the box on dollars, so that finding credits after the new visit proves a reset.
    g.tap(layout::kOpenButtonLong);
    g.tap(layout::kHomeButton);
    g.tap(layout::kPlay);
    EXPECT_EQ(s().showcredits, 1);
    EXPECT_EQ(creditShown(), "19999");
}

}  // namespace
