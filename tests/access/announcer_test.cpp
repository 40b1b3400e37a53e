// The announcements: every ball of a draw at its frame, at each speed and each turbo (the
// hidden frames included), the results, the bonus and its plays, refusals, ads and screens.
#include "access/announcer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "access/spoken_words.h"
#include "ads/ad_overlay.h"
#include "core/number_text.h"
#include "extras/additions.h"
#include "extras/turbo.h"
#include "tests/access/access_game.h"
#include "tests/support/game_fixture.h"

namespace {

using access_testing::AccessGame;
using accessibility::Announcement;

// Keeps the order in which the announcements were made, which the tests rely on when they index
// the result.
std::vector<Announcement> ofKind(const std::vector<Announcement>& all, const std::string& kind) {
    std::vector<Announcement> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [&](const Announcement& a) { return a.kind == kind; });
    return out;
}

class BallsAnnounced : public ::testing::TestWithParam<std::tuple<int, extras::Turbo>> {};

// Shown frames as the window runs them: at turbo each first runs its hidden ones.
TEST_P(BallsAnnounced, AreTheBallsOfTheRecordInOrderEachAtItsFrame) {
    // Compares three accounts of one draw: what was announced, the frames at which the balls were
    // seen to arrive, and the game's record in the history.
    const auto [speed, turbo] = GetParam();
    AccessGame g(11);
    g.toGameScreen();
    g.tap(core::layout::kBetMax);
    g.quickPick();
    g.s().speedpick = speed;
    g.world().additions->settings.turbo = turbo;
    g.game.assistance().announcer().take();

    // The frame each ball came, seen after every frame run.
    std::vector<std::uint64_t> arrivals;
    int balls = 0;
    // Slots of z fill from 1 and hold 0 until their ball comes. The loop takes all new balls at
    // once, so several arriving in one frame each get that frame's number.
    const auto watch = [&] {
        while (balls < core::kBalls && g.s().z[static_cast<std::size_t>(balls) + 1] != 0 &&
               g.s().ispicking == 1) {
            ++balls;
            arrivals.push_back(g.harness.frame());
        }
    };
    // Set before START is tapped, as the tap runs frames of its own in which a ball could already
    // come.
    g.harness.setAfterFrame(watch);
    g.tap(core::layout::kStartRoll);
    // The test for no balls yet keeps the loop going until the draw has begun; the limit of 5000
    // ends a draw that never finishes.
    for (int shown = 0; shown < 5000 && (g.s().ispicking == 1 || balls == 0); ++shown) {
        for (int hidden = 0; extras::hideAnother(g.world(), hidden); ++hidden) {
            // Hidden frames are run on the game directly and not through the harness, so the watch
            // is called by hand after each.
            g.game.runFrame(&g.canvas);
            watch();
        }
        g.harness.runFrame();
    }
    g.harness.setAfterFrame(nullptr);

    ASSERT_FALSE(g.world().history.games.empty());
    const core::RecalledGame& game = g.world().history.games.front();
    const auto said = ofKind(g.game.assistance().announcer().take(), "ball");
    // Both sizes must match before the loop below indexes the three lists together.
    ASSERT_EQ(said.size(), game.drawn.size());
    ASSERT_EQ(arrivals.size(), game.drawn.size());
    for (std::size_t i = 0; i < said.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(said[i].ball);
        const int number = game.drawn[i];
        // Worked out from the marks in the record, so the announcer's own idea of a hit is checked
        // against a separate source.
        const bool hit = std::count(game.marked.begin(), game.marked.end(), number) > 0;
        EXPECT_EQ(said[i].ball->index, static_cast<int>(i) + 1);
        EXPECT_EQ(said[i].ball->number, number);
        EXPECT_EQ(said[i].ball->hit, hit);
        EXPECT_EQ(said[i].frame, arrivals[i]);
        EXPECT_EQ(said[i].text, "Ball " + std::to_string(i + 1) +
                                    " of 20: " + std::to_string(number) + (hit ? ", a hit" : ""));
    }
}

// Three speeds by four turbos make twelve draws, all from the same seed.
INSTANTIATE_TEST_SUITE_P(
    SpeedsAndTurbos, BallsAnnounced,
    ::testing::Combine(::testing::Values(1, 2, 3),
                       ::testing::Values(extras::Turbo::Normal, extras::Turbo::Double,
                                         extras::Turbo::Quadruple, extras::Turbo::Instant)));

TEST(Announcements, AGameResultSaysHitsMarksAndPay) {
    struct Case {
        int hits, marked;
        double paid;
        const char* text;
    };
    // The pay decides the wording, not the hits: 2 hits of 10 paying 0 is "No win", while 2 of 4
    // paying 1 is a result. The last two rows hold the singulars, "1 hit" and "1 credit".
    const Case cases[] = {
        {5, 10, 30, "5 hits of 10, paid 30 credits"},
        {2, 10, 0, "No win: 2 hits of 10"},
        {1, 3, 0, "No win: 1 hit of 3"},
        {2, 4, 1, "2 hits of 4, paid 1 credit"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(accessibility::gameResult(c.hits, c.marked, c.paid), c.text);
}

// The first "Lobby" expected comes from the frame that AccessGame runs as it is built, before any
// tap here.
TEST(Announcements, ScreensRefusalsAndAResultAreSaid) {
    AccessGame g;
    g.toGameScreen();
    g.tap(core::layout::kStartRoll);  // no bet
    // Refused for the same reason as the tap before it, and expected a second time: a repeated
    // refusal is said again.
    g.tap(core::layout::spot(5));     // no bet
    g.tap(core::layout::kBetOne);
    g.tap(core::layout::kStartRoll);  // no marks
    g.quickPick();
    // The bet already stands, so the helper goes on to START without placing another.
    g.playOneGame();
    g.tap(core::layout::kHomeButton);
    std::vector<std::string> said;
    for (const Announcement& a : g.game.assistance().announcer().take())
        if (a.kind != "ball") said.push_back(a.kind + ": " + a.text);
    const core::RecalledGame& game = g.world().history.games.front();
    // The whole list is compared, so an extra announcement fails the test. The default seed must
    // therefore give a game without a bonus.
    EXPECT_EQ(said,
              (std::vector<std::string>{
                  "screen: Lobby",
                  "screen: Game screen",
                  "refusal: Bet first: touch BET ONE or BET MAX",
                  "refusal: Bet first: touch BET ONE or BET MAX",
                  "refusal: Mark 3 to 10 spots first",
                  "result: " + accessibility::gameResult(
                                   game.hits, static_cast<int>(game.marked.size()), game.paid),
                  "screen: Lobby",
              }));
}

// The free plays, on a prepared ten-spot game whose last ball hits.
TEST(Announcements, TheBonusItsPlaysAndItsEnd) {
    testing_support::GameFixture t;
    accessibility::Announcer announcer;
    // There is no GameApp here to feed the announcer, so the scene's frame observer does it. It is
    // set before the game is readied, so that no frame of the game is missed.
    t.world.scene.setFrameObserver([&] { announcer.observe(t.world); });
    t.readyATenSpotGame();
    ASSERT_TRUE(t.playIntoAPayingBonus());
    // Waits for the last free play to end, as the closing announcement gives the total of them
    // all.
    ASSERT_TRUE(t.harness.runUntil([&] { return t.s().bonusauto == 0; }, 30000));
    const auto all = announcer.take();
    const auto bonus = ofKind(all, "bonus");
    // One announcement opens the bonus and one closes it; the plays between have a kind of their
    // own.
    ASSERT_EQ(bonus.size(), 2u);
    EXPECT_EQ(bonus[0].text, "Free-play bonus: 12 free plays at double pay");
    const core::RecalledGame& game = t.world.history.games.front();
    EXPECT_EQ(bonus[1].text,
              "Free plays over: " + core::numberText(game.bonusTotal()) + " credits won in all");
    const auto plays = ofKind(all, "play");
    ASSERT_EQ(plays.size(), 12u);
    EXPECT_EQ(plays[0].text, "Free play 1 of 12: 5 hits, paid " +
                                 core::numberText(game.plays[0].paid) + " credits");
    // Balls are told in the game, not in its free plays.
    EXPECT_EQ(ofKind(all, "ball").size(), 20u);
}

TEST(Announcements, AnAdIsSaid) {
    AccessGame g;
    g.toGameScreen();
    // Clears away the screens said on the way here, so that the ad is the only announcement left
    // to count.
    g.game.assistance().announcer().take();
    // The ad is put straight into the scene, and the single frame after it must be enough for it
    // to be said.
    g.world().scene.create<ads::AdTransparent>(0, 0, g.world());
    g.harness.runFrame();
    const auto said = g.game.assistance().announcer().take();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].kind, "ad");
    EXPECT_EQ(said[0].text, "An ad is showing: Continue closes it");
}

}  // namespace
