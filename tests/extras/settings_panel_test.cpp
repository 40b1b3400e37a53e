// The settings panel: each press moves one setting on, keeps it in settings.ini and applies it;
// the effects' mute is the player's own and never touches the rules' sound switch or the save.
#include "extras/settings_panel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "extras/additions.h"
#include "extras/settings_file.h"
#include "tests/extras/added_game.h"

namespace {

using Control = extras::SettingsPanel::Control;
using extras::Settings;
using extras::Turbo;

struct SettingsPanelTest : ::testing::Test {
    // Goes to the game screen first unless the lobby's button is wanted. The cast gives null when
    // no panel opened or another kind did, so callers assert on the result before using it.
    extras::SettingsPanel* openSettings(bool lobby) {
        if (!lobby) g.toGameScreen();
        g.tap(lobby ? core::added::kLobbySettings : core::added::kSettings);
        return dynamic_cast<extras::SettingsPanel*>(g.open());
    }
    // Reads the file from the disk at each call, so a test compares what was kept with what the
    // game holds in memory. A parse failure is reported with EXPECT, as gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    Settings kept() {
        std::ifstream in(folder.path() / extras::kSettingsFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        Settings s;
        std::string problem;
        EXPECT_TRUE(extras::parseSettings(text.str(), s, problem)) << problem;
        return s;
    }
    // The game's live settings, not a copy: a test can set a value here without a press, and so
    // without the write that a press makes.
    Settings& settings() { return g.world().additions->settings; }

    // Declared before the game so that the folder exists when its path is handed over, and is
    // destroyed after the game.
    testing_support::TempFolder folder;
    extras_testing::AddedGame g{folder.path()};
};

TEST_F(SettingsPanelTest, EachPressMovesItsSettingOnAndKeepsItInTheFile) {
    struct Case {
        Control control;
        std::vector<std::string> values;  // shown after each press, then round to the first
        // Turns the setting into text, so that switches, numbers and the turbo's enum can share
        // one type and be compared alike.
        std::function<std::string(const Settings&)> field;
    };
    auto text = [](auto f) { return [f](const Settings& s) { return f(s); }; };
    // The values begin one press after the default and end on it: volume starts at 100, so four
    // presses show 75%, 50%, 25% and 100%.
    const std::vector<Case> cases = {
        {Control::EffectsSound, {"OFF", "ON"}, text([](const Settings& s) {
             // The panel shows whether effects sound, the reverse of the field: OFF is shown while
             // effectsMuted is true.
             return std::to_string(s.effectsMuted);
         })},
        {Control::Volume, {"75%", "50%", "25%", "100%"}, text([](const Settings& s) {
             return std::to_string(s.volume);
         })},
        {Control::Vibration, {"OFF", "ON"}, text([](const Settings& s) {
             return std::to_string(s.vibration);
         })},
        {Control::ReducedMotion, {"ON", "OFF"}, text([](const Settings& s) {
             return std::to_string(s.reducedMotion);
         })},
        {Control::Turbo, {"2X", "4X", "INSTANT", "NORMAL"}, text([](const Settings& s) {
             return std::to_string(static_cast<int>(s.turbo));
         })},
        {Control::StopOnBonus, {"NO", "YES"}, text([](const Settings& s) {
             return std::to_string(s.stopOnBonus);
         })},
        {Control::StopOnWin,
         {"100 CR", "500 CR", "1000 CR", "5000 CR", "NEVER"},
         text([](const Settings& s) { return std::to_string(s.stopOnWinOf); })},
        {Control::StopBelow,
         {"100 CR", "500 CR", "1000 CR", "5000 CR", "NEVER"},
         text([](const Settings& s) { return std::to_string(s.stopBelowBalance); })},
        {Control::Reminder, {"15 MIN", "30 MIN", "60 MIN", "OFF"}, text([](const Settings& s) {
             return std::to_string(s.reminderMinutes);
         })},
    };
    extras::SettingsPanel* panel = openSettings(false);
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        // Taken before the first press, to check that the last one comes round to it.
        const std::string before = c.field(settings());
        for (const std::string& value : c.values) {
            g.tap(panel->controlBox(c.control));
            // An assertion that ends the test, because the lines below go on using this panel.
            ASSERT_EQ(g.open(), panel) << "the panel stays open";
            EXPECT_EQ(panel->valueText(c.control), value);
            EXPECT_EQ(c.field(kept()), c.field(settings())) << "kept at each press: " << value;
        }
        EXPECT_EQ(c.field(settings()), before) << "round to the first value";
    }
    EXPECT_TRUE(g.reports.empty());
}

TEST_F(SettingsPanelTest, AValueKeptOutsideTheChoicesMovesToTheNextChoiceAbove) {
    // 250 lies between the choices 100 and 500. The panel shows it as it is, and a press goes to
    // the first choice above it, 500, not back to the start of the list.
    settings().stopOnWinOf = 250;
    extras::SettingsPanel* panel = openSettings(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->valueText(Control::StopOnWin), "250 CR");
    g.tap(panel->controlBox(Control::StopOnWin));
    EXPECT_EQ(settings().stopOnWinOf, 500);
}

TEST_F(SettingsPanelTest, LessMotionIsTheWorldsAsSoonAsItIsPressed) {
    extras::SettingsPanel* panel = openSettings(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(g.world().reducedMotion);
    g.tap(panel->controlBox(Control::ReducedMotion));
    EXPECT_TRUE(g.world().reducedMotion);
    g.tap(panel->controlBox(Control::ReducedMotion));
    EXPECT_FALSE(g.world().reducedMotion);
}

TEST_F(SettingsPanelTest, TheMuteSilencesTheGameButNeverWritesMusicOrTheSaveFile) {
    extras::SettingsPanel* panel = openSettings(true);
    ASSERT_NE(panel, nullptr);
    // Without this the silence checked at the end would prove nothing about the mute.
    ASSERT_TRUE(g.world().s.musicOn()) << "the rules' sound is on, so the game plays sounds";
    const double music = g.world().s.music;
    const std::size_t saves = g.saves.size();
    g.tap(panel->controlBox(Control::EffectsSound));
    EXPECT_TRUE(settings().effectsMuted);
    EXPECT_EQ(g.world().s.music, music);
    EXPECT_EQ(g.saves.size(), saves) << "no save for a setting";

    g.harness.back();
    // Cleared after the press and before the game, so only sounds from here on count.
    g.sound.clear();
    g.toGameScreen();
    g.playOneGame();
    EXPECT_TRUE(g.sound.played().empty()) << "muted: nothing reaches the program's sound";
    EXPECT_EQ(g.world().s.music, music);
}

TEST_F(SettingsPanelTest, ItOpensOnlyBetweenGames) {
    g.toGameScreen();
    g.tap(core::layout::kBetOne);
    g.tap(core::layout::kQuickPick);
    // Quick pick marks its spots through queued PickNextSpot events; start is pressed once none is
    // left pending.
    g.harness.runUntil([&] { return !g.world().scene.anyPending(core::PickNextSpot); });
    g.tap(core::layout::kStartRoll);
    // Makes sure a game is under way, or the missing panel below would have another cause.
    ASSERT_NE(g.world().s.ispicking, 0);
    g.tap(core::added::kSettings);
    EXPECT_EQ(g.open(), nullptr);
}

}  // namespace

namespace {

TEST_F(SettingsPanelTest, TheArrowsMoveAFocusOverTheValuesAndEnterPressesIt) {
    extras::SettingsPanel* panel = openSettings(true);
    ASSERT_NE(panel, nullptr);
    // The event is due in the next frame; two frames are run so that it has been handled before
    // the checks.
    auto key = [&](platform::Key k) {
        g.world().scene.queue({platform::InputEvent::Kind::Key, 0, 0, g.harness.frame() + 1, k});
        g.harness.runFrames(2);
    };
    key(platform::Key::Enter);
    EXPECT_FALSE(panel->focused()) << "Enter before any arrow presses nothing";
    EXPECT_TRUE(extras::formatSettings(settings()) == extras::formatSettings(Settings{}));
    key(platform::Key::Down);
    EXPECT_EQ(panel->focused(), Control::EffectsSound) << "the first arrow only shows it";
    // Each pair is a key and the focus expected after it, walked in order from EffectsSound. The
    // focus stops at the edges instead of wrapping: Up from EffectsSound, Right from StopOnWin and
    // Down from Reminder leave it in place. Left from StopOnWin returns to Volume, the value Right
    // came from.
    const std::pair<platform::Key, Control> moves[] = {
        {platform::Key::Up, Control::EffectsSound},    {platform::Key::Down, Control::Volume},
        {platform::Key::Right, Control::StopOnWin},    {platform::Key::Right, Control::StopOnWin},
        {platform::Key::Left, Control::Volume},        {platform::Key::Down, Control::Vibration},
        {platform::Key::Down, Control::ReducedMotion}, {platform::Key::Down, Control::Turbo},
        {platform::Key::Right, Control::Reminder},     {platform::Key::Down, Control::Reminder},
    };
    for (const auto& [k, expected] : moves) {
        key(k);
        EXPECT_EQ(panel->focused(), expected);
    }
    // The focus rests on Reminder, which is off, so Enter moves it to the first choice, 15
    // minutes, and writes it as a tap would.
    key(platform::Key::Enter);
    EXPECT_EQ(settings().reminderMinutes, 15);
    EXPECT_EQ(kept().reminderMinutes, 15);
    EXPECT_EQ(g.open(), panel);
}

}  // namespace
