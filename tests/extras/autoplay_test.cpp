// Autoplay runs games with START's own step from a timer of the scene: the record of a run is
// the record of the same START presses by hand at the same frames, its stops stop it, and the
// ad is waited out and never pressed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/ad_overlay.h"
#include "core/added_places.h"
#include "core/pictures.h"
#include "extras/autoplay_panel.h"
#include "extras/reminder_panel.h"
#include "game/curtains.h"
#include "platform/headless/recording_canvas.h"
#include "screens/panels.h"
#include "tests/extras/played_game.h"

namespace {

namespace layout = core::layout;
namespace added = core::added;
using extras::AutoplayPanel;
using testing_support::PlayedGame;
using Row = AutoplayPanel::Row;

AutoplayPanel* autoplayPanel(PlayedGame& g) {
    return dynamic_cast<AutoplayPanel*>(screens::openPanel(g.world()));
}

void startRun(PlayedGame& g, int games) {
    g.startRun(games);
    ASSERT_TRUE(g.running());
}

void closeWhatCovers(PlayedGame& g) {
    g.closeWhatCovers();
}

TEST(Autoplay, AHundredGamesAtInstantAreTheSameStartPressesByHand) {
    PlayedGame run(11);
    run.readyTicket(6);
    run.settings().stopOnBonus = false;
    run.settings().turbo = extras::Turbo::Instant;
    const std::size_t before = run.starts.size();
    startRun(run, 100);
    bool underWay = false, sawAd = false, sawBonus = false;
    run.afterFrame = [&] {
        sawAd = sawAd || ads::overlayUp(run.world());
        sawBonus = sawBonus || run.s().bonusauto != 0;
    };
    ASSERT_TRUE(run.showUntil([&] {
        closeWhatCovers(run);
        // At Instant a game started in one shown frame has ended by the end of the next
        // (an ad waits for the player).
        const bool now = extras::gameUnderWay(run.world()) && !ads::overlayUp(run.world());
        if (now && underWay) ADD_FAILURE() << "a game under way at frame " << run.frame();
        underWay = now;
        return !run.running();
    }));
    ASSERT_EQ(run.starts.size() - before, 100u);
    EXPECT_TRUE(sawAd && sawBonus) << "the run is to cross an ad and a bonus";
    run.showFrames(200);
    EXPECT_EQ(run.starts.size() - before, 100u) << "a game started after the run ended";

    PlayedGame hand(11);
    std::vector<platform::InputEvent> journal = run.events;
    for (std::size_t i = before; i < run.starts.size(); ++i) {
        const auto& start = layout::kStartRoll;
        for (auto kind : {platform::InputEvent::Kind::Press, platform::InputEvent::Kind::Release})
            journal.push_back({kind, start.centreX(), start.centreY(), run.starts[i]});
    }
    std::stable_sort(journal.begin(), journal.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
    for (const auto& e : journal) hand.world().scene.queue(e);
    while (hand.frame() < run.frame()) hand.runFrame();

    EXPECT_EQ(hand.starts, run.starts);
    ASSERT_EQ(hand.hashes.size(), run.hashes.size());
    for (std::size_t f = 1; f < run.hashes.size(); ++f)
        ASSERT_EQ(hand.hashes[f], run.hashes[f]) << "the records part at frame " << f;
}

// One way a run ends, with what the player does (after the first game has started, during
// the game or during the wait after it) and whether the run goes on.
struct StopCase {
    std::string name;
    std::function<void(PlayedGame&)> act;
    bool stops = true;
    // The games the player's own press starts (START pressed in the wait starts one, as it
    // would without autoplay).
    std::size_t startedByThePlayerInTheWait = 0;
};

class AutoplayStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(AutoplayStops, StopAtOnceAndStartNoOtherGame) {
    for (const bool duringWait : {false, true}) {
        SCOPED_TRACE(duringWait ? "during the wait" : "during a game");
        PlayedGame g(5);
        g.readyTicket(4);
        startRun(g, 25);
        if (duringWait) {
            ASSERT_TRUE(g.showUntil([&] { return !extras::gameUnderWay(g.world()); }));
            g.showFrames(10);
        } else {
            g.showFrames(30);
        }
        ASSERT_TRUE(g.running());
        const std::size_t started =
            g.starts.size() + (duringWait ? GetParam().startedByThePlayerInTheWait : 0);
        GetParam().act(g);
        EXPECT_EQ(g.running(), !GetParam().stops);
        g.showFrames(1000);
        if (GetParam().stops)
            EXPECT_EQ(g.starts.size(), started) << "a game started after the stop";
        else
            EXPECT_GT(g.starts.size(), started);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayStops,
    ::testing::Values(
        StopCase{"TouchOfTheBackground", [](PlayedGame& g) { g.tap(480, 140); }},
        StopCase{"TouchOfStart", [](PlayedGame& g) { g.tap(layout::kStartRoll); }, true, 1},
        StopCase{"AnArrowKey", [](PlayedGame& g) { g.key(platform::Key::Up); }},
        StopCase{"TheSpaceKey", [](PlayedGame& g) { g.key(platform::Key::Space); }, true, 1},
        StopCase{"Auto", [](PlayedGame& g) { g.tap(added::kAuto); }},
        StopCase{"TheAKey", [](PlayedGame& g) { g.key(platform::Key::A); }},
        StopCase{"Home", [](PlayedGame& g) { g.tap(layout::kHomeButton); }},
        StopCase{"Back", [](PlayedGame& g) { g.back(); }},
        StopCase{"ALobby",
                 [](PlayedGame& g) {
                     g.world().changeScreen(screens::kLobbyScreen, [] {});
                     g.showFrame();
                 }},
        // Nothing a player does takes the bet away without a touch; the record is changed
        // here, once the game is over, to make the next one refuse.
        StopCase{"NoBetForTheNextGame",
                 [](PlayedGame& g) {
                     ASSERT_TRUE(g.showUntil([&] { return !extras::gameUnderWay(g.world()); }));
                     g.s().bet = 0;
                     g.showFrames(extras::kFramesBetweenGames + 1);
                 }},
        StopCase{"TheTurboKeyGoesOn", [](PlayedGame& g) { g.key(platform::Key::T); }, false}),
    [](const auto& info) { return info.param.name; });

TEST(Autoplay, StopsOnTheSettingsStopsAtTheGameThatMeetsThemAndNoSooner) {
    struct Case {
        const char* name;
        std::function<void(extras::Settings&)> set;
        // Whether the run must have stopped by the end of this frame.
        std::function<bool(PlayedGame&, bool gameJustEnded)> stopNow;
    };
    const Case cases[] = {
        {"a win of 1 credit",
         [](extras::Settings& s) {
             s.stopOnBonus = false;
             s.stopOnWinOf = 1;
         },
         [](PlayedGame& g, bool ended) { return ended && g.s().paid >= 1; }},
        {"a balance below 1e9 credits", [](extras::Settings& s) { s.stopBelowBalance = 1e9; },
         [](PlayedGame&, bool ended) { return ended; }},
        {"a bonus", [](extras::Settings& s) { s.stopOnBonus = true; },
         [](PlayedGame& g, bool) { return g.s().bonusauto != 0 || game::curtainUp(g.world()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayedGame g(7);
        g.readyTicket(8);
        c.set(g.settings());
        startRun(g, 100);
        g.settings().turbo = extras::Turbo::Instant;
        bool underWay = true, running = true, stopped = false;
        g.afterFrame = [&] {
            const bool nowUnderWay = extras::gameUnderWay(g.world());
            const bool stopNow = c.stopNow(g, underWay && !nowUnderWay);
            if (stopNow && g.running()) ADD_FAILURE() << "went on at frame " << g.frame();
            if (running && !g.running()) {
                stopped = true;
                if (!stopNow) ADD_FAILURE() << "stopped early at frame " << g.frame();
            }
            underWay = nowUnderWay;
            running = g.running();
        };
        ASSERT_TRUE(g.showUntil([&] {
            closeWhatCovers(g);
            return !g.running();
        }));
        EXPECT_TRUE(stopped);
        EXPECT_LT(g.starts.size(), 100u) << "the stop never came";
    }
}

TEST(Autoplay, OpensOnlyWhenStartWouldAndItsChoicesStay) {
    PlayedGame g(3);
    g.readyTicket(2);  // two spots: START refuses
    g.tap(added::kAuto);
    EXPECT_EQ(screens::openPanel(g.world()), nullptr);
    g.tap(layout::spot(3));
    g.tap(added::kAuto);
    AutoplayPanel* panel = autoplayPanel(g);
    ASSERT_NE(panel, nullptr);
    g.tap(panel->choiceBox(Row::Games, 0));
    g.tap(panel->choiceBox(Row::Bonus, 0));
    g.tap(panel->choiceBox(Row::Win, 2));
    g.tap(panel->choiceBox(Row::Balance, 1));
    EXPECT_EQ(g.world().additions->autoplay.games, 5);
    EXPECT_FALSE(g.settings().stopOnBonus);
    EXPECT_EQ(g.settings().stopOnWinOf, AutoplayPanel::kWinStops[2]);
    EXPECT_EQ(g.settings().stopBelowBalance, AutoplayPanel::kBalanceStops[1]);
    g.tap(added::kAuto);  // AUTO again closes its panel, nothing runs
    EXPECT_EQ(screens::openPanel(g.world()), nullptr);
    EXPECT_FALSE(g.running());
    EXPECT_TRUE(g.starts.empty());

    // Enter starts the run as START AUTOPLAY does; it plays the five games chosen and stops.
    g.key(platform::Key::A);
    ASSERT_NE(autoplayPanel(g), nullptr);
    g.key(platform::Key::Enter);
    EXPECT_TRUE(g.running());
    EXPECT_EQ(g.autoplay()->gamesLeft(), 5);
    ASSERT_TRUE(g.showUntil([&] {
        closeWhatCovers(g);
        return !g.running();
    }));
    EXPECT_EQ(g.starts.size(), 5u);
}

TEST(Autoplay, IdleItHoldsNoTimerAndEachWaitIsTheFixedFrames) {
    PlayedGame g(5);
    g.readyTicket(4);
    g.showFrames(3);
    EXPECT_FALSE(g.world().scene.idleUntil() == std::nullopt) << "idle, the screen can rest";
    startRun(g, 5);
    std::uint64_t settledAt = 0;
    ASSERT_TRUE(g.showUntil([&] {
        closeWhatCovers(g);
        if (!settledAt && !extras::gameUnderWay(g.world())) settledAt = g.frame();
        return g.starts.size() >= 2;
    }));
    // Settled in the frame after settledAt's check began: the next START comes the fixed
    // number of frames after the frame the game ended in.
    EXPECT_EQ(g.starts[1] - settledAt, static_cast<std::uint64_t>(extras::kFramesBetweenGames));
}

TEST(Autoplay, WaitsOutTheAdAndGoesOnOnceThePlayerClosedIt) {
    PlayedGame g(5);
    g.readyTicket(10);
    g.settings().stopOnBonus = false;
    g.settings().turbo = extras::Turbo::Quadruple;
    startRun(g, 100);
    ASSERT_TRUE(g.showUntil([&] { return g.world().scene.exists<ads::AdContinue>(); }));
    const std::size_t started = g.starts.size();
    g.showFrames(600);
    EXPECT_TRUE(g.world().scene.exists<ads::AdContinue>()) << "the overlay was closed for us";
    g.tap(200, 100);  // on the overlay, away from its button
    EXPECT_TRUE(g.running()) << "a touch of the ad stopped the run";
    g.tap(layout::kAdContinue);
    EXPECT_TRUE(g.running());
    ASSERT_TRUE(g.showUntil([&] { return g.game.ads().interstitialShowing(); }, 1000));
    g.showFrames(5);
    EXPECT_EQ(g.starts.size(), started) << "a game started under the interstitial";
    g.tap(480, 320);  // closes the interstitial, and goes no further
    EXPECT_TRUE(g.running());
    ASSERT_TRUE(g.showUntil([&] { return g.starts.size() > started; }, 2000));
    EXPECT_TRUE(g.running());
}

// The session's reminder is a panel: a run waits under it, as under the ad, and goes on once
// the player has chosen to keep playing.
TEST(Autoplay, WaitsUnderTheReminderAndGoesOnWhenThePlayerKeepsPlaying) {
    PlayedGame g(5);
    g.readyTicket(4);
    g.settings().stopOnBonus = false;
    startRun(g, 25);
    ASSERT_TRUE(g.showUntil([&] { return !extras::gameUnderWay(g.world()); }));
    g.world().scene.queue({platform::InputEvent::Kind::Reminder, 0, 0, g.frame() + 1});
    g.showFrames(2);
    auto* reminder = dynamic_cast<extras::ReminderPanel*>(screens::openPanel(g.world()));
    ASSERT_NE(reminder, nullptr);
    const std::size_t started = g.starts.size();
    g.showFrames(600);
    EXPECT_EQ(g.starts.size(), started) << "a game started under the reminder";
    EXPECT_TRUE(g.running());
    g.tap(reminder->controlBox(extras::ReminderPanel::Control::KeepPlaying));
    EXPECT_EQ(screens::openPanel(g.world()), nullptr);
    EXPECT_TRUE(g.running()) << "keeping playing stopped the run";
    EXPECT_TRUE(g.showUntil([&] { return g.starts.size() > started; }, 2000));
}

}  // namespace

namespace {

// The frame START AUTOPLAY is drawn with (0 lit, 2 dark), or -1 when it is not drawn.
int startLook(PlayedGame& g) {
    platform::RecordingCanvas canvas;
    AutoplayPanel* panel = autoplayPanel(g);
    if (!panel) return -1;
    panel->drawContent(canvas);
    const layout::Rect box = panel->startBox();
    for (const auto& c : canvas.calls())
        if (!c.isText && c.picture == core::pictureId(core::Picture::PanelButton) && c.x == box.x &&
            c.y == box.y)
            return c.frame;
    return -1;
}

bool autoSays(PlayedGame& g, const std::string& text) {
    platform::RecordingCanvas canvas;
    g.world().scene.find<extras::FxAutoButton>()->onDraw(canvas);
    return canvas.findText(text) != nullptr;
}

TEST(Autoplay, ShowsStartAutoplayLitAndTheGamesLeftOnAuto) {
    PlayedGame g(5);
    g.readyTicket(4);
    g.tap(added::kAuto);
    EXPECT_EQ(startLook(g), 0) << "START AUTOPLAY is dark while START would take a press";
    g.tap(autoplayPanel(g)->choiceBox(Row::Games, 0));
    g.tap(autoplayPanel(g)->startBox());
    EXPECT_TRUE(autoSays(g, "5 LEFT"));
    ASSERT_TRUE(g.showUntil([&] { return g.starts.size() == 2; }));
    EXPECT_TRUE(autoSays(g, "4 LEFT"));
}

}  // namespace

namespace {

// In the cabinet another panel's card covers AUTO's place: AUTO, and turbo's mark on its
// corner, give it the card whole; over its own card AUTO stands to close it.
TEST(Autoplay, AutoAndItsTurboMarkLeaveAnotherPanelsCardWhole) {
    PlayedGame g(5);
    g.readyTicket(4);
    g.settings().turbo = extras::Turbo::Double;
    g.tap(added::kSettings);
    ASSERT_NE(screens::openPanel(g.world()), nullptr);
    platform::RecordingCanvas canvas;
    g.world().scene.find<extras::FxAutoButton>()->onDraw(canvas);
    EXPECT_TRUE(canvas.calls().empty()) << "AUTO drew over the settings' card";
    g.tap(added::kSettings);
    g.tap(added::kAuto);
    ASSERT_NE(autoplayPanel(g), nullptr);
    EXPECT_TRUE(autoSays(g, "2x"));
}

}  // namespace
