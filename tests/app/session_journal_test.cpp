// What a journal carries for the additions: the settings' and the hot and cold numbers' files
// among the folder's start files, so a replay starts with the same settings and counts, and the
// reminder's moment, shown at its frame.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/lib/game_app.h"
#include "app/lib/journal.h"
#include "app/lib/replay_folder.h"
#include "app/lib/start_files.h"
#include "extras/hot_cold_file.h"
#include "extras/settings_file.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/null_services.h"
#include "tests/support/keno_program.h"

namespace {

using testing_support::runKenoWith;
using testing_support::TempFolder;

// Settings and counts go a whole round: written as files into one folder, read from it as start
// files, put through a journal's text, laid out again in a replay folder and loaded by a game
// started there.
TEST(CarriedAdditions, AJournalCarriesTheSettingsAndTheCountsAndItsReplayStartsWithThem) {
    TempFolder folder;
    extras::Settings chosen;
    chosen.volume = 50;
    chosen.turbo = extras::Turbo::Quadruple;
    chosen.reminderMinutes = 60;
    const std::string text = extras::formatSettings(chosen);
    std::ofstream(folder.path() / extras::kSettingsFile, std::ios::binary) << text;
    extras::HotColdCounts counted;
    // Twenty numbers, 1 to 19 and then 80, so a count lost or shifted at either end of the list
    // shows in the comparison.
    extras::addDraw(counted,
                    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 80});
    std::ofstream(folder.path() / extras::kHotColdFile, std::ios::binary)
        << extras::formatHotCold(counted);

    app::Journal recorded;
    recorded.seed = 5;
    recorded.startFiles = app::readFolderAtStart(folder.path()).files;
    std::ostringstream written;
    app::writeJournal(written, recorded);
    std::istringstream in(written.str());
    const app::Journal journal = app::parseJournal(in);
    // The steps below use the parsed journal and not `recorded`, so what the game loads has been
    // through the written text.
    ASSERT_EQ(journal.startFiles, recorded.startFiles);

    std::ostringstream err;
    app::ReplayFolder replayFolder(std::nullopt, journal.startFiles, err);
    ASSERT_TRUE(replayFolder.ok()) << err.str();
    platform::NullSound sound;
    platform::HeadlessDevice device;
    app::GameAppOptions options;
    options.dataFolder = replayFolder.path();
    options.seed = journal.seed;
    options.durableSaves = false;
    app::GameApp game(options, sound, device);
    game.start();
    // Compared as formatted text with the very string written to the file, which covers each
    // setting that formatSettings writes.
    EXPECT_EQ(extras::formatSettings(game.world().additions->settings), text);
    EXPECT_EQ(game.world().additions->hotCold.counts, counted);
    EXPECT_EQ(err.str(), "");
}

TEST(ReplayedReminder, TheHeadlessProgramShowsTheReminderAtItsJournalsFrame) {
    TempFolder folder;
    const auto journal = folder.file("reminded.journal");
    // The number before each event is its frame: a press at 5, its release at 6 and the reminder
    // at 40.
    std::ofstream(journal) << "seed 3\n5 press 480 468\n6 release\n40 reminder\n";
    // Replays the journal for the given number of frames and looks for the reminder's panel in the
    // dumped state.
    auto shown = [&](const char* frames) {
        const auto run = runKenoWith(folder, {"--headless", "--replay", journal.string(),
                                              "--frames", frames, "--dump-state"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.out.find("FxReminderPanel") != std::string::npos;
    };
    // 39 and 40 are the two sides of the reminder's frame: a reminder one frame early fails the
    // first check, one frame late the second.
    EXPECT_FALSE(shown("39"));
    EXPECT_TRUE(shown("40"));
    EXPECT_TRUE(shown("4000")) << "it stays until the player answers";
}

}  // namespace
