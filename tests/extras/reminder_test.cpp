// The session's reminder: due by the session's clock only between games, shown by its event (so
// a replay shows it at the journal's frame), with KEEP PLAYING and LEAVE.
#include "extras/reminder.h"

#include <gtest/gtest.h>

#include "extras/additions.h"
#include "extras/reminder_panel.h"
#include "platform/headless/recording_canvas.h"
#include "tests/extras/added_game.h"

namespace {

using platform::InputEvent;

// A game with the reminder set to 15 minutes. Its tests ask reminderDue for the clock's side and
// queue the event themselves for the panel's side, because the two work apart.
struct ReminderTest : ::testing::Test {
    ReminderTest() { g.world().additions->settings.reminderMinutes = 15; }
    extras::ReminderPanel* reminder() { return dynamic_cast<extras::ReminderPanel*>(g.open()); }
    // `frame` must not lie behind the current frame: the difference is unsigned and would wrap to
    // a huge number.
    void runTo(std::uint64_t frame) {
        g.harness.runFrames(static_cast<int>(frame - g.harness.frame()));
    }
    void remindAt(std::uint64_t frame) {
        g.world().scene.queue({InputEvent::Kind::Reminder, 0, 0, frame});
    }
    // In frames, at 60 a second: 15 × 60 × 60 = 54000.
    static constexpr std::uint64_t kFifteenMinutes = 15 * 60 * 60;

    // Stands before `g`, which takes its path when it is built.
    testing_support::TempFolder folder;
    extras_testing::AddedGame g{folder.path()};
};

// Asking uses the reminder up once the answer is true, so the order of the questions matters. A
// question during the draw answers false and uses up nothing, or the one after the game would
// fail.
TEST_F(ReminderTest, ItIsDueAfterItsMinutesOnceAndNeverDuringAGame) {
    g.toGameScreen();
    const std::uint64_t start = g.world().additions->session.startFrame;
    // One frame short of 54000. The next frame completes the time, but nobody asks until the draw
    // is under way, so the reminder has to wait.
    runTo(start + kFifteenMinutes - 1);
    EXPECT_FALSE(extras::reminderDue(g.world()));
    g.harness.runFrame();
    g.tap(core::layout::kBetOne);
    g.tap(core::layout::kQuickPick);
    // The quick pick marks its spots over several frames; START comes only when none is left to
    // mark.
    g.harness.runUntil([&] { return !g.world().scene.anyPending(core::PickNextSpot); });
    g.tap(core::layout::kStartRoll);
    ASSERT_NE(g.world().s.ispicking, 0);
    EXPECT_FALSE(extras::reminderDue(g.world())) << "not during a draw";
    g.harness.runUntil([&] { return screens::panelsAllowed(g.world()); });
    EXPECT_TRUE(extras::reminderDue(g.world())) << "once the game is over";
    EXPECT_FALSE(extras::reminderDue(g.world())) << "asked for once";
    remindAt(g.harness.frame() + 1);
    g.harness.runFrame();
    ASSERT_NE(reminder(), nullptr);
    EXPECT_FALSE(extras::reminderDue(g.world())) << "shown";
}

// Follows the clock in seconds from the start: false at 1799, true at 1800. The setting changes at
// 3000, so the next is due at 3000 + 900 = 3900.
TEST(LiveReminder, ALiveProgramIsToldByTheWallClockAndTheSettingsMinutesCountFromTheirChange) {
    testing_support::TempFolder folder;
    extras_testing::AddedGame g(folder.path(), false, true);
    core::Additions& added = *g.world().additions;
    added.settings.reminderMinutes = 30;
    g.clock += 30 * 60 - 1;
    g.harness.runFrames(5);  // the frames do not count, the clock does
    EXPECT_FALSE(g.game.reminderDue());
    g.clock += 1;
    EXPECT_EQ(g.game.reminderDue(), true);
    g.world().scene.queue({InputEvent::Kind::Reminder, 0, 0, g.harness.frame() + 1});
    g.harness.runFrame();
    ASSERT_NE(g.open(), nullptr) << "shown in the lobby too";
    g.harness.back();

    // Turned to 15 minutes 20 minutes later, the next one is 15 minutes after the change.
    g.clock += 20 * 60;
    added.settings.reminderMinutes = 15;
    // Starts the count again from now. Counted from the last reminder at 1800, fifteen minutes
    // would have been over at 2700, and the check at 3899 would already be true.
    extras::reminderSettingChanged(g.world());
    g.clock += 15 * 60 - 1;
    EXPECT_FALSE(g.game.reminderDue());
    g.clock += 1;
    EXPECT_TRUE(g.game.reminderDue());
}

TEST_F(ReminderTest, ItsEventShowsItAtItsFrameAndNothingDuringAGame) {
    g.toGameScreen();
    // Forty frames on, long before fifteen minutes are played: the event alone shows the panel,
    // without asking the clock, which is what lets a replay show it at the same frame.
    const std::uint64_t at = g.harness.frame() + 40;
    remindAt(at);
    runTo(at - 1);
    EXPECT_EQ(reminder(), nullptr);
    g.harness.runFrame();
    ASSERT_NE(reminder(), nullptr);
    g.harness.back();

    g.tap(core::layout::kBetOne);
    g.tap(core::layout::kQuickPick);
    g.harness.runUntil([&] { return !g.world().scene.anyPending(core::PickNextSpot); });
    g.tap(core::layout::kStartRoll);
    remindAt(g.harness.frame() + 1);
    g.harness.runFrame();
    EXPECT_EQ(g.open(), nullptr) << "a game is under way";
}

// The game is played first so that the net is not zero, then the frames run on to 65 minutes.
TEST_F(ReminderTest, ItSaysTheTimeAndTheNetAndKeepPlayingClosesIt) {
    g.toGameScreen();
    g.playOneGame();
    // 65 × 3600 frames are 1 h 05 min; the ten more keep the time well inside that minute when the
    // panel is drawn.
    runTo(g.world().additions->session.startFrame + 65 * 3600 + 10);
    remindAt(g.harness.frame() + 1);
    g.harness.runFrame();
    ASSERT_NE(reminder(), nullptr);
    platform::RecordingCanvas canvas;
    reminder()->drawContent(canvas);
    std::string said;
    // The bar ends each text, so finding the net with a bar behind it shows that the amount is not
    // cut out of a longer one.
    for (const auto& call : canvas.texts()) said += call.text + "|";
    EXPECT_NE(said.find("1 h 05 min"), std::string::npos) << said;
    EXPECT_NE(said.find(extras::netText(extras::sessionNet(g.world())) + "|"), std::string::npos)
        << said;
    EXPECT_NE(extras::sessionNet(g.world()), 0) << "a net other than nothing is shown";
    g.tap(reminder()->controlBox(extras::ReminderPanel::Control::KeepPlaying));
    EXPECT_EQ(g.open(), nullptr);
    EXPECT_EQ(g.world().scene.screenName(), screens::kGameScreen);
}

// A bet is placed first, so that the 0 at the end shows it was cleared on leaving and not merely
// never made.
TEST_F(ReminderTest, LeaveGoesToTheLobbyAsHomeDoes) {
    g.toGameScreen();
    g.tap(core::layout::kBetOne);
    remindAt(g.harness.frame() + 1);
    g.harness.runFrame();
    ASSERT_NE(reminder(), nullptr);
    g.tap(reminder()->controlBox(extras::ReminderPanel::Control::Leave));
    EXPECT_EQ(g.open(), nullptr);
    EXPECT_EQ(g.world().scene.screenName(), screens::kLobbyScreen);
    EXPECT_EQ(g.world().s.bet, 0) << "as HOME leaves it";
}

}  // namespace
