/*
 * Plays keno on the game screen through a fixture and checks the record it leaves, the texts and
 * pictures it draws, its sounds and its advertising calls. Some tests tap through real games, with
 * scripted balls where the outcome matters; others write fields of the record directly and look at
 * the next frame. The canvas shows the last frame drawn, so a changed field is seen only after
 * another frame has run. Where a test sets the record by hand, `ispicking` at 1 keeps the game
 * from accepting presses that would alter it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/ad_overlay.h"
#include "core/number_text.h"
#include "core/palette.h"
#include "game/curtains.h"
#include "tests/support/game_fixture.h"

namespace {

using platform::Align;
using testing_support::GameFixture;
using testing_support::TextCall;
namespace layout = core::layout;
namespace palette = core::palette;

// Readers of the screen for the tests below: they find a text by where it was drawn, not by what
// it says, so a wrong text is still found and compared.
class GameScreen : public ::testing::Test {
protected:
    core::GameState& s() { return g.s(); }
    // Draws one frame with the record as the test left it.
    void draw() { g.harness.runFrame(); }
    // Returns the first text at the height of the instruction line, or an empty string when none
    // is drawn. In the free plays the bonus total stands at this same height.
    std::string instructionLine() {
        for (const auto& t : g.texts())
            if (t.y == layout::kInstructionTop) return t.text;
        return "";
    }
    // The paytable column's cells, top to bottom, on one side.
    std::vector<TextCall> column(double x, Align align) {
        // The x position and the alignment must match exactly; the strict test on y leaves out
        // whatever is drawn at the top edge itself.
        std::vector<TextCall> cells;
        for (const auto& t : g.texts())
            if (t.x == x && t.align == align && t.y > layout::kPaytableTop) cells.push_back(t);
        return cells;
    }
    std::vector<TextCall> hitsColumn() { return column(layout::kPaytableLeft, Align::Left); }
    std::vector<TextCall> winColumn() { return column(layout::kPaytableRight, Align::Right); }
    static std::vector<std::string> textsOf(const std::vector<TextCall>& calls) {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.text);
        return out;
    }
    GameFixture g;
};

TEST_F(GameScreen, EntryResetsTheVisitAndKeepsWhatOutlivesIt) {
    g.openLobby();
    auto& r = s();
    r.n[5] = core::SpotHit;
    r.z[3] = 9;
    // Sets ten fields to 1 through member pointers; after the entry their sum must be 0, so one
    // that kept its 1 shows.
    for (double core::GameState::*f :
         {&core::GameState::ispicking, &core::GameState::numberspicked, &core::GameState::session,
          &core::GameState::runthru, &core::GameState::same, &core::GameState::shuffleup,
          &core::GameState::bonusauto, &core::GameState::spins, &core::GameState::bonuspaid,
          &core::GameState::bigbonus})
        r.*f = 1;
    r.showcredits = 2;
    r.denom = 2500;
    r.colorchange = 1;
    r.spincount = 5;
    r.marked = 4;
    r.last = 9;

    g.tap(layout::kPlay);
    ASSERT_EQ(g.screen(), "ClassicRoom");
    EXPECT_EQ(r.n[5], core::SpotEmpty);
    EXPECT_EQ(r.z[3], 0);
    // The stored denomination is in cents: 2500 gives 25 dollars, and the balance of 5000 dollars
    // makes 5000 / 25 = 200 credits.
    EXPECT_EQ(r.denom2, 25);
    EXPECT_EQ(r.credits, 200);
    EXPECT_EQ(r.ispicking + r.numberspicked + r.session + r.runthru + r.same + r.shuffleup +
                  r.bonusauto + r.spins + r.bonuspaid + r.bigbonus,
              0);
    // Set to 2 above and brought back to 1 by the entry, unlike the four fields below, which keep
    // the values the test gave them.
    EXPECT_EQ(r.showcredits, 1);
    EXPECT_EQ(r.colorchange, 1);
    EXPECT_EQ(r.spincount, 5);
    EXPECT_EQ(r.marked, 4);
    EXPECT_EQ(r.last, 9);
}

TEST_F(GameScreen, TheBlinkPhaseFlipsEverySecondAndTheBannerIsPlacedAfterFive) {
    g.enterGameScreen();
    const std::uint64_t entered = g.harness.frame() - 1;  // the frame Play was pressed in
    const double phase = s().colorchange;
    // Stops one frame short of a second, so that the next single frame must bring the flip; the 60
    // after it bring the phase back.
    g.harness.runUntil([&] { return g.harness.frame() == entered + 59; });
    EXPECT_EQ(s().colorchange, phase);
    g.harness.runFrame();
    EXPECT_EQ(s().colorchange, 1 - phase);
    g.harness.runFrames(60);
    EXPECT_EQ(s().colorchange, phase);

    EXPECT_EQ(g.ads.calls().back(), "addBanner test-banner-unit 1 -1 -1");
    // 300 frames are five seconds. Up to here the last call was the one that added the banner, so
    // moving it is a step of its own.
    g.harness.runUntil([&] { return g.harness.frame() == entered + 300; });
    EXPECT_EQ(g.ads.calls().back(), "moveBanner 320 0");
}

// One way out of the game screen: `way` picks the branch in the test and names it in the report,
// `clicks` says whether a click sound goes with it.
struct LeaveCase {
    const char* way;
    bool clicks;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LeaveCase; without it a failure would print the raw bytes of the case.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.way;
}
// GameScreen already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LeavingTheGameScreen : public GameScreen, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheGameScreen, ClearsTheGameFieldsRemovesTheBannerAndShowsTheLobby) {
    g.enterGameScreen();
    g.placeBet(3);
    g.mark({1, 2, 3});
    // Two of three marks hit and the last ball, 80, misses: a win without free plays. It fills the
    // fields that leaving must clear, and the check on `paid` makes sure that there was something
    // to clear.
    g.playGame(g.balls({1, 2}, 80));
    ASSERT_GT(s().paid, 0);
    g.sound.clear();
    if (std::string(GetParam().way) == "home")
        g.tap(layout::kHomeButton);
    else
        g.harness.back();
    EXPECT_EQ(g.screen(), "GameStart");
    EXPECT_EQ(s().hit + s().bet + s().paid + s().gameover, 0);
    EXPECT_EQ(g.ads.calls().back(), "removeBanner");
    EXPECT_EQ(g.clicks(), GetParam().clicks ? 1 : 0);
    EXPECT_EQ(g.device.minimised(), 0);  // the Back key that left is not the lobby's
}

// The generator turns `way` into the end of the test's name, so each `way` must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, LeavingTheGameScreen,
                         ::testing::Values(LeaveCase{"home", true}, LeaveCase{"back", false}),
                         [](const auto& info) { return std::string(info.param.way); });

TEST_F(GameScreen, WithTheOverlayUpHomeIsRefusedAndBackLeaves) {
    g.enterGameScreen();
    g.placeBet(1);
    g.mark({1, 2, 3});
    s().spincount = 11;  // the next loss is the twelfth counted
    // The interstitial is requested and given 120 frames before START, ahead of the loss that is
    // to bring the overlay up.
    g.ads.loadInterstitial();
    g.harness.runFrames(120);
    g.script(g.balls({}, 80));
    g.pressStart();
    ASSERT_TRUE(g.harness.runUntil([&] { return ads::overlayUp(g.world); }, 5000));
    g.sound.clear();
    // Home must do nothing at all here: no change of screen and no click. The sounds were cleared
    // just before, so even one would show.
    g.tap(layout::kHomeButton);
    EXPECT_EQ(g.screen(), "ClassicRoom");
    EXPECT_TRUE(g.sound.played().empty());
    g.harness.back();
    EXPECT_EQ(g.screen(), "GameStart");
}

TEST_F(GameScreen, LeavingDuringADrawAndComingBackStartsAFreshVisit) {
    g.enterGameScreen();
    g.placeBet(2);
    g.mark({1, 2, 3});
    g.script(g.balls({}, 80));
    g.pressStart();
    g.harness.runFrames(100);
    ASSERT_EQ(s().ispicking, 1);
    g.harness.back();
    g.tap(layout::kPlay);
    EXPECT_EQ(s().ispicking, 0);
    EXPECT_EQ(s().bet, 0);
    EXPECT_EQ(g.countSpots(core::SpotEmpty), core::kSpots);
    // Two credits at 25 cents cost 0.50, and 5000 - 0.50 = 4999.50.
    EXPECT_EQ(s().credit, 4999.5);  // the wager is not returned
    EXPECT_EQ(instructionLine(), "MAKE BET - MARK SPOTS AND TOUCH START");

    g.placeBet(1);
    g.mark({1, 2, 3});
    // The draw was cut short, so scripted balls may be left over; without this they would go into
    // the next game.
    g.random.clearScript();
    g.pressStart();
    ASSERT_TRUE(g.runUntilFinished());
    // Hit and missed spots together make exactly one draw, so no ball of the abandoned game is
    // left on the board and none fell on a spot twice.
    EXPECT_EQ(g.countSpots(core::SpotHit) + g.countSpots(core::SpotDrawn), core::kBalls);
}

// Back while a finger still rests on a spot leaves its latch set; the next visit starts clean.
TEST_F(GameScreen, EntryClearsTheSwipeLatchesOfATouchCutShortByBack) {
    g.enterGameScreen();
    g.placeBet(1);
    // Pressed and not released: the latch of spot 1 is set, and the release comes only when the
    // lobby is up, too late for the game screen to clear it.
    g.press(layout::spot(1));
    ASSERT_EQ(s().swipe[1], 1);
    g.harness.back();
    g.harness.release();
    ASSERT_EQ(g.screen(), "GameStart");
    g.tap(layout::kPlay);
    ASSERT_EQ(g.screen(), "ClassicRoom");
    // Compares with a value-initialised array, so every latch must be 0, not just that of spot 1.
    EXPECT_EQ(s().swipe, decltype(s().swipe){});
}

TEST_F(GameScreen, TheInstructionLineFollowsThePhaseOfPlay) {
    g.enterGameScreen();
    EXPECT_EQ(instructionLine(), "MAKE BET - MARK SPOTS AND TOUCH START");
    g.placeBet(1);
    g.mark({1, 2, 3});
    g.script(g.balls({}, 80));
    g.pressStart();
    EXPECT_EQ(instructionLine(), "");  // none while a game runs
    ASSERT_TRUE(g.runUntilFinished());
    EXPECT_EQ(instructionLine(), "CHANGE BET OR TOUCH START");
    // A bet press after a finished game does not bring back the opening text; only the new visit
    // below does.
    g.tap(layout::kBetOne);
    EXPECT_EQ(instructionLine(), "CHANGE BET OR TOUCH START");
    g.tap(layout::kHomeButton);
    g.tap(layout::kPlay);
    EXPECT_EQ(instructionLine(), "MAKE BET - MARK SPOTS AND TOUCH START");
}

TEST_F(GameScreen, ThePaytableColumnBlinksTheRowOfTheHitsAndDoublesInTheFreePlays) {
    g.enterGameScreen();
    g.placeBet(2);
    g.mark({1, 2, 3, 4, 5});
    g.playGame(g.balls({1, 2, 3, 4}, 80));
    ASSERT_EQ(s().hit, 4);

    // Four hits are row 1 of the rows 3, 4 and 5. That row is red in phase 1 and blue in phase 0,
    // while the other rows and the header stay blue in both.
    for (double phase : {1, 0}) {
        s().colorchange = phase;
        draw();
        const auto hits = hitsColumn();
        const auto wins = winColumn();
        EXPECT_EQ(textsOf(hits), (std::vector<std::string>{"3", "4", "5"}));
        EXPECT_EQ(textsOf(wins), (std::vector<std::string>{"6", "46", "450"}));
        ASSERT_EQ(hits.size(), 3u);
        ASSERT_EQ(wins.size(), 3u);
        for (std::size_t row = 0; row < 3; ++row) {
            const auto expected = phase == 1 && row == 1 ? palette::kRed : palette::kBlue;
            EXPECT_EQ(hits[row].color, expected) << row;
            EXPECT_EQ(wins[row].color, expected) << row;
            EXPECT_EQ(hits[row].y, wins[row].y);
        }
        ASSERT_NE(g.text("WIN"), nullptr);
        EXPECT_EQ(g.text("WIN")->color, palette::kBlue);
    }

    // One credit pays 3, 23 and 225 on five marks. The bet of 2 makes 6, 46 and 450, and the free
    // plays double that to 12, 92 and 900.
    s().bonusauto = 1;
    draw();
    EXPECT_EQ(textsOf(winColumn()), (std::vector<std::string>{"12", "92", "900"}));
}

TEST_F(GameScreen, TheWinHeaderTakesTheColourOfTheBottomRow) {
    g.enterGameScreen();
    // Ten hits out of ten light the bottom row, the one case where the WIN header turns red too;
    // set by hand instead of played.
    s().numberspicked = 10;
    s().hit = 10;
    s().colorchange = 1;
    s().ispicking = 1;  // keeps the record as set: nothing can be pressed
    draw();
    const auto hits = hitsColumn();
    ASSERT_EQ(textsOf(hits), (std::vector<std::string>{"4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(hits.back().color, palette::kRed);
    EXPECT_EQ(g.text("WIN")->color, palette::kRed);
    EXPECT_EQ(winColumn().back().color, palette::kRed);

    // Two marks have no winning row. The phase and the hits still stand as they were, yet with no
    // bottom row to follow the headers must be blue.
    s().numberspicked = 2;
    draw();
    EXPECT_TRUE(hitsColumn().empty());
    EXPECT_TRUE(winColumn().empty());
    EXPECT_EQ(g.text("HITS")->color, palette::kBlue);
    EXPECT_EQ(g.text("WIN")->color, palette::kBlue);
}

TEST_F(GameScreen, EachDenominationShowsItsLabel) {
    g.enterGameScreen();
    // Amounts in cents. 30 is shown in cents like the other amounts below a dollar, while 300,
    // tried after the loop, gets no label at all.
    const std::pair<double, const char*> cases[] = {
        {25, "25\u00A2"}, {50, "50\u00A2"}, {100, "$1"},   {200, "$2"},
        {500, "$5"},      {1000, "$10"},    {2500, "$25"}, {30, "30\u00A2"}};
    for (auto [denom, label] : cases) {
        s().denom = denom;
        draw();
        const TextCall* shown = g.text(label);
        ASSERT_NE(shown, nullptr) << label;
        EXPECT_EQ(shown->x, layout::kDenomLabel.centreX());
    }
    s().denom = 300;
    draw();
    // With no label text to look for, the test checks that nothing is drawn at the label's centre.
    for (const auto& t : g.texts()) EXPECT_NE(t.x, layout::kDenomLabel.centreX()) << t.text;
}

TEST_F(GameScreen, TheBonusHintHasAShadowAndTheHudShowsTheRecord) {
    g.enterGameScreen();
    s().bet = 7;
    s().paid = 161;
    s().numberspicked = 9;
    s().hit = 6;
    s().ispicking = 1;
    draw();
    // Kept in one local because the search below needs its begin and end from the same vector.
    const auto texts = g.texts();
    for (const char* label : {"BET", "PAID", "CREDIT", "MARKED", "HIT"})
        EXPECT_NE(g.text(label), nullptr) << label;
    const TextCall* hint = g.text("FREE PLAY BONUS");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->color, palette::kBlack);  // the first one drawn is the shadow
    const auto yellow = std::find_if(texts.begin(), texts.end(), [](const TextCall& t) {
        return t.text == "FREE PLAY BONUS" && t.color == palette::kYellow;
    });
    ASSERT_NE(yellow, texts.end());
    // The shadow lies one pixel right of and below the yellow text and is drawn first, so that the
    // yellow covers it.
    EXPECT_EQ(hint->x, yellow->x + 1);
    EXPECT_EQ(hint->y, yellow->y + 1);
    for (const char* line :
         {"Starts When Last", "Number Hits A", "Marked Spot In A", "Winning Game."})
        EXPECT_NE(g.text(line), nullptr) << line;

    // A box's value is the right-aligned text ending 6 pixels inside its right edge, strictly
    // between its top and bottom; an empty string means there is none.
    auto valueIn = [&](const layout::Rect& box) {
        for (const auto& t : texts)
            if (t.align == Align::Right && t.x == box.x + box.w - 6 && t.y > box.y &&
                t.y < box.y + box.h)
                return t.text;
        return std::string();
    };
    EXPECT_EQ(valueIn(layout::kBetBox), "7");
    EXPECT_EQ(valueIn(layout::kPaidBox), "161");
    EXPECT_EQ(valueIn(layout::kMarkedBox), "9");
    EXPECT_EQ(valueIn(layout::kHitBox), "6");
}

// The texts made from numbers are kept between frames: each frame shows the record as it is.
TEST_F(GameScreen, TheHudAndThePaytableFollowTheRecordFromFrameToFrame) {
    g.enterGameScreen();
    s().ispicking = 1;  // keeps the record as set: nothing can be pressed
    // Reads the texts anew at each call, since the loop below draws a frame for every case.
    const auto valueIn = [&](const layout::Rect& box) {
        for (const auto& t : g.texts())
            if (t.align == Align::Right && t.x == box.x + box.w - 6 && t.y > box.y &&
                t.y < box.y + box.h)
                return t.text;
        return std::string();
    };
    struct Case {
        double bet, paid, credit, credits, showcredits, marked;
        const char* betText;
        const char* paidText;
        const char* creditText;
        std::vector<std::string> wins;
    };
    // Each row changes one or two things from the row before, so a text kept too long would show
    // the earlier value. Cents appear only when there are some, $4998 against $4998.50;
    // `showcredits` at 1 swaps dollars for credits; and two marks empty the paytable.
    const Case cases[] = {
        {1, 0, 5000, 0, 0, 5, "1", "0", "$5000", {"3", "23", "225"}},
        {2, 0, 4998, 0, 0, 5, "2", "0", "$4998", {"6", "46", "450"}},
        {2, 46, 4998, 0, 0, 5, "2", "46", "$4998", {"6", "46", "450"}},
        {2, 46, 4998, 199920, 1, 5, "2", "46", "199920", {"6", "46", "450"}},
        {2, 46, 4998, 199920, 0, 3, "2", "46", "$4998", {"6", "36"}},
        {2, 46, 4998.5, 199920, 0, 2, "2", "46", "$4998.50", {}},
    };
    for (const Case& c : cases) {
        s().bet = c.bet;
        s().paid = c.paid;
        s().credit = c.credit;
        s().credits = c.credits;
        s().showcredits = c.showcredits;
        s().numberspicked = c.marked;
        draw();
        EXPECT_EQ(valueIn(layout::kBetBox), c.betText);
        EXPECT_EQ(valueIn(layout::kPaidBox), c.paidText);
        EXPECT_EQ(valueIn(layout::kCreditBox), c.creditText);
        EXPECT_EQ(valueIn(layout::kMarkedBox), core::numberText(c.marked));
        EXPECT_EQ(textsOf(winColumn()), c.wins) << c.bet << " on " << c.marked;
    }
}

TEST_F(GameScreen, TheFreePlayCountersTakeThePlaceOfTheHintAndTheLastNumberLabel) {
    g.enterGameScreen();
    s().ispicking = 1;
    s().gameover = 1;
    draw();
    ASSERT_NE(g.text("LAST"), nullptr);
    EXPECT_EQ(g.text("LAST")->color, palette::kRed);
    EXPECT_EQ(g.text("NUMBER")->color, palette::kRed);

    s().bonusauto = 1;
    // Five of the twelve free plays are used, which leaves 7. The 12 in the line of credits won is
    // `bonuspaid`, not the number of plays.
    s().spins = 5;
    s().bonuspaid = 12;
    draw();
    EXPECT_EQ(g.text("LAST"), nullptr);
    EXPECT_EQ(g.text("FREE PLAY BONUS"), nullptr);
    const TextCall* won = g.text("BONUS CREDITS WON = 12");
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->color, palette::kLightGreen);
    EXPECT_EQ(won->y, layout::kInstructionTop);
    ASSERT_NE(g.text("PLAYS: 5"), nullptr);
    ASSERT_NE(g.text("PLAYS LEFT: 7"), nullptr);
    EXPECT_EQ(g.text("PLAYS LEFT: 7")->color, palette::kRed);
    for (const char* line : {"PLAYS: 5", "PLAYS LEFT: 7"}) {
        EXPECT_EQ(g.text(line)->x, layout::kLastNumberWindow.centreX());
        EXPECT_EQ(g.text(line)->align, Align::Center);
    }
}

// The last number stands as a ball in the frame of the marker beside "LAST NUMBER": the
// number of the board's marker, a miss white and a hit red, also after free plays that drew
// balls of their own; hidden with the markers during the free plays. And the free-play
// title's plaque is never empty while the free plays last, the last curtain included.
TEST_F(GameScreen, TheLastNumberStandsInItsFrameAndTheTitleOutlastsTheFreePlays) {
    using Call = platform::RecordingCanvas::Call;
    // Looks for a picture from the run of spot pictures, 1 to kSpots, that lies inside the frame;
    // only its bottom edge may touch. The result points into the canvas's own record, so it is to
    // be used before the next frame is drawn.
    const auto inTheFrame = [&]() -> const Call* {
        const layout::Rect& frame = layout::kLastNumberCrown;
        for (const Call& c : g.canvas.calls())
            if (!c.isText && c.picture >= core::spotPicture(1) &&
                c.picture <= core::spotPicture(core::kSpots) && c.x > frame.x &&
                c.x + c.w < frame.x + frame.w && c.y > frame.y && c.y + c.h <= frame.y + frame.h)
                return &c;
        return nullptr;
    };
    const auto titles = [&] {
        return std::count_if(g.canvas.calls().begin(), g.canvas.calls().end(), [](const Call& c) {
            return c.picture == core::pictureId(core::Picture::BonusText);
        });
    };
    g.enterGameScreen();
    g.placeBet(1);
    g.mark({1, 2, 3});
    EXPECT_EQ(inTheFrame(), nullptr);
    g.playGame(g.balls({}, 80));  // a loss: the last ball misses
    ASSERT_NE(inTheFrame(), nullptr);
    EXPECT_EQ(inTheFrame()->picture, core::spotPicture(80));
    EXPECT_EQ(inTheFrame()->frame, core::SpotDrawn);

    // Spots 1 and 3 hit, a win of two out of three, and 3 comes last.
    g.script(g.balls({1}, 3));  // the last ball hits: twelve free plays follow
    // Every free play ends on 79, so that the 3 expected at the end can only come from the game
    // that won them.
    for (int play = 0; play < 12; ++play) g.script(g.balls({}, 79));
    g.pressStart();
    ASSERT_TRUE(g.harness.runUntil([&] { return s().bonusauto == 1; }, 5000));
    bool titleEveryFrame = true;
    bool frameShown = false;
    bool curtainSeen = false;
    // The frame limit ends the loop should the free plays never finish. The results are gathered
    // in flags and judged once, after the loop.
    while (s().bonusauto == 1 && g.harness.frame() < 20000) {
        g.harness.runFrame();
        // The frame that ends the free plays need not show the title any more, so it is not
        // judged.
        if (s().bonusauto != 1) break;
        titleEveryFrame = titleEveryFrame && titles() == 1;
        frameShown = frameShown || inTheFrame() != nullptr;
        // A frame without the BonusText object falls under a curtain; the title count in that same
        // frame must still be 1.
        curtainSeen = curtainSeen || !g.world.scene.exists<game::BonusText>();
    }
    EXPECT_TRUE(curtainSeen);
    EXPECT_TRUE(titleEveryFrame);
    EXPECT_FALSE(frameShown);
    ASSERT_TRUE(g.runUntilFinished());
    // One more frame, so that the canvas holds the finished game.
    g.harness.runFrame();
    ASSERT_NE(inTheFrame(), nullptr);
    EXPECT_EQ(inTheFrame()->picture, core::spotPicture(3));
    EXPECT_EQ(inTheFrame()->frame, core::SpotHit);
}

}  // namespace
