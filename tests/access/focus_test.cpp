// The game's own key focus: Tab's order on each arrangement, Enter on the focused control, the
// board as one stop walked by the arrows, an open panel's controls, the page's setFocus, and
// every enabled control reached by Tab.
#include "access/focus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "access/screen_description.h"
#include "screens/key_focus.h"
#include "tests/access/access_game.h"

namespace {

using access_testing::AccessGame;
using platform::Key;

std::vector<std::string> stopIds(AccessGame& g, const arrange::Arrangement& a) {
    std::vector<std::string> out;
    for (const auto& stop : accessibility::focusStops(g.world(), a))
        out.push_back(stop.id + (stop.enabled ? "" : "(off)"));
    return out;
}

void readyToPlay(AccessGame& g) {
    g.toGameScreen();
    g.tap(core::layout::kBetOne);
    g.quickPick();
}

TEST(Focus, TabFollowsEachArrangementsReadingOrder) {
    struct Case {
        const char* name;
        arrange::Arrangement arrangement;
        std::vector<std::string> game, lobby;
    };
    const std::vector<std::string> lobbyWide = {
        "denom-25(off)", "denom-50",   "denom-100", "denom-200", "denom-500",
        "denom-1000",    "denom-2500", "play",      "sound",     "settings",
        "help",          "recall",     "stats",     "exit"};
    std::vector<std::string> lobbyTall = lobbyWide;
    std::swap(lobbyTall[8], lobbyTall[9]);  // upright, SETTINGS stands above SOUND
    const Case cases[] = {
        {"cabinet",
         arrange::Arrangement::cabinet(),
         {"help", "recall", "stats", "settings", "auto", "quick-pick", "erase", "speed", "board",
          "credit", "bet-one", "bet-max", "start", "home"},
         lobbyWide},
        {"wide",
         arrange::Arrangement::forArea(844, 390),
         {"board", "quick-pick", "erase", "speed", "help", "recall", "stats", "settings", "auto",
          "credit", "bet-one", "bet-max", "start", "home"},
         lobbyWide},
        {"tall",
         arrange::Arrangement::forArea(390, 844),
         {"board", "settings", "auto", "help", "recall", "stats", "quick-pick", "erase", "speed",
          "credit", "bet-one", "bet-max", "start", "home"},
         lobbyTall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AccessGame lobby;
        EXPECT_EQ(stopIds(lobby, c.arrangement), c.lobby);
        AccessGame g;
        readyToPlay(g);
        EXPECT_EQ(stopIds(g, c.arrangement), c.game);
        // The page's mirror keeps its board where Tab meets it.
        const auto board = std::find(c.game.begin(), c.game.end(), "board") - c.game.begin();
        EXPECT_EQ(accessibility::controlsBeforeTheBoard(
                      g.world(), c.arrangement, accessibility::describe(g.world(), c.arrangement)),
                  static_cast<std::size_t>(board));
        // The keys walk the same order, on the arrangement the program was told of.
        g.game.assistance().setArrangement(c.arrangement);
        std::vector<std::string> walked;
        for (std::size_t i = 0; i < c.game.size(); ++i) {
            g.key(Key::Tab);
            const auto focus = accessibility::focusedId(g.world());
            walked.push_back(focus && focus->rfind("spot-", 0) == 0 ? "board"
                                                                    : focus.value_or("-"));
        }
        EXPECT_EQ(walked, c.game);
    }
}

TEST(Focus, TabSkipsDisabledControlsWrapsAndShiftTabGoesBack) {
    AccessGame g;
    g.toGameScreen();  // no bet: quick pick, erase, START, AUTO and the board wait
    g.key(Key::Tab);
    EXPECT_EQ(accessibility::focusedId(g.world()), "help");
    g.key(Key::Backtab);
    EXPECT_EQ(accessibility::focusedId(g.world()), "home");
    g.key(Key::Tab);
    EXPECT_EQ(accessibility::focusedId(g.world()), "help");
    for (int i = 0; i < 4; ++i) g.key(Key::Tab);  // recall, stats, settings, speed
    EXPECT_EQ(accessibility::focusedId(g.world()), "speed");
}

TEST(Focus, EnterPressesTheFocusedControlAsATapWould) {
    AccessGame g;
    g.toGameScreen();
    ASSERT_TRUE(accessibility::setFocus(g.world(), "bet-max"));
    g.key(Key::Enter);
    EXPECT_EQ(g.s().bet, 10);
    // A control that refuses a tap refuses Enter too.
    ASSERT_TRUE(accessibility::setFocus(g.world(), "start"));
    g.key(Key::Enter);
    EXPECT_EQ(g.s().ispicking, 0);
    EXPECT_FALSE(accessibility::setFocus(g.world(), "no-such-control"));
    EXPECT_EQ(accessibility::focusedId(g.world()), "start");
}

TEST(Focus, TheBoardIsOneStopWalkedByTheArrows) {
    AccessGame g;
    g.toGameScreen();
    g.tap(core::layout::kBetOne);
    while (accessibility::focusedId(g.world()) != "spot-1") g.key(Key::Tab);
    EXPECT_TRUE(g.world().scene.exists<screens::FxKeyFocus>());
    g.key(Key::Right);
    g.key(Key::Down);
    EXPECT_EQ(accessibility::focusedId(g.world()), "spot-12");
    g.key(Key::Enter);
    EXPECT_EQ(g.s().spot(12), core::SpotMarked);
    g.key(Key::Tab);  // off the board: its ring goes
    EXPECT_FALSE(g.world().scene.exists<screens::FxKeyFocus>());
    EXPECT_EQ(accessibility::focusedId(g.world()), "credit");
    // The page can put it on any spot.
    ASSERT_TRUE(accessibility::setFocus(g.world(), "spot-47"));
    g.key(Key::Enter);
    EXPECT_EQ(g.s().spot(47), core::SpotMarked);
    // An arrow from a control goes to the board, which shows its first spot as the first
    // arrow always has.
    ASSERT_TRUE(accessibility::setFocus(g.world(), "home"));
    g.key(Key::Left);
    EXPECT_EQ(accessibility::focusedId(g.world()), "spot-1");
    g.key(Key::Right);
    EXPECT_EQ(accessibility::focusedId(g.world()), "spot-2");
}

TEST(Focus, AnOpenPanelHasTheFocusOfItsOwnControls) {
    AccessGame g;
    ASSERT_TRUE(accessibility::setFocus(g.world(), "settings"));
    g.key(Key::Enter);
    ASSERT_TRUE(screens::openPanel(g.world()));
    std::set<std::string> visited;
    for (int i = 0; i < 12; ++i) {
        g.key(Key::Tab);
        visited.insert(accessibility::focusedId(g.world()).value_or("-"));
    }
    EXPECT_EQ(visited,
              (std::set<std::string>{"panel-sound-effects", "panel-volume", "panel-vibration",
                                     "panel-less-motion", "panel-turbo", "panel-stop-on-bonus",
                                     "panel-stop-on-win-of", "panel-stop-below", "panel-reminder",
                                     "panel-close"}));
    ASSERT_TRUE(accessibility::setFocus(g.world(), "panel-volume"));
    g.key(Key::Enter);
    EXPECT_EQ(g.world().additions->settings.volume, 75);
    ASSERT_TRUE(accessibility::setFocus(g.world(), "panel-close"));
    g.key(Key::Enter);
    EXPECT_FALSE(screens::openPanel(g.world()));
    // The focus goes back to the button that opened the panel.
    EXPECT_EQ(accessibility::focusedId(g.world()), "settings");
}

// Every enabled control of each screen is a stop of Tab: all of the game is reachable by keys.
TEST(Focus, EveryEnabledControlIsReachedByTab) {
    const std::function<void(AccessGame&)> screens[] = {
        [](AccessGame&) {},
        [](AccessGame& g) { readyToPlay(g); },
        [](AccessGame& g) {
            readyToPlay(g);
            g.playOneGame();
        },
        [](AccessGame& g) {
            screens::togglePanel(g.world(), screens::PanelKind::Help);
            g.harness.runFrame();
        },
        [](AccessGame& g) {
            readyToPlay(g);
            screens::togglePanel(g.world(), screens::PanelKind::Autoplay);
            g.harness.runFrame();
        },
    };
    for (const auto& build : screens) {
        AccessGame g;
        build(g);
        const accessibility::ScreenDescription d = g.describe();
        std::set<std::string> enabled;
        for (const auto& c : d.panel ? d.panel->controls : d.controls)
            if (c.enabled) enabled.insert(c.id);
        if (!d.panel && std::any_of(d.spots.begin(), d.spots.end(),
                                    [](const auto& spot) { return spot.enabled; }))
            enabled.insert("board");
        std::set<std::string> reached;
        for (std::size_t i = 0; i < enabled.size(); ++i) {
            g.key(Key::Tab);
            const std::string id = accessibility::focusedId(g.world()).value_or("-");
            reached.insert(id.rfind("spot-", 0) == 0 ? "board" : id);
        }
        EXPECT_EQ(reached, enabled) << d.screen;
    }
}

}  // namespace
