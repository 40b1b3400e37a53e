// The hot and cold numbers: every game's and every free play's draw counted, the last 100 and
// the whole life; their file of fixed size, read at start and set aside when damaged; the
// HOT / COLD card's words; and the key and the statistics' button that open it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "app/lib/game_app.h"
#include "extras/additions.h"
#include "extras/hot_cold_file.h"
#include "extras/hot_cold_keeper.h"
#include "extras/hot_cold_panel.h"
#include "extras/hot_cold_sheet.h"
#include "extras/hot_cold_view.h"
#include "extras/install.h"
#include "platform/folder_text_files.h"
#include "platform/headless/recording_canvas.h"
#include "screens/panels.h"
#include "screens/stats_panel.h"
#include "screens/stats_view.h"
#include "tests/support/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using extras::Draw;
using extras::HotColdCounts;
using testing_support::GameFixture;

// Twenty numbers from `first` on, wrapping past 80.
Draw drawFrom(int first) {
    // The value depends only on `first` and the position: drawFrom(75) is 75 to 80 and then 1 to
    // 14. The balls keep this order and are not sorted, and since twenty steps cannot go once
    // round 80, no number comes twice, which parseHotCold demands of a draw.
    Draw d{};
    for (int i = 0; i < core::kBalls; ++i)
        d[static_cast<std::size_t>(i)] = (first - 1 + i) % 80 + 1;
    return d;
}

// Each draw starts 7 further on, wrapped into 1 to 80: the starts run 1, 8, 15 and so on, and the
// thirteenth (i = 12) is 84 % 80 + 1 = 5. As 7 and 80 share no factor, a start comes back only
// after 80 draws, so neighbouring draws differ and a round trip that mixed up their order would
// show.
HotColdCounts countsAfter(int draws) {
    HotColdCounts c;
    for (int i = 0; i < draws; ++i) extras::addDraw(c, drawFrom(i * 7 % 80 + 1));
    return c;
}

// Opened as binary so that line ends arrive as they stand in the file. A path that cannot be
// opened gives an empty string, which parseHotCold refuses, so a test that expected a file fails
// there.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game with the additions installed, on the fixture's save folder.
struct HotColdGame : GameFixture {
    // Installing does not read the counts' file; that waits for start(), so a test can first put a
    // file in the folder or change the game's state.
    HotColdGame() {
        extras::install(world, additions);
        files.emplace(folder.path());
    }
    // Panels are registered without naming a world, so the registrations would outlive this game
    // and its additions. Clearing both makers keeps a later test in the same process from opening
    // a panel that was installed for a world already gone.
    ~HotColdGame() {
        screens::registerPanel(screens::PanelKind::HotCold, nullptr, core::Picture::PanelOpenStats);
        screens::registerPanel(screens::PanelKind::Settings, nullptr,
                               core::Picture::PanelOpenSettings);
    }
    // The application start as the program runs it: the record, then the counts' file.
    std::string start(bool progressSaved = true) {
        // The lobby is opened before the file is read, since loadHotCold weighs the file against
        // the record of games. The text returned is the problem to report, empty when there is
        // none.
        openLobby();
        return extras::loadHotCold(world, &*files, progressSaved);
    }
    const HotColdCounts& counts() const { return additions.hotCold.counts; }
    fs::path file() const { return folder.file(extras::kHotColdFile); }
    // The event is stamped for the next frame, and two frames are run so that the key has been
    // handled before the caller looks at the open panel.
    void pressKey(platform::Key key) {
        world.scene.queue({platform::InputEvent::Kind::Key, 0, 0, harness.frame() + 1, key});
        harness.runFrames(2);
    }
    screens::Panel* open() const { return screens::openPanel(world); }

    // loadHotCold is handed a pointer to `files`, and writes follow after later games, so both
    // members have to live as long as the fixture.
    core::Additions additions;
    std::optional<platform::FolderTextFiles> files;
};

// Fills the recent list exactly and then adds one draw with other numbers, so that what falls out
// of the recent counts can be told from what stays in the life's.
TEST(HotColdCounts, TheRecentDrawsKeepTheLastHundredAndTheLifeKeepsAll) {
    HotColdCounts c;
    for (int i = 0; i < extras::kRecentDraws; ++i) extras::addDraw(c, drawFrom(41));  // 41 to 60
    extras::addDraw(c, drawFrom(1));  // the 101st: 1 to 20 pushes out one draw of 41 to 60
    EXPECT_EQ(c.draws, 101U);
    ASSERT_EQ(c.recent.size(), 100U);
    EXPECT_EQ(c.recent.back(), drawFrom(1));
    // The recent counts are worked out from the kept draws: 41 was in 100 of them and one has
    // gone, leaving 99, while the life's count stays at 100. The index is the number itself, so
    // 21, in neither kind of draw, has 0.
    const extras::NumberCounts recent = extras::recentCounts(c);
    EXPECT_EQ(recent[41], 99U);
    EXPECT_EQ(recent[1], 1U);
    EXPECT_EQ(recent[21], 0U);
    EXPECT_EQ(c.life[41], 100U);
    EXPECT_EQ(c.life[1], 1U);
    // Each draw adds twenty to the life's counts whatever its numbers, so 101 draws make 2020. The
    // file's reader refuses counts that break this sum.
    EXPECT_EQ(std::accumulate(c.life.begin(), c.life.end(), std::uint64_t{0}), 101U * 20);
}

// Plays three kinds of game through the real rules, then compares the counts in memory with the
// file written along the way.
TEST(HotColdCounts, EveryGameAndEveryFreePlayCountsItsDraw) {
    struct Case {
        const char* name;
        std::vector<int> hits;  // the first game's: the marked numbers drawn, and its last ball
        int last;
        // The draws expected in all: one for the game, and twelve more where the free plays
        // follow, 1 + 12 = 13. This stays below 100, so the recent list must have the same length.
        std::uint64_t draws;
    };
    const Case cases[] = {
        {"a lost game", {}, 80, 1},
        {"a won game", {1, 2, 3, 4, 5}, 42, 1},
        {"a game and its twelve free plays", {1, 2, 3, 4, 5}, 6, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HotColdGame g;
        g.start();
        g.readyATenSpotGame();
        const std::vector<int> firstBalls = g.balls(c.hits, c.last);
        if (c.draws == 1) {
            g.playGame(firstBalls);
        } else {
            // This path does not pass firstBalls on, yet the first draw is compared with them
            // below, so playIntoAPayingBonus has to play the same balls: hits on 1 to 5 and then 6
            // as the last.
            ASSERT_TRUE(g.playIntoAPayingBonus());
            for (int i = 0; i < 11; ++i) g.script(g.balls({}, 79));
            // The wait ends when the twelfth free play has been counted in `spins`; the limit of
            // 60000 frames turns a bonus that stalls into a failed test instead of an endless one.
            ASSERT_TRUE(g.harness.runUntil([&] { return g.s().spins >= 12; }, 60000));
        }
        EXPECT_EQ(g.counts().draws, c.draws);
        EXPECT_EQ(g.counts().recent.size(), c.draws);
        // The first draw is the game's own, ball by ball.
        ASSERT_FALSE(g.counts().recent.empty());
        const Draw& first = g.counts().recent.front();
        EXPECT_EQ(std::vector<int>(first.begin(), first.end()), firstBalls);
        // Written as it was counted.
        HotColdCounts read;
        std::string problem;
        // The file is read while the game still runs, with no closing or saving step before it, so
        // a write put off until the end would fail here.
        ASSERT_TRUE(extras::parseHotCold(readAll(g.file()), read, problem)) << problem;
        EXPECT_EQ(read, g.counts());
    }
}

// The loss shows that the game did run to its end, so the empty hook means that nothing was
// installed, not that nothing happened.
TEST(HotColdCounts, AWorldWithoutTheAdditionsCountsNothing) {
    GameFixture g;
    g.readyATenSpotGame();
    g.playGame(g.balls({}, 80));
    EXPECT_EQ(g.s().losses, 1);
    EXPECT_FALSE(g.world.ballsSettled);
}

// The sizes lie on both sides of the recent list's limit: at 99 one place is unused, at 100 it is
// full, at 101 the oldest draw has fallen out. The text must be as long as that of empty counts
// each time, which needs numbers of fixed width and unused places written out.
TEST(HotColdFile, ReadsBackWhatItWroteAndKeepsOneSize) {
    const std::size_t empty = extras::formatHotCold({}).size();
    for (int draws : {1, 99, 100, 101, 500}) {
        HotColdCounts c = countsAfter(draws);
        // Set by hand and different from the number of draws, so a reader that dropped the field
        // or mixed the two up would fail the comparison: 500 draws go with 250 played.
        c.played = static_cast<std::uint64_t>(draws) / 2;
        const std::string text = extras::formatHotCold(c);
        EXPECT_EQ(text.size(), empty) << draws;
        HotColdCounts read;
        std::string problem;
        ASSERT_TRUE(extras::parseHotCold(text, read, problem)) << draws << ": " << problem;
        EXPECT_EQ(read, c) << draws;
    }
}

// Each case changes one well-formed file of three draws, starting at 1, 8 and 15. Three draws mean
// 3 × 20 = 60 counted numbers, so claiming four, which needs 80, is refused though every line is
// well formed.
TEST(HotColdFile, RefusesWhatThisGameDoesNotWrite) {
    const std::string good = extras::formatHotCold(countsAfter(3));
    // Changes the first match only. The check that `from` is there at all matters when the format
    // changes: a case must really alter the text, or it would be testing the good file.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const std::size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return t.replace(at, from.size(), to);
    };
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"a line more", good + "x=1\n"},
        {"line ends of another system", replaced("draws=", "\r\ndraws=").substr(0)},
        {"a count of another width", replaced("draws=000000000003", "draws=3")},
        {"a count that is no number", replaced("count01=", "count01=-")},
        {"counts that do not add up", replaced("draws=000000000003", "draws=000000000004")},
        {"a ball drawn twice", replaced("recent00=01 02", "recent00=01 01")},
        {"a ball beyond 80", replaced("recent00=01", "recent00=81")},
        {"a draw half empty", replaced("recent00=01", "recent00=00")},
        {"fewer recent draws than draws", replaced("recent02=",
                                                   "recent02=00 00 00 00 00 00 00 "
                                                   "00 00 00 00 00 00 00 00 00 00 "
                                                   "00 00 00\nrecentXX=")},
        {"a key out of place", replaced("count02=", "count03=")},
    };
    for (const auto& [name, text] : cases) {
        HotColdCounts read;
        std::string problem;
        EXPECT_FALSE(extras::parseHotCold(text, read, problem)) << name;
        EXPECT_FALSE(problem.empty()) << name;
        // A refusal must also leave the caller's counts untouched, so a file that is good up to
        // its middle never hands over half its numbers.
        EXPECT_EQ(read, HotColdCounts{}) << name;
    }
}

// The file remembers how many games had been played when it was written, and the record may only
// have grown since. With 3 stored, a record of 3 or 10 games keeps the 30 draws; a record of 2
// belongs to a newer save, and the counts begin at 0 without being reported as a problem.
TEST(HotColdFile, IsReadAtStartAndASaveStartedAfreshStartsItAfresh) {
    HotColdCounts stored = countsAfter(30);
    stored.played = 3;
    for (const auto& [games, kept] : {std::pair{3.0, true}, {10.0, true}, {2.0, false}}) {
        HotColdGame g;
        // The unnamed stream is closed at the end of this statement, so the whole text is on disk
        // before start() reads it.
        std::ofstream(g.file()) << extras::formatHotCold(stored);
        g.s().wins = games;  // as the save file holds
        g.world.applicationStarted = true;
        EXPECT_EQ(g.start(), "");
        EXPECT_EQ(g.counts().draws, kept ? 30U : 0U) << games;
    }
}

// Follows a damaged file through its whole course: reported in one line that names both files,
// moved aside with its bytes unchanged, and replaced by a fresh, readable file at the next game.
TEST(HotColdFile, ADamagedFileIsSetAsideAndTheCountsStartAfresh) {
    HotColdGame g;
    std::ofstream(g.file()) << "[hotcold]\ndraws=oops\n";
    const std::string problem = g.start();
    EXPECT_NE(problem.find("hotcold.ini"), std::string::npos) << problem;
    EXPECT_NE(problem.find("kept as hotcold.ini.bad"), std::string::npos) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos);
    EXPECT_EQ(readAll(g.folder.file("hotcold.ini.bad")), "[hotcold]\ndraws=oops\n");
    EXPECT_EQ(g.counts(), HotColdCounts{});
    // Loading writes no new file in its place; the next counted draw does.
    EXPECT_FALSE(fs::exists(g.file()));

    g.readyATenSpotGame();
    g.playGame(g.balls({}, 80));
    HotColdCounts read;
    std::string why;
    ASSERT_TRUE(extras::parseHotCold(readAll(g.file()), read, why)) << why;
    EXPECT_EQ(read.draws, 1U);
}

// A file that cannot be written: the game plays on and the counts go on in memory.
TEST(HotColdFile, AWriteThatFailsLeavesTheGamePlaying) {
    struct Failing final : platform::TextFiles {
        // No text and no error message stand for a file that is not there yet, which is why
        // loading reports nothing.
        std::optional<std::string> read(const std::string&, std::string&) override { return {}; }
        bool replace(const std::string&, const std::string&) override {
            ++tries;
            return false;
        }
        std::string setAside(const std::string&) override { return {}; }
        int tries = 0;
    } failing;
    HotColdGame g;
    g.openLobby();
    EXPECT_EQ(extras::loadHotCold(g.world, &failing, true), "");
    g.readyATenSpotGame();
    g.playGame(g.balls({}, 80));
    g.playGame(g.balls({1, 2, 3, 4}, 80));
    EXPECT_EQ(g.s().wins + g.s().losses, 2);
    // One try for each game: the first failure neither stops later tries nor is tried again within
    // the same game.
    EXPECT_EQ(failing.tries, 2);
    EXPECT_EQ(g.counts().draws, 2U);
}

// A damaged file that cannot be moved aside is the player's still: never written over.
TEST(HotColdFile, ADamagedFileThatStaysIsNeverWrittenOver) {
    struct Stuck final : platform::TextFiles {
        std::optional<std::string> read(const std::string&, std::string&) override {
            // A header with no counts under it, so parsing fails and the file has to be set aside.
            return "[hotcold]\n";
        }
        bool replace(const std::string&, const std::string&) override {
            ++writes;
            return true;
        }
        // An empty name means that the file could not be moved, and loadHotCold must then give up
        // writing for the rest of the run.
        std::string setAside(const std::string&) override { return {}; }
        int writes = 0;
    } stuck;
    HotColdGame g;
    g.openLobby();
    const std::string problem = extras::loadHotCold(g.world, &stuck, true);
    EXPECT_NE(problem.find("could not be set aside"), std::string::npos) << problem;
    g.readyATenSpotGame();
    g.playGame(g.balls({}, 80));
    // replace() would succeed here, so 0 shows that it was not even called, while the draw is
    // still counted in memory.
    EXPECT_EQ(stuck.writes, 0);
    EXPECT_EQ(g.counts().draws, 1U);
}

// A run whose progress is not kept must not leave counts behind either, or the file would tell of
// games the record lacks.
TEST(HotColdFile, NothingIsWrittenWhileProgressIsNotSaved) {
    HotColdGame g;
    g.start(false);
    g.readyATenSpotGame();
    g.playGame(g.balls({}, 80));
    EXPECT_EQ(g.counts().draws, 1U);
    EXPECT_FALSE(fs::exists(g.file()));
}

// Equal counts go by the lower number first in both lists: 3 stands before 7 among the hot, and
// the cold list begins at 1 rather than 80. Each list ends at ten.
TEST(HotColdSheet, RanksByCountWithEqualCountsByNumber) {
    extras::NumberCounts counts{};
    counts[50] = 9;
    counts[7] = 5;
    counts[3] = 5;
    counts[80] = 1;  // every other number 0
    const auto hot = extras::ranked(counts, true);
    ASSERT_EQ(hot.size(), 10U);
    EXPECT_EQ((std::vector<int>{hot[0].number, hot[1].number, hot[2].number, hot[3].number,
                                hot[4].number}),
              (std::vector<int>{50, 3, 7, 80, 1}));
    const auto cold = extras::ranked(counts, false);
    EXPECT_EQ(cold[0].number, 1);
    EXPECT_EQ(cold[9].number, 12);  // 1, 2, 4, 5, 6, 8 ... 12: 3 and 7 were drawn
    EXPECT_EQ(cold[2].number, 4);
}

// Twenty of eighty numbers are drawn, so each is expected in a quarter of the draws: 4003 / 4 =
// 1000.75. Trailing zeros are dropped and thousands get a comma.
TEST(HotColdSheet, ExpectsAQuarterOfTheDrawsOfEachNumber) {
    for (const auto& [draws, text] :
         {std::pair{1, "0.25"}, {2, "0.5"}, {3, "0.75"}, {100, "25"}, {4003, "1,000.75"}}) {
        const extras::HotColdSheet sheet = extras::hotColdSheet(countsAfter(draws));
        EXPECT_EQ(sheet.life.expectedText, text) << draws;
        EXPECT_NE(sheet.life.drawsText.find(std::string("expected ") + text + " times"),
                  std::string::npos)
            << sheet.life.drawsText;
    }
    // With no draws there is nothing to rank, so the hot list is empty instead of naming ten
    // numbers that all have 0.
    const extras::HotColdSheet fresh = extras::hotColdSheet({});
    EXPECT_EQ(fresh.recent.drawsText, "no draws yet");
    EXPECT_TRUE(fresh.life.hot.empty());
}

// Everything the card draws, with draws and without: the sentence whole, and no word that
// says a number is owed.
TEST(HotColdView, SaysEveryDrawIsIndependentAndNeverThatANumberIsDue) {
    const core::layout::Rect card = core::layout::panelCard(false);
    for (int draws : {0, 250}) {
        platform::RecordingCanvas canvas;
        extras::drawHotCold(canvas, card, extras::hotColdSheet(countsAfter(draws)));
        std::string said;
        for (const auto& call : canvas.texts()) {
            std::string line = call.text;
            // A text may be broken over several lines on the card; joining them lets the search
            // find the sentence wherever it wraps.
            std::replace(line.begin(), line.end(), '\n', ' ');
            said += line + "\n";
            std::string lower = line;
            for (char& ch : lower) ch = static_cast<char>(std::tolower(ch));
            // The words are looked for inside other words too, in lower case, so new wording on
            // the card must avoid them even as part of a longer word.
            for (const char* word : {"due", "overdue", "owed", "luck"})
                EXPECT_EQ(lower.find(word), std::string::npos) << word << " in " << line;
            EXPECT_GE(call.x, card.x) << line;
            EXPECT_LE(call.y + 22, card.y + card.h) << line;
        }
        // The line end after the sentence makes it close its text call, so a sentence with
        // something added behind it fails.
        EXPECT_NE(said.find(std::string(extras::kIndependence) + "\n"), std::string::npos) << said;
    }
}

// The same key opens and closes the card, first in the lobby and then on the game screen, where
// going back closes it as well.
TEST(HotColdPanel, KeyOOpensAndClosesItWhereAPanelMayOpen) {
    HotColdGame g;
    g.start();
    g.pressKey(platform::Key::O);
    ASSERT_NE(g.open(), nullptr);
    EXPECT_EQ(g.open()->kind(), screens::PanelKind::HotCold);
    g.pressKey(platform::Key::O);
    EXPECT_EQ(g.open(), nullptr);

    // On the game screen between games, and not while a game is drawn.
    g.readyATenSpotGame();
    g.pressKey(platform::Key::O);
    ASSERT_NE(g.open(), nullptr);
    g.harness.back();
    EXPECT_EQ(g.open(), nullptr);
    g.script(g.balls({}, 80));
    g.pressStart();
    // Makes sure that the key falls within the draw; otherwise the missing panel below would prove
    // nothing.
    ASSERT_EQ(g.s().ispicking, 1);
    g.pressKey(platform::Key::O);
    EXPECT_EQ(g.open(), nullptr);
    // The refused key must not hold up the draw, which still runs to its end.
    EXPECT_TRUE(g.runUntilFinished());
}

TEST(HotColdPanel, TheStatisticsCardsButtonOpensIt) {
    HotColdGame g;
    g.start();
    g.tap(screens::panelOpenButtonBox(true, screens::PanelKind::Stats));
    ASSERT_NE(g.open(), nullptr);
    ASSERT_EQ(g.open()->kind(), screens::PanelKind::Stats);
    // The place is worked out from the open card and copied before the tap, since the statistics'
    // panel is gone afterwards.
    const core::layout::Rect button = screens::statsHotColdBox(g.open()->card());
    g.tap(button);
    ASSERT_NE(g.open(), nullptr);
    EXPECT_EQ(g.open()->kind(), screens::PanelKind::HotCold);
    EXPECT_TRUE(g.world.scene.exists<extras::HotColdPanel>());
    // The new card takes the place of the old one and does not lie on top of it, so closing it
    // does not lead back to the statistics.
    EXPECT_FALSE(g.world.scene.exists<screens::StatsPanel>());
}

// The program reads the file at its start, beside the save file.
TEST(HotColdFile, TheProgramReadsItAtStart) {
    // Declared before the game so that the folder is still there while the game exists.
    testing_support::TempFolder folder;
    std::ofstream(folder.file(extras::kHotColdFile)) << extras::formatHotCold(countsAfter(7));
    platform::RecordingSound sound;
    platform::HeadlessDevice device;
    app::GameAppOptions o;
    o.dataFolder = folder.path();
    o.seed = 3;
    o.durableSaves = false;
    app::GameApp game(o, sound, device);
    game.start();
    ASSERT_NE(game.world().additions, nullptr);
    EXPECT_EQ(game.world().additions->hotCold.counts.draws, 7U);
}

}  // namespace
