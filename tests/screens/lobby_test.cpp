/*
 * Drives the lobby by taps, Back and stepped frames, then checks what is drawn, heard and stored.
 * The fixture opens the lobby before each of its tests and recognises the ticker by its height on
 * the canvas, so the tests read it as a player would. The ticker table writes the record and the
 * line number directly and reads the text drawn a frame later. The button tests compare the record
 * with the frame shown, the clicks and the saves. The last test stands outside the fixture,
 * because it must change the record before the lobby opens.
 */
#include <gtest/gtest.h>

#include "core/palette.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;
using testing_support::Restart;
using testing_support::TextCall;
namespace layout = core::layout;
namespace palette = core::palette;

// How long one line stands: 179 frames leave it in place and the 180th brings the next.
constexpr int kTickerFrames = 180;

class Lobby : public ::testing::Test {
protected:
    void SetUp() override { g.openLobby(); }
    core::GameState& s() { return g.s(); }
    // The pointer leads into the canvas's own list, so the tests fetch it again after running
    // frames instead of keeping it.
    const TextCall* tickerShown() {
        for (const auto& t : g.canvas.calls())
            if (t.isText && t.y == layout::kTickerY) return &t;
        return nullptr;
    }
    // With no ticker drawn this gives an empty string, so a comparison fails with a message
    // instead of reading through null.
    std::string tickerText() {
        const TextCall* t = tickerShown();
        return t ? t->text : "";
    }
    GameFixture g;
};

TEST_F(Lobby, TheFirstLaunchShowsTheGrantAndTheTickerFromLineOne) {
    const TextCall* balance = g.text("CREDIT $5000");
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->color, palette::kWhite);
    EXPECT_EQ(s().statsscroll, 1);
    ASSERT_NE(tickerShown(), nullptr);
    EXPECT_EQ(tickerText(), "OVERALL WON/LOST $0");
    EXPECT_EQ(tickerShown()->color, palette::kGreen);

    g.harness.runFrames(kTickerFrames - 1);
    EXPECT_EQ(tickerText(), "OVERALL WON/LOST $0");
    g.harness.runFrame();
    EXPECT_EQ(tickerText(), "WIN PERCENTAGE: 0%");
    EXPECT_EQ(tickerShown()->color, palette::kYellow);
}

struct TickerCase {
    int line;
    // Pairs of a record field and its value; a field not named here keeps what the fresh record
    // holds.
    std::vector<std::pair<double core::GameState::*, double>> stats;
    std::string text;
    platform::Color color;
};

// GoogleTest finds this by its name and argument type, and prints a failing case by its text
// instead of as raw bytes.
void PrintTo(const TickerCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class TickerLines : public Lobby, public ::testing::WithParamInterface<TickerCase> {};

TEST_P(TickerLines, ShowTheirStatistic) {
    const TickerCase& c = GetParam();
    for (auto [field, value] : c.stats) s().*field = value;
    // Choosing the line by hand avoids waiting 180 frames for each step; one frame then draws it.
    s().statsscroll = c.line;
    g.harness.runFrame();
    ASSERT_NE(tickerShown(), nullptr);
    EXPECT_EQ(tickerText(), c.text);
    EXPECT_EQ(tickerShown()->color, c.color);
}

using S = core::GameState;
INSTANTIATE_TEST_SUITE_P(
    , TickerLines,
    ::testing::Values(
        TickerCase{1, {{&S::overall, -250}}, "OVERALL WON/LOST $-250", palette::kRed},
        TickerCase{1, {{&S::overall, 12.5}}, "OVERALL WON/LOST $12.50", palette::kGreen},
        TickerCase{2, {{&S::wins, 3}, {&S::losses, 1}}, "WIN PERCENTAGE: 75%", palette::kYellow},
        // every game won: 100%, not the 0% of no game at all
        TickerCase{2, {{&S::wins, 4}}, "WIN PERCENTAGE: 100%", palette::kYellow},
        TickerCase{2, {{&S::losses, 2}}, "WIN PERCENTAGE: 0%", palette::kYellow},
        TickerCase{3, {{&S::bestwin, 1250}}, "BEST JACKPOT $1250", palette::kYellow},
        TickerCase{4,
                   {{&S::zerohits, 1}, {&S::wins, 3}, {&S::losses, 1}},
                   "ZERO HITS PERCENTAGE: 25%",
                   palette::kYellow},
        TickerCase{4, {{&S::wins, 3}}, "ZERO HITS PERCENTAGE: 0%", palette::kYellow},
        TickerCase{5, {{&S::bonuscredits, 37.5}}, "BONUS WINNINGS $37.50", palette::kYellow},
        TickerCase{6,
                   {{&S::bonuses, 2}, {&S::wins, 3}, {&S::losses, 1}},
                   "BONUS PERCENTAGE: 50%",
                   palette::kYellow},
        TickerCase{7,
                   {{&S::bonuses, 2}, {&S::bonuswins, 5}},
                   "WINS PER BONUS ROLL PERCENTAGE: 20.83%",
                   palette::kYellow},
        TickerCase{7, {{&S::bonuses, 2}}, "WINS PER BONUS ROLL PERCENTAGE:: 0%", palette::kYellow},
        TickerCase{8,
                   {{&S::bonuses, 2}, {&S::gooseeggs, 1}},
                   "BONUS ZERO PAYBACK PERCENTAGE: 50%",
                   palette::kYellow},
        TickerCase{8, {{&S::bonuses, 2}}, "BONUS ZERO PAYBACK PERCENTAGE: 0%", palette::kYellow}));

TEST_F(Lobby, TheTickerGoesFromLineEightBackToOne) {
    g.harness.runFrames(7 * kTickerFrames);
    EXPECT_EQ(s().statsscroll, 8);
    g.harness.runFrames(kTickerFrames - 1);
    EXPECT_EQ(s().statsscroll, 8);
    g.harness.runFrame();
    EXPECT_EQ(s().statsscroll, 1);
}

TEST_F(Lobby, ComingBackFromTheGameScreenShowsTheNextLine) {
    g.harness.runFrames(2 * kTickerFrames);
    ASSERT_EQ(s().statsscroll, 3);
    g.tap(layout::kPlay);
    // Running on, the ticker would have moved three lines in this time; the return moves it just
    // one, from 3 to 4.
    g.harness.runFrames(3 * kTickerFrames);  // the ticker stands still meanwhile
    g.tap(layout::kHomeButton);  // the lobby is built on the press, the ticker steps next frame
    EXPECT_EQ(s().statsscroll, 4);
    EXPECT_EQ(tickerText(), "ZERO HITS PERCENTAGE: 0%");
}

TEST_F(Lobby, ADenominationButtonSelectsItsValueOnceAndStoresIt) {
    ASSERT_EQ(s().denom, 25);
    EXPECT_EQ(g.shownFrame("De25", 25), 1);
    g.sound.clear();
    g.store.clearMoments();
    // Button 0 is the 25 already selected, so the press neither clicks nor saves.
    g.tap(layout::denomButton(0));
    EXPECT_TRUE(g.sound.played().empty());
    EXPECT_TRUE(g.store.moments().empty());

    const std::pair<int, const char*> buttons[] = {{50, "De50"},     {100, "De100"},
                                                   {200, "De200"},   {500, "De500"},
                                                   {1000, "De1000"}, {2500, "De2500"}};
    // Index 0 was tapped above; the table follows the order of the buttons from 1 on.
    int index = 1;
    for (auto [cents, name] : buttons) {
        g.tap(layout::denomButton(index++));
        EXPECT_EQ(s().denom, cents);
        EXPECT_EQ(g.shownFrame(name, cents), 1) << name;
        EXPECT_EQ(g.shownFrame("De25", 25), 0) << name;
        EXPECT_EQ(g.stored("prefs", "denom"), cents);
    }
    EXPECT_EQ(g.clicks(), 6);
    // Six changes make six saves, one for each press.
    EXPECT_EQ(g.store.moments().size(), 6u);
}

TEST_F(Lobby, SoundClicksOnlyWhenTurnedOnAndSurvivesARestart) {
    g.sound.clear();
    g.tap(layout::kMusic);
    EXPECT_EQ(s().music, 2);
    EXPECT_EQ(g.shownFrame("Music"), 1);
    // The click follows the setting as the tap leaves it: turning the sound off (2) is silent,
    // turning it on (1) clicks.
    EXPECT_TRUE(g.sound.played().empty());
    // A second world started from the same folder sees only what the tap has already saved.
    EXPECT_EQ(Restart(g.folder.path()).world.s.music, 2);

    g.tap(layout::kMusic);
    EXPECT_EQ(s().music, 1);
    EXPECT_EQ(g.shownFrame("Music"), 0);
    EXPECT_EQ(g.clicks(), 1);
    EXPECT_EQ(Restart(g.folder.path()).world.s.music, 1);
}

TEST_F(Lobby, BackMinimisesExitEndsAndPlayEntersTheGameScreen) {
    g.harness.back();
    EXPECT_EQ(g.device.minimised(), 1);
    EXPECT_EQ(g.screen(), "GameStart");

    g.sound.clear();
    g.tap(layout::kPlay);
    EXPECT_EQ(g.screen(), "ClassicRoom");
    EXPECT_EQ(g.clicks(), 1);

    g.tap(layout::kHomeButton);
    g.tap(layout::kExitApp);
    EXPECT_TRUE(g.device.quitRequested());
    // Counted since the clear above: Play, Home and Exit.
    EXPECT_EQ(g.clicks(), 3);
}

TEST_F(Lobby, TheHintHasAShadowAboveTheBalanceAndTheTicker) {
    const auto texts = g.texts();
    const std::string hint =
        "FREE PLAY BONUS Starts When Last Number Hits A Marked Spot In A Winning Game.";
    // These point into the local list of texts, which therefore has to outlive them.
    std::vector<const TextCall*> hints;
    for (const auto& t : texts)
        if (t.text == hint) hints.push_back(&t);
    ASSERT_EQ(hints.size(), 2u);
    // The list is in drawing order: the black copy comes first, two units right and down, so the
    // yellow one lies over it.
    EXPECT_EQ(hints[0]->color, palette::kBlack);
    EXPECT_EQ(hints[1]->color, palette::kYellow);
    EXPECT_EQ(hints[0]->x, hints[1]->x + 2);
    EXPECT_EQ(hints[0]->y, hints[1]->y + 2);
    EXPECT_LT(hints[1]->y, g.text("CREDIT $5000")->y);
    EXPECT_LT(g.text("CREDIT $5000")->y, tickerShown()->y);
}

}  // namespace

namespace {

// Where a player chooses to play, the credits are said to be play money that is never bought
// or cashed out, whatever the record holds.
TEST(LobbyWords, SayTheCreditsArePlayMoneyNeverBoughtOrCashedOut) {
    GameFixture g;
    g.s().noshowads = 1;  // the bonus hint too: the words are drawn beside it
    g.openLobby();
    const TextCall* words =
        g.text("Credits are play money: no real-money value, never bought or cashed out.");
    ASSERT_NE(words, nullptr);
    // The line starts below the denomination buttons, and its top stays more than 16 units above
    // Play.
    EXPECT_GT(words->y, layout::denomButton(0).y + layout::denomButton(0).h);
    EXPECT_LT(words->y + 16, layout::kPlay.y);
}

}  // namespace
