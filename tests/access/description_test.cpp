// The screen as access/ tells it: the lobby, the game screen before, during and after a draw,
// and each panel, read from the game's own objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "access/screen_description.h"
#include "tests/access/access_game.h"

namespace {

using access_testing::AccessGame;
using accessibility::Control;
using accessibility::ScreenDescription;
using accessibility::SpotLook;

// The order is kept, so a comparison with the result checks the reading order as well as which
// controls exist.
std::vector<std::string> ids(const std::vector<Control>& controls) {
    std::vector<std::string> out;
    for (const Control& c : controls) out.push_back(c.id);
    return out;
}

// Gives a set, for tests where order does not matter. It reads the screen's own controls: those of
// an open panel are in d.panel and the board's numbers in d.spots, so neither shows up here.
std::set<std::string> enabledIds(const ScreenDescription& d) {
    std::set<std::string> out;
    for (const Control& c : d.controls)
        if (c.enabled) out.insert(c.id);
    return out;
}

// Finds a control by id, a panel's own ones included. A missing id is recorded as a failure but
// does not stop the test: the caller gets a default Control instead of reading an empty optional.
// The result is a copy, so it outlives a later change of the description.
Control control(const ScreenDescription& d, const std::string& id) {
    const auto found = accessibility::findControl(d, id);
    EXPECT_TRUE(found) << id;
    return found.value_or(Control{});
}

TEST(Description, TheLobbyInReadingOrder) {
    AccessGame g;
    const ScreenDescription d = g.describe();
    EXPECT_EQ(d.screen, "lobby");
    // The whole list is compared, so a control that is added, dropped or moved fails here.
    EXPECT_EQ(ids(d.controls),
              (std::vector<std::string>{"denom-25", "denom-50", "denom-100", "denom-200",
                                        "denom-500", "denom-1000", "denom-2500", "play", "sound",
                                        "settings", "help", "recall", "stats", "exit"}));
    // The denomination chosen is lit and takes no press; another is a choice.
    const Control& chosen = control(d, "denom-25");
    // The reference is bound to the temporary that control() returned, which C++ keeps alive until
    // the end of the test.
    EXPECT_EQ(chosen.name, "25¢");
    EXPECT_EQ(chosen.pressed, true);
    EXPECT_FALSE(chosen.enabled);
    EXPECT_EQ(control(d, "denom-1000").name, "$10");
    EXPECT_TRUE(control(d, "denom-1000").enabled);
    // The lobby has no board, so it describes no spots at all rather than eighty disabled ones.
    EXPECT_TRUE(d.spots.empty());
    EXPECT_EQ(d.hud.front().name, "Credit");
    EXPECT_EQ(d.hud.front().value, "$5000");
}

TEST(Description, TheGameScreenBeforeDuringAndAfterADraw) {
    AccessGame g;
    g.toGameScreen();
    ScreenDescription d = g.describe();
    EXPECT_EQ(d.screen, "game");
    // No bet yet: the board, quick pick, erase, START and AUTO wait for one.
    EXPECT_EQ(enabledIds(d), (std::set<std::string>{"help", "recall", "stats", "settings", "speed",
                                                    "credit", "bet-one", "bet-max", "home"}));
    // This has to stop the test on failure: the spots are indexed below, and none_of would hold
    // for an empty board too.
    ASSERT_EQ(d.spots.size(), 80u);
    EXPECT_TRUE(std::none_of(d.spots.begin(), d.spots.end(),
                             [](const accessibility::Spot& s) { return s.enabled; }));
    // A control that steps through values tells the present one in its name.
    EXPECT_EQ(control(d, "speed").name, "SPEED, slow");

    // The bet comes first because the board takes no press without one.
    g.tap(core::layout::kBetOne);
    g.tap(core::layout::spot(17));
    g.tap(core::layout::spot(42));
    g.tap(core::layout::spot(5));
    // A description is a snapshot, so it has to be taken again after the taps.
    d = g.describe();
    // Spots are numbered from 1 and indexed from 0: index 16 is number 17, which was tapped, and
    // index 17 is number 18, which was not and so has its bare number as label.
    EXPECT_EQ(d.spots[16].label, "17, marked");
    EXPECT_EQ(d.spots[17].label, "18");
    EXPECT_TRUE(d.spots[17].enabled);
    EXPECT_TRUE(enabledIds(d).count("start"));
    EXPECT_TRUE(enabledIds(d).count("auto"));
    // Captures d by reference, so it reads the description d holds at the time of the call. A
    // figure that is not there gives "?", which equals no expected value.
    const auto figure = [&](const std::string& name) {
        for (const auto& f : d.hud)
            if (f.name == name) return f.value;
        return std::string("?");
    };
    // One tap on BET ONE makes a bet of 1, and the taps on 17, 42 and 5 make three marks.
    EXPECT_EQ(figure("Bet"), "1");
    EXPECT_EQ(figure("Marked"), "3");
    EXPECT_EQ(figure("Denomination"), "25¢");

    g.tap(core::layout::kStartRoll);
    g.harness.runUntil([&] { return g.s().z[3] != 0; });
    d = g.describe();
    // During the draw the panels' buttons are gone and nothing but HOME takes a press.
    EXPECT_EQ(enabledIds(d), (std::set<std::string>{"home"}));
    // The set above cannot tell a disabled button from one that is gone, so absence is checked
    // separately.
    EXPECT_FALSE(accessibility::findControl(d, "help"));
    const int third = static_cast<int>(g.s().z[3]);
    // The drawn number counts from 1, so 42 would be at index 41. The wait above ensures it is not
    // 0, which would turn into a huge index.
    const auto& spot = d.spots[static_cast<std::size_t>(third - 1)];
    // Which of the two it is depends on whether the ball fell on a marked number, and the test
    // leaves that open.
    EXPECT_TRUE(spot.state == SpotLook::Drawn || spot.state == SpotLook::Hit);
    EXPECT_FALSE(spot.enabled);

    // Waits for both conditions: the checks below expect the panels' buttons to be back, not just
    // the draw to be over.
    g.harness.runUntil([&] { return g.s().ispicking == 0 && screens::panelsAllowed(g.world()); });
    d = g.describe();
    const auto last = std::find_if(d.spots.begin(), d.spots.end(),
                                   [](const accessibility::Spot& s) { return s.last; });
    // Stops here if no spot is flagged, since the iterator is dereferenced next.
    ASSERT_NE(last, d.spots.end());
    EXPECT_EQ(last->number, static_cast<int>(g.s().last));
    // Looks for the phrase inside the label, because the words before it depend on whether the
    // ball was a hit.
    EXPECT_NE(last->label.find(", last ball"), std::string::npos) << last->label;
    EXPECT_TRUE(enabledIds(d).count("bet-one"));
    EXPECT_TRUE(enabledIds(d).count("help"));
}

TEST(Description, ThePanelsTellTheirTitleSectionsAndControls) {
    // One panel and what its description must say. A null or empty heading, or a null control,
    // leaves that check out.
    struct Case {
        screens::PanelKind kind;
        // True for panels opened on the game screen after a bet and a quick pick, false for those
        // opened over the lobby.
        bool gameScreen;
        const char* id;
        const char* title;
        // Id of the button the panel names as its opener, empty for the panels that must name
        // none.
        const char* opener;
        const char* heading;  // one of its sections' headings
        const char* control;  // one of its own controls besides CLOSE, and its name
        const char* name;
    };
    const Case cases[] = {
        {screens::PanelKind::Help, false, "help", "HELP AND PAYTABLE", "help", "HOW TO PLAY",
         "panel-10", "10"},
        {screens::PanelKind::Recall, false, "recall", "GAME RECALL", "recall", "", nullptr,
         nullptr},
        {screens::PanelKind::Stats, false, "stats", "STATISTICS", "stats", "NET BY SPOTS MARKED",
         "panel-hot-cold", "HOT / COLD"},
        {screens::PanelKind::HotCold, false, "hot-cold", "HOT AND COLD NUMBERS", "",
         "LAST 100 DRAWS", nullptr, nullptr},
        {screens::PanelKind::Settings, false, "settings", "SETTINGS", "settings",
         "SOUND AND MOTION", "panel-volume", "VOLUME, 100%"},
        {screens::PanelKind::Autoplay, true, "autoplay", "AUTOPLAY", "auto", nullptr,
         "panel-games-10", "GAMES, 10"},
        {screens::PanelKind::Reminder, true, "reminder", "TIME FOR A BREAK?", "", nullptr,
         "panel-keep-playing", "KEEP PLAYING"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Each case has a fresh game, so no panel or bet is carried over from the one before.
        AccessGame g;
        if (c.gameScreen) {
            g.toGameScreen();
            g.tap(core::layout::kBetOne);
            g.quickPick();
        }
        if (c.kind == screens::PanelKind::Reminder) {  // shown by the program, as an event
            // The event is stamped with the frame about to run: at frame 40 it is queued for 41,
            // which the runFrame() below plays.
            g.world().scene.queue(
                {platform::InputEvent::Kind::Reminder, 0, 0, g.harness.frame() + 1});
        } else {
            ASSERT_TRUE(screens::togglePanel(g.world(), c.kind));
        }
        g.harness.runFrame();
        const ScreenDescription d = g.describe();
        // Everything below reads d.panel, so a panel that did not open ends the test here.
        ASSERT_TRUE(d.panel);
        EXPECT_EQ(d.panel->id, c.id);
        EXPECT_EQ(d.panel->title, c.title);
        EXPECT_EQ(d.panel->opener, c.opener);
        EXPECT_TRUE(accessibility::findControl(d, "panel-close"));
        if (c.kind == screens::PanelKind::Reminder) {
            ASSERT_FALSE(d.panel->sections.empty());
            const auto& lines = d.panel->sections.front().lines;
            ASSERT_GE(lines.size(), 4u);
            EXPECT_EQ(lines[0], "You have played");
            EXPECT_EQ(lines[2], "Your net this session");
        }
        // The pointer is tested before it is read, as some rows have a null heading and RECALL an
        // empty one.
        if (c.heading && *c.heading) {
            EXPECT_TRUE(std::any_of(d.panel->sections.begin(), d.panel->sections.end(),
                                    [&](const auto& s) { return s.heading == c.heading; }));
        }
        if (c.control) {
            EXPECT_EQ(control(d, c.control).name, c.name);
        }
        // Under the card only the panels' own opening buttons take a press.
        for (const Control& under : d.controls) {
            // A disabled button under the card is fine whichever it is. The panel's own controls
            // are in d.panel->controls and do not come through this loop.
            if (!under.enabled) continue;
            EXPECT_TRUE(under.id == "help" || under.id == "recall" || under.id == "stats" ||
                        under.id == "settings" || under.id == "auto")
                << under.id;
        }
        // Over the lobby this holds trivially, as there are no spots. The autoplay and reminder
        // cases give it meaning: their bet would otherwise leave the board open to presses.
        EXPECT_TRUE(std::none_of(d.spots.begin(), d.spots.end(),
                                 [](const accessibility::Spot& s) { return s.enabled; }));
    }
}

TEST(Description, ChoicesOfAPanelAreLitAsChosen) {
    AccessGame g;
    g.toGameScreen();
    // With a bet and marks AUTO is available, so its panel can be opened.
    g.tap(core::layout::kBetOne);
    g.quickPick();
    ASSERT_TRUE(screens::togglePanel(g.world(), screens::PanelKind::Autoplay));
    g.harness.runFrame();
    ScreenDescription d = g.describe();
    EXPECT_EQ(control(d, "panel-games-10").pressed, true);
    EXPECT_EQ(control(d, "panel-games-25").pressed, false);
    // The tap goes to the box the description gives, so this also checks that the described place
    // is where the choice can be pressed.
    const Control choice = control(d, "panel-games-25");
    g.tap(choice.place.box);
    d = g.describe();
    // The choices exclude each other: lighting 25 must put out 10, so both are read again.
    EXPECT_EQ(control(d, "panel-games-25").pressed, true);
    EXPECT_EQ(control(d, "panel-games-10").pressed, false);
}

}  // namespace
