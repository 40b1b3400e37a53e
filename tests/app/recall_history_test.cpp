// The game recall: what is recorded of each game and its free plays, the file it is kept in,
// and what happens to a damaged one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ads/ad_overlay.h"
#include "app/lib/game_app.h"
#include "app/lib/journal.h"
#include "app/lib/state_dump.h"
#include "core/history.h"
#include "core/history_recorder.h"
#include "core/layout.h"
#include "core/number_text.h"
#include "game/paytable.h"
#include "keno_source_dir.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_sound.h"
#include "platform/ini_file_store.h"
#include "tests/support/keno_world.h"

namespace {

namespace fs = std::filesystem;
using core::GameEnd;
using core::numberText;
using core::RecalledGame;
using testing_support::TempFolder;

// Each number brings its own leading space, so the list can follow a label directly: {4, 17} gives
// " 4 17", and an empty list adds nothing.
std::string listText(const std::vector<int>& values) {
    std::string text;
    for (int v : values) text += " " + std::to_string(v);
    return text;
}

}  // namespace

namespace core {
// GoogleTest finds this through argument-dependent lookup, so it has to stand in the namespace of
// RecalledGame and not in the unnamed one. Free plays are printed just as a count, so two games
// that differ only inside a play print alike.
void PrintTo(const RecalledGame& g, std::ostream* out) {
    *out << "game " << g.game << " denom " << g.denom << " bet " << g.bet << " marked"
         << listText(g.marked) << " drawn" << listText(g.drawn) << " hits " << g.hits << " paid "
         << g.paid << " bonus " << g.bonus << " plays " << g.plays.size() << " end "
         << static_cast<int>(g.end);
}
}  // namespace core

namespace {

const fs::path kJournals = fs::path(KENO_SOURCE_DIR) / "tests" / "app" / "journals";

// Binary mode keeps the bytes as they are, which the comparisons of damaged files and their
// set-aside copies rely on.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what the file held. The stream is closed when the statement ends, so a Session started
// next sees the whole text.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Slots count from 1 and a zero slot is empty, so a result shorter than kBalls means that the draw
// is still running or has been cleared. The balls come in slot order, not sorted.
std::vector<int> balls(const core::GameState& s) {
    std::vector<int> drawn;
    for (int i = 1; i <= core::kBalls; ++i)
        if (s.z[i] != 0) drawn.push_back(static_cast<int>(s.z[i]));
    return drawn;
}

// The real game on a folder of its own, fed a journal.
struct Session {
    // The report callback holds `this`, so a Session must stay where it was made. It can be called
    // as early as start(), which is fine because the members, `problems` among them, exist before
    // the constructor's body runs.
    explicit Session(const fs::path& folder, std::uint64_t seed = 1) {
        app::GameAppOptions options;
        options.dataFolder = folder;
        options.seed = seed;
        options.durableSaves = false;
        options.report = [this](const std::string& line) { problems.push_back(line); };
        game = std::make_unique<app::GameApp>(options, sound, device);
        game->start();
    }
    core::World& world() { return game->world(); }
    core::GameState& s() { return game->world().s; }
    // Events keep the absolute frames of the journal, so they are meant for a session that has not
    // yet run past them.
    void feed(const app::Journal& journal) {
        for (const auto& event : journal.events) world().scene.queue(event);
    }
    void frame() { game->runFrame(nullptr); }
    // The condition is tested before each frame, so one that already holds runs nothing and the
    // state is seen at the first frame boundary where it is true. The limit turns a condition that
    // never comes into a failure instead of a hang.
    bool runUntil(const std::function<bool()>& done, int most = 200000) {
        for (int i = 0; i < most; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    // Press and release go to the next two frames, and exactly those two are run, so the press is
    // over when this returns.
    void pressAt(const core::layout::Rect& box) {
        const auto f = world().scene.frame() + 1;
        world().scene.queue({platform::InputEvent::Kind::Press, box.centreX(), box.centreY(), f});
        world().scene.queue({platform::InputEvent::Kind::Release, 0, 0, f + 1});
        frame();
        frame();
    }

    // Sound and device stand before the game that is made with them, so they are destroyed after
    // it.
    platform::RecordingSound sound;
    platform::HeadlessDevice device;
    std::unique_ptr<app::GameApp> game;
    std::vector<std::string> problems;
};

// A function that returns a value cannot use ASSERT, so a failed reading is reported and an empty
// journal is returned.
app::Journal journal(const std::string& name) {
    std::ostringstream errors;
    auto read = app::readJournalFile((kJournals / name).string(), errors);
    EXPECT_TRUE(read) << errors.str();
    return read.value_or(app::Journal{});
}

// What the record showed of each game as it was settled and of each free play as it was
// settled, watched frame by frame from outside.
struct Watched {
    std::vector<RecalledGame> games;  // oldest first
};

// Builds its own account of the games from the state alone, without looking at the recall, so that
// the two can be compared. A change of wins + losses marks a settled game, and a change of spins
// marks a settled free play.
Watched playWatching(Session& session, const app::Journal& j) {
    Watched watched;
    core::GameState& s = session.s();
    session.feed(j);
    // Starts from what the save file already counted, so that only games played here are taken as
    // new.
    double settled = s.wins + s.losses;
    double spins = 0;
    std::vector<int> lastDraw;  // a won game's balls are gone by the end of its settling frame
    // The extra 400 frames give what the last event set going time to settle.
    const std::uint64_t end = j.events.back().frame + 400;
    while (session.world().scene.frame() < end) {
        session.frame();
        // Takes only a full draw, and only while bonusauto is 0, so the balls of a free play do
        // not replace those of the game that won it.
        if (balls(s).size() == core::kBalls && s.bonusauto == 0) lastDraw = balls(s);
        if (s.wins + s.losses != settled) {
            settled = s.wins + s.losses;
            RecalledGame g;
            g.game = settled;
            // The folder starts empty, so the number of the game and the count of games played are
            // the same here.
            g.played = settled;
            g.denom = s.denom;
            g.bet = s.bet;
            // A marked number that was drawn changes from SpotMarked to SpotHit, so both states
            // together make up the ticket, in rising order.
            for (int k = 1; k <= core::kSpots; ++k)
                if (s.spot(k) == core::SpotMarked || s.spot(k) == core::SpotHit)
                    g.marked.push_back(k);
            g.drawn = lastDraw;
            g.hits = static_cast<int>(s.hit);
            g.paid = s.paid;
            watched.games.push_back(g);
        }
        // Comes after the check for a settled game, so that games.back() is the game the free play
        // belongs to. When spins falls back to 0 the new value is taken over but no play is added.
        if (s.spins != spins) {
            spins = s.spins;
            if (spins > 0) {
                watched.games.back().bonus = true;
                watched.games.back().plays.push_back({balls(s), static_cast<int>(s.hit), s.paid});
            }
        }
    }
    return watched;
}

TEST(GameRecall, TwelveGamesWithABonusLeaveTheLastTenAsTheRecordShowedThem) {
    TempFolder folder;
    Watched watched;
    core::GameHistory kept;
    {
        // The block ends this session before another one opens the same folder, so the later
        // reading has to come from the file.
        Session session(folder.path(), 2);
        watched = playWatching(session, journal("twelve-games-one-bonus.txt"));
        ASSERT_EQ(watched.games.size(), 12u);
        const auto& history = session.world().history.games;
        ASSERT_EQ(history.size(), 10u);
        int bonuses = 0;
        for (std::size_t i = 0; i < history.size(); ++i) {
            // The recall is newest first and the watched list oldest first: entry 0 is compared
            // with watched game 11 and entry 9 with watched game 2, while the two oldest have
            // dropped out. The watcher does not fill in `end`, so it is set here.
            RecalledGame expected = watched.games[watched.games.size() - 1 - i];
            expected.end = GameEnd::Finished;
            EXPECT_EQ(history[i], expected) << "recall entry " << i;
            EXPECT_EQ(history[i].drawn.size(), 20u);
            bonuses += history[i].bonus;
        }
        ASSERT_EQ(bonuses, 1);
        // Entry i holds game 12 - i, so game 8, the one with the bonus, is at index 4.
        const RecalledGame& bonus = history[12 - 8];
        EXPECT_EQ(bonus.game, 8);
        EXPECT_EQ(bonus.plays.size(), 12u);
        // The dump carries the same recall.
        const std::string dump = app::dumpState(session.world());
        EXPECT_NE(dump.find("\"history\":[{\"game\":12,\"denom\":25,\"bet\":10,\"marked\":[1,4,"),
                  std::string::npos);
        EXPECT_NE(dump.find("\"bonus\":{\"plays\":[{\"drawn\":["), std::string::npos);
        // The cast makes to_string write a whole number, without the six decimals it gives a
        // double.
        EXPECT_NE(dump.find("\"total\":" + std::to_string(static_cast<int>(bonus.bonusTotal()))),
                  std::string::npos);
        kept = session.world().history;
    }
    // A new start on the same folder reads the same ten back.
    Session restarted(folder.path(), 3);
    // The seed is another one, so an equal recall cannot come from playing the same games again.
    EXPECT_EQ(restarted.world().history, kept);
    EXPECT_TRUE(restarted.problems.empty());
}

TEST(GameRecall, AGameLeftDuringItsFreePlaysIsKeptAsLeftWithThePlaysSettled) {
    TempFolder folder;
    Session session(folder.path(), 2);
    session.feed(journal("twelve-games-one-bonus.txt"));
    core::GameState& s = session.s();
    // Stops at the frame where the third free play has been counted while the bonus is still
    // running, so exactly three plays belong in the record.
    ASSERT_TRUE(session.runUntil([&] { return s.spins == 3 && s.bonusauto == 1; }));
    session.pressAt(core::layout::kHomeButton);
    ASSERT_EQ(session.world().scene.screenName(), "GameStart");
    const RecalledGame& g = session.world().history.games.front();
    EXPECT_EQ(g.end, GameEnd::Left);
    EXPECT_TRUE(g.bonus);
    EXPECT_EQ(g.plays.size(), 3u);
    // The file says so too.
    core::GameHistory read;
    std::string why;
    // parseHistory is given the pay function because it checks the amounts against the paytable as
    // well as the form of the text.
    ASSERT_TRUE(core::parseHistory(readText(folder.file(core::kHistoryFile)), game::pay, read, why))
        << why;
    EXPECT_EQ(read, session.world().history);
}

TEST(GameRecall, AGameLeftDuringTheAdOverlayIsKeptAsLeft) {
    TempFolder folder;
    std::ostringstream errors;
    auto j = app::readJournalFile(
        (fs::path(KENO_SOURCE_DIR) / "tests" / "golden/journals/bonus-and-ad-overlay.txt").string(),
        errors);
    ASSERT_TRUE(j) << errors.str();
    Session session(folder.path(), j->seed.value_or(1));
    session.feed(*j);
    ASSERT_TRUE(session.runUntil([&] { return ads::overlayUp(session.world()); }));
    // The entry exists before the game is over and stands as Playing; it is the Back below that
    // turns it into Left.
    EXPECT_EQ(session.world().history.games.front().end, GameEnd::Playing);
    session.world().scene.queue(
        {platform::InputEvent::Kind::Back, 0, 0, session.world().scene.frame() + 1});
    session.frame();
    ASSERT_EQ(session.world().scene.screenName(), "GameStart");
    const RecalledGame& g = session.world().history.games.front();
    EXPECT_EQ(g.end, GameEnd::Left);
    EXPECT_EQ(g.paid, 0);
    // The game was already counted in the statistics when the overlay came up, so its number is
    // their sum and not one more.
    EXPECT_EQ(g.game, session.s().wins + session.s().losses);
}

// The figures have to agree with one another or parseHistory refuses them. Of the marks 4, 17, 33
// and 80 the draw holds 80 and 4, hence 2 hits. The first free play holds 17, 33 and 4, hence 3
// hits, and the second holds none. Cases that change one figure rely on the rest being right.
RecalledGame sampleGame(double number, bool bonus) {
    RecalledGame g;
    g.game = number;
    g.played = number;
    g.denom = 2500;
    g.bet = 3;
    g.marked = {4, 17, 33, 80};
    g.drawn = {80, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 4};
    g.hits = 2;
    g.paid = 3;
    g.end = GameEnd::Finished;
    if (bonus) {
        g.bonus = true;
        g.plays = {
            {{17, 33, 4, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19}, 3, 30},
            {{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22}, 0, 0}};
        g.end = GameEnd::Left;
    }
    return g;
}

TEST(GameRecallFile, ReadsBackExactlyWhatItWrote) {
    core::GameHistory history;
    // Newest first and without a hole: with N the largest number, the entries are game N, the
    // unrecorded N-4 to N-1, and N-5.
    history.games = {sampleGame(core::kLargestGameNumber, true), RecalledGame{},
                     sampleGame(core::kLargestGameNumber - 5, false)};
    history.games[0].played = 1;                  // numbered on after a save file started afresh
    history.games[1].end = GameEnd::NotRecorded;  // the four games between
    history.games[1].firstGame = core::kLargestGameNumber - 4;
    history.games[1].game = history.games[1].played = core::kLargestGameNumber - 1;
    history.games[2].denom = -7.5;  // an edited save file's denomination, kept as it was
    // The largest a save file holds, and so a game can be played at.
    history.games[0].denom = platform::IniFileStore::kLargestNumber;
    core::GameHistory read;
    std::string why;
    ASSERT_TRUE(core::parseHistory(core::formatHistory(history), game::pay, read, why)) << why;
    EXPECT_EQ(read, history);
    EXPECT_EQ(read.games[0].bonusTotal(), 30);
    // A file of the build before the count of games played was kept reads as numbered by it.
    std::string earlier = core::formatHistory(history);
    // The text is nine characters long, line end included. Only the newest game has a count of 1,
    // so its line is the one removed, and its count must then be read as its own number.
    earlier.erase(earlier.find("played=1\n"), 9);
    ASSERT_TRUE(core::parseHistory(earlier, game::pay, read, why)) << why;
    EXPECT_EQ(read.games[0].played, core::kLargestGameNumber);
    // An empty text is a valid recall without games, not a damaged one, and it has to clear the
    // three games `read` still holds.
    ASSERT_TRUE(core::parseHistory("", game::pay, read, why));
    EXPECT_TRUE(read.games.empty());
}

// `text` with its first `from` replaced by `to`.
std::string replacedIn(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // Without this check a pattern that formatHistory no longer writes would leave the text good,
    // and the case would fail later for a misleading reason.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Each text breaks the form of the file, or its agreement with itself, in one place, so a refusal
// can be traced to that rule.
TEST(GameRecallFile, RefusesWhatItDidNotWrite) {
    core::GameHistory one;
    one.games = {sampleGame(5, true)};
    const std::string good = core::formatHistory(one);
    auto replaced = [&](const std::string& from, const std::string& to) {
        return replacedIn(good, from, to);
    };
    std::string elevenGames;
    // Each history of one game is written as [game1] and renamed to its place. The games run from
    // 11 down to 1, so sections and numbers are in order and only the count, one above the ten
    // kept, is wrong.
    for (int i = 1; i <= 11; ++i) {
        core::GameHistory single;
        single.games = {sampleGame(12 - i, false)};
        std::string section = core::formatHistory(single);
        section.replace(section.find("[game1]"), 7, "[game" + std::to_string(i) + "]");
        elevenGames += section;
    }
    // The literal in the first case is split because a hex escape takes in each hex digit that
    // follows, and the E would become part of it.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not a history",
         "\x7f"
         "ELF binary"},
        {"sections out of order", replaced("[game1]", "[game2]")},
        {"a key twice", replaced("bet=3\n", "bet=3\nbet=4\n")},
        {"a missing key", replaced("bet=3\n", "")},
        {"an unknown key", replaced("bet=3\n", "bet=3\ncolour=red\n")},
        {"hits that do not match", replaced("hits=2", "hits=3")},
        {"a free play's hits that do not match", replaced("play1.hits=3", "play1.hits=2")},
        {"19 balls", replaced("drawn=80 1 2 ", "drawn=80 1 ")},
        {"a ball twice", replaced("drawn=80 1 2 ", "drawn=80 1 1 ")},
        {"a ball of 81", replaced("drawn=80 1 2 ", "drawn=81 1 2 ")},
        {"two marks", replaced("marked=4 17 33 80", "marked=4 17")},
        {"a negative pay", replaced("paid=3", "paid=-3")},
        {"a pay that is not a number", replaced("paid=3", "paid=nan")},
        {"an end that is not one", replaced("end=left", "end=gone")},
        {"more free plays than given", replaced("plays=2", "plays=3")},
        {"eleven games", elevenGames},
    };
    for (const auto& c : cases) {
        // Starts with a game in it, so a parser that cleared or half filled its result before
        // refusing would be noticed.
        core::GameHistory read = one;
        std::string why;
        EXPECT_FALSE(core::parseHistory(c.text, game::pay, read, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        EXPECT_EQ(read, one) << c.what << ": a refused file changes nothing";
    }
}

// These texts are well formed, but their numbers could not come from play: they break the ranges,
// the order of the games or the paytable.
TEST(GameRecallFile, RefusesFiguresNoGameCanHave) {
    core::GameHistory one;
    one.games = {sampleGame(5, true)};
    const std::string good = core::formatHistory(one);
    auto replaced = [&](const std::string& from, const std::string& to) {
        return replacedIn(good, from, to);
    };
    // The newer game is written first, as the recall keeps them. (5, 5) repeats a number, (5, 7)
    // rises where it should fall, and (7, 5) leaves out game 6 without an entry for the gap.
    auto twoGames = [](double newer, double older) {
        core::GameHistory two;
        two.games = {sampleGame(newer, false), sampleGame(older, false)};
        return core::formatHistory(two);
    };
    // In the case of the infinite total each pay of 1.7e308 still fits a double, but their sum
    // does not, so checking the pays one by one for infinity is not enough. The single pay of 15
    // is refused because a free play pays double, 30 for the same hits.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"game 1e300", replaced("game=5\n", "game=1e300\n")},
        {"game 33.5", replaced("game=5\n", "game=33.5\n")},
        {"game 0", replaced("game=5\nplayed=5", "game=0\nplayed=0")},
        {"a game number repeated", twoGames(5, 5)},
        {"game numbers going up", twoGames(5, 7)},
        {"a game missing between two", twoGames(7, 5)},
        {"more games played than the game's number", replaced("played=5", "played=6")},
        {"bet 0", replaced("bet=3\n", "bet=0\n")},
        {"bet 11", replaced("bet=3\n", "bet=11\n")},
        {"bet 1.5", replaced("bet=3\n", "bet=1.5\n")},
        {"a pay the paytable does not give", replaced("paid=3\n", "paid=4\n")},
        {"a huge pay", replaced("paid=3\n", "paid=1e308\n")},
        {"a free play paid at single pay", replaced("play1.paid=30", "play1.paid=15")},
        {"an infinite bonus total",
         replaced("play1.paid=30\nplay2.drawn=1 2 3 5 6 7 8 9 10 11 12 13 14 15 16 18 19 20 21 "
                  "22\nplay2.hits=0\nplay2.paid=0",
                  "play1.paid=1.7e308\nplay2.drawn=1 2 3 5 6 7 8 9 10 11 12 13 14 15 16 18 19 20 "
                  "21 22\nplay2.hits=0\nplay2.paid=1.7e308")},
        {"an infinite denomination", replaced("denom=2500", "denom=inf")},
        {"a denomination no save file holds", replaced("denom=2500", "denom=1e300")},
        {"games not recorded with a ticket", replaced("end=left", "end=notrecorded\nfirst=5")},
        {"games not recorded from after their last",
         "[game1]\ngame=5\nplayed=5\nfirst=6\nend=notrecorded\n"},
    };
    for (const auto& c : cases) {
        core::GameHistory read = one;
        std::string why;
        EXPECT_FALSE(core::parseHistory(c.text, game::pay, read, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        EXPECT_EQ(read, one) << c.what << ": a refused file changes nothing";
    }
    // A file with one is set aside like any damaged file.
    TempFolder folder;
    // Index 9 is the bet of 1.5. A case added above it shifts which text is tried here.
    writeText(folder.file(core::kHistoryFile), cases[9].text);
    Session session(folder.path());
    EXPECT_TRUE(session.world().history.games.empty());
    EXPECT_EQ(readText(folder.file("history.ini.bad")), cases[9].text);
}

// The statistics as a save file holds them: wins + losses games played.
void writeGamesPlayed(const TempFolder& folder, double played) {
    // Only the sum of wins and losses matters to these tests, so the whole count goes into losses.
    writeText(folder.file("savedata.ini"),
              "[prefs]\nfirstlaunch=1\n[fakemoney]\ncredit=500\nwins=0\nlosses=" +
                  numberText(played) + "\n");
}

// A recall whose newest game is `newest`, counted as `played` games, nine more below it
// (those from before a save file started afresh counted by their numbers).
core::GameHistory recallUpTo(double newest, double played) {
    core::GameHistory history;
    for (int i = 0; i < core::kRecalledGames; ++i) {
        history.games.push_back(sampleGame(newest - i, false));
        // With newest 76 and played 1 the first game is counted as 1; for the next, 1 - 1 is no
        // longer above 0, so game 75 is counted as 75, as before the save file was replaced.
        history.games.back().played = played - i > 0 ? played - i : newest - i;
    }
    return history;
}

// The size of a gap is the count in the save file less the count kept with the newest game, and
// its numbers go on from that game's. With 80 against 75, five games are missing, 76 to 80. With 3
// against 1 after newest game 76, two are missing, 77 and 78. A save file that counts fewer games
// than the recall gives no gap.
TEST(GameRecallGaps, GamesCountedButNeverRecordedAreNamedAndTheNumbersStayInOrder) {
    const struct {
        const char* what;
        double statistics;  // wins + losses in the save file
        double newest, newestPlayed;
        double firstGap, lastGap;  // 0: no gap
    } cases[] = {
        {"killed between the two writes", 76, 75, 75, 76, 76},
        {"several games not recorded", 80, 75, 75, 76, 80},
        {"the recall ahead of a save file started afresh", 0, 75, 75, 0, 0},
        {"a game lost after the save file started afresh", 3, 76, 1, 77, 78},
        {"nothing missing", 75, 75, 75, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        writeGamesPlayed(folder, c.statistics);
        const core::GameHistory kept = recallUpTo(c.newest, c.newestPlayed);
        writeText(folder.file(core::kHistoryFile), core::formatHistory(kept));
        Session session(folder.path(), 2);
        ASSERT_EQ(session.s().wins + session.s().losses, c.statistics);
        // A reference to the live list, so after more frames games[0] is the new game and no
        // longer the gap.
        const auto& games = session.world().history.games;
        ASSERT_EQ(games.size(), 10u);
        std::size_t below = 0;  // where the recall as it was kept starts
        if (c.firstGap > 0) {
            EXPECT_EQ(games[0].end, GameEnd::NotRecorded);
            EXPECT_EQ(games[0].firstGame, c.firstGap);
            EXPECT_EQ(games[0].game, c.lastGap);
            EXPECT_EQ(games[0].played, c.statistics);
            below = 1;  // it takes one of the ten places
        }
        // With a gap on top, entries 1 to 9 are compared with the kept 0 to 8, and the oldest kept
        // game has dropped out.
        for (std::size_t i = below; i < games.size(); ++i)
            EXPECT_EQ(games[i], kept.games[i - below]) << i;

        // The next game is numbered on from the recall, and the file keeps the gap.
        session.feed(journal("twelve-games-one-bonus.txt"));
        ASSERT_TRUE(session.runUntil(
            [&] { return session.s().wins + session.s().losses == c.statistics + 1; }));
        // The number and the count go their own ways: after the gap 76 to 80 the next game is 81,
        // while with a save file started afresh it is game 76 with a count of 1.
        EXPECT_EQ(games[0].game, (c.firstGap > 0 ? c.lastGap : c.newest) + 1);
        EXPECT_EQ(games[0].played, c.statistics + 1);
        core::GameHistory read;
        std::string why;
        ASSERT_TRUE(
            core::parseHistory(readText(folder.file(core::kHistoryFile)), game::pay, read, why))
            << why;
        EXPECT_EQ(read, session.world().history);
        Session again(folder.path(), 3);
        // The file was written with this game as Playing, and a new start turns that into Left. It
        // is the one difference expected; the counts agree, so no second gap may appear.
        read.games[0].end = GameEnd::Left;  // stopped while it was under way
        EXPECT_EQ(again.world().history, read);
        EXPECT_TRUE(again.problems.empty());
    }
}

// A gap is written under its last number, with null for each figure so that no reader takes a zero
// for a real one, and its range stands under notRecorded.
TEST(GameRecallGaps, AGapReadsInTheDumpAsGamesWithNothingKnown) {
    TempFolder folder;
    writeGamesPlayed(folder, 80);
    writeText(folder.file(core::kHistoryFile), core::formatHistory(recallUpTo(75, 75)));
    Session session(folder.path());
    const std::string dump = app::dumpState(session.world());
    EXPECT_NE(dump.find("\"history\":[{\"game\":80,\"denom\":null,\"bet\":null,\"marked\":null,"
                        "\"drawn\":null,\"hits\":null,\"paid\":null,\"bonus\":null,"
                        "\"notRecorded\":{\"first\":76,\"last\":80}},{\"game\":75,\"denom\":2500,"),
              std::string::npos)
        << dump.substr(0, 400);
}

TEST(GameRecallFile, AMessageQuotesTheFileOnlyEscapedAndShort) {
    // Terminal control sequences, a bell and a tab: printed raw, they would act on the terminal of
    // whoever reads the message.
    const std::string escapes = "\x1b[2J\x1b]0;owned\x07\t";
    std::string key;
    while (key.size() < 500000) key += escapes;
    core::GameHistory one;
    one.games = {sampleGame(5, false)};
    // Each case brings the long text into another place a message may quote: a key, a section
    // name, a repeated key, a value and a ball.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"an unknown key", core::formatHistory(one) + key.substr(0, 499990) + "=1\n"},
        {"a section name", "[" + key + "]\n"},
        {"a key given twice", core::formatHistory(one) + "bet" + key + "=1\nbet" + key + "=1\n"},
        {"a value", "[game1]\nend=" + key + "\n"},
        {"a ball", "[game1]\nend=left\ngame=5\ndenom=25\nbet=1\nmarked=1 2 " + key + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        writeText(folder.file(core::kHistoryFile), c.text);
        Session session(folder.path());
        ASSERT_EQ(session.problems.size(), 1u);
        const std::string& line = session.problems[0];
        // The file holds about half a million characters, so the message has to cut what it
        // quotes.
        EXPECT_LT(line.size(), 400u);
        EXPECT_EQ(line.find_first_of("\x1b\x07\t\r\n"), std::string::npos) << line;
        // The doubled backslash looks for the escape spelt out as visible characters, which shows
        // that the text is still quoted and not just dropped.
        EXPECT_NE(line.find("\\x1b[2J"), std::string::npos) << line;
        EXPECT_NE(line.find("kept as history.ini.bad"), std::string::npos) << line;
    }
}

TEST(GameRecallFile, ADamagedFileIsSetAsideAndPlayGoesOnWithoutTouchingTheSaveFile) {
    TempFolder folder;
    {
        Session first(folder.path());  // a first launch writes the save file
    }
    // Taken before the damage, so the comparison below shows that a bad recall does not lead to
    // the save file being written again.
    const std::string saved = readText(folder.file("savedata.ini"));
    const std::string damaged = "[game1]\ngame=1\nthis is not ours\n";
    writeText(folder.file(core::kHistoryFile), damaged);

    Session session(folder.path(), 2);
    EXPECT_TRUE(session.world().history.games.empty());
    ASSERT_EQ(session.problems.size(), 1u);
    EXPECT_NE(session.problems[0].find("history.ini.bad"), std::string::npos)
        << session.problems[0];
    EXPECT_EQ(readText(folder.file("history.ini.bad")), damaged);
    // The damaged file is moved and not copied, and no new one appears until there is a game to
    // record.
    EXPECT_FALSE(fs::exists(folder.file(core::kHistoryFile)));
    EXPECT_EQ(readText(folder.file("savedata.ini")), saved);

    // Play goes on, and the next game starts a fresh file beside the one set aside.
    session.feed(journal("twelve-games-one-bonus.txt"));
    // The first session played nothing, so the count starts at 0 and 2 means two games settled
    // since the file was set aside.
    ASSERT_TRUE(session.runUntil([&] { return session.s().wins + session.s().losses == 2; }));
    EXPECT_EQ(session.world().history.games.size(), 2u);
    core::GameHistory read;
    std::string why;
    ASSERT_TRUE(core::parseHistory(readText(folder.file(core::kHistoryFile)), game::pay, read, why))
        << why;
    EXPECT_EQ(read.games.size(), 2u);
    EXPECT_EQ(readText(folder.file("history.ini.bad")), damaged);

    // A second damaged file does not go over the first one set aside.
    writeText(folder.file(core::kHistoryFile), damaged + "again");
    Session again(folder.path());
    EXPECT_EQ(readText(folder.file("history.ini.bad")), damaged);
    // The name already taken gets a number, so both damaged files keep their own contents.
    EXPECT_EQ(readText(folder.file("history.ini.bad2")), damaged + "again");
}

// No program is left to finish such a game, so the state found in the file is changed on loading.
// The folder has no save file, so fewer games are counted than the recall holds and no gap joins
// the one entry.
TEST(GameRecallFile, AGameThatWasPlayingWhenTheProgramStoppedCountsAsLeft) {
    TempFolder folder;
    core::GameHistory history;
    history.games = {sampleGame(9, false)};
    history.games[0].end = GameEnd::Playing;
    writeText(folder.file(core::kHistoryFile), core::formatHistory(history));
    Session session(folder.path());
    ASSERT_EQ(session.world().history.games.size(), 1u);
    EXPECT_EQ(session.world().history.games[0].end, GameEnd::Left);
}

}  // namespace
