/*
 * Tests the input journal, the state dump and the built keno program together. The journal tests
 * parse and write text in memory, and the dump test compares a fixture's world with its printed
 * form. The program tests write a journal to a temporary folder, run keno headless on it through
 * runKeno and read the dump from its standard output. The helpers valueOf, listOf and numberOf
 * pick single values out of a dump for both the fixture and the program.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/lib/journal.h"
#include "app/lib/state_dump.h"
#include "game/paytable.h"
#include "game_fixture.h"

namespace {

using platform::InputEvent;
using testing_support::GameFixture;
using testing_support::TempFolder;
using Kind = InputEvent::Kind;

app::Journal parse(const std::string& text) {
    std::istringstream in(text);
    return app::parseJournal(in);
}

// Comments and blank lines are skipped, a carriage return at the end of a line is tolerated, and
// two events may share a frame. Release and back carry no position, so theirs reads as 0, 0.
TEST(Journal, ReadsTheSeedAndEveryKindOfEvent) {
    const auto j = parse(
        "seed 42\n"
        "# a comment, then a blank line\n"
        "\n"
        "3 press 480 468.5\n"
        "4 move -2.25 700\r\n"
        "4 release\n"
        "9 back\n");
    EXPECT_EQ(j.seed, 42u);
    EXPECT_EQ(j.events, (std::vector<InputEvent>{{Kind::Press, 480, 468.5, 3},
                                                 {Kind::Move, -2.25, 700, 4},
                                                 {Kind::Release, 0, 0, 4},
                                                 {Kind::Back, 0, 0, 9}}));
    // The seed is optional and stays empty when no line gives it.
    EXPECT_FALSE(parse("1 back\n").seed);
}

TEST(Journal, AMalformedLineIsReportedWithItsNumberAndWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"1 press 10 20\n2 jump\n", "line 2: unknown event 'jump'"},
        {"1 press 10\n", "line 1: 'press' takes two coordinates"},
        {"1 move 10 20 30\n", "line 1: 'move' takes two coordinates"},
        {"1 press ten 20\n", "line 1: coordinates must be finite numbers"},
        {"1 press nan 20\n", "line 1: coordinates must be finite numbers"},
        {"1 release 5 5\n", "line 1: 'release' takes nothing after it"},
        {"0 back\n", "line 1: expected a frame number from 1"},
        {"-3 back\n", "line 1: expected a frame number from 1"},
        {"x1 back\n", "line 1: expected a frame number from 1"},
        {"5\n", "line 1: missing the event"},
        {"5 back\n4 back\n", "line 2: frame 4 comes before frame 5"},
        {"seed\n", "line 1: expected 'seed N'"},
        {"seed -1\n", "line 1: expected 'seed N'"},
        {"1 back\nseed 3\n", "line 2: the seed line must come once, before any event"},
    };
    for (const auto& [text, message] : cases) {
        // Reaching ADD_FAILURE means the text was accepted. An exception of another type is not
        // caught here and fails the test as well.
        try {
            parse(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const app::JournalError& e) {
            // rfind from position 0 matches only at the start, so the message must begin with the
            // expected text but may go on after it.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}

TEST(Journal, WhatTheWriterWritesReadsBackExactly) {
    app::Journal j;
    // The largest 64-bit seed would not survive a trip through a signed or floating-point type.
    j.seed = 18446744073709551615u;
    // 0.1 and 1.0 / 3 have no exact binary form, so the equality below holds only if the writer
    // prints enough digits to restore the same double.
    j.events = {{Kind::Press, 0.1, 1.0 / 3, 1},
                {Kind::Move, 959.999, -0.5, 2},
                {Kind::Release, 0, 0, 2},
                {Kind::Back, 0, 0, 70}};
    std::ostringstream out;
    app::writeJournal(out, j);
    const auto back = parse(out.str());
    EXPECT_EQ(back.seed, j.seed);
    EXPECT_EQ(back.events, j.events);
    EXPECT_EQ(app::journalLine(j.events[3]), "70 back");
}

// Reads "key":value of the dump (the first one, so for a field of the record).
std::string valueOf(const std::string& dump, const std::string& key) {
    std::smatch m;
    // Takes either a bracketed list up to its first closing bracket, or the text up to the next
    // comma or closing bracket. A string value therefore keeps its quotes, and lists must not be
    // nested.
    if (!std::regex_search(dump, m, std::regex("\"" + key + "\":(\\[[^\\]]*\\]|[^,\\]}]*)")))
        return "<absent>";
    return m[1];
}
// Cuts off the brackets and splits at the commas, so [1,0,2] gives three numbers. A missing key or
// a value that is not a list gives an empty vector, which the size checks in the tests then catch.
std::vector<double> listOf(const std::string& dump, const std::string& key) {
    std::string list = valueOf(dump, key);
    std::vector<double> out;
    if (list.size() < 2 || list.front() != '[') return out;
    std::istringstream in(list.substr(1, list.size() - 2));
    for (std::string item; std::getline(in, item, ',');) out.push_back(std::stod(item));
    return out;
}
// An absent key makes stod throw, which fails the calling test instead of passing as some number.
double numberOf(const std::string& dump, const std::string& key) {
    return std::stod(valueOf(dump, key));
}

TEST(StateDump, NamesEveryFieldListsArraysFromOneAndDescribesTheObjects) {
    GameFixture g;
    g.enterGameScreen();
    g.placeBet(1);
    g.tapSpot(1);
    g.tapSpot(80);
    const std::string dump = app::dumpState(g.world);

    for (const auto& field : core::scalarFields())
        EXPECT_EQ(numberOf(dump, field.name), g.s().*(field.member)) << field.name;
    const auto n = listOf(dump, "n");
    ASSERT_EQ(n.size(), 80u);
    // The record's arrays count from 1 but the dumped list from 0, so spots 1 and 80 are its first
    // and last entries.
    EXPECT_EQ(n.front(), core::SpotMarked);
    EXPECT_EQ(n.back(), core::SpotMarked);
    EXPECT_EQ(listOf(dump, "z").size(), 20u);
    EXPECT_EQ(listOf(dump, "swipe").size(), 80u);
    EXPECT_EQ(listOf(dump, "b").size(), 80u);
    EXPECT_EQ(valueOf(dump, "screen"), "\"ClassicRoom\"");
    // The comma at the end of the searched text makes the frame number match whole, so that 1 is
    // not found in 10.
    EXPECT_NE(dump.find(R"({"name":"Normal","number":80,"x":869,"y":510,"w":60,"h":46,"frame":1,)"),
              std::string::npos);
    EXPECT_NE(dump.find(R"({"name":"BetOne","x":530,"y":572,"w":96,"h":60,"frame":0,)"),
              std::string::npos);
    // The whole dump stays on one line.
    EXPECT_EQ(dump.find('\n'), std::string::npos);
}

// ---- The keno program itself ----

std::filesystem::path kenoProgram() {
    // The tests are built beside the program: <build>/tests/keno_tests and <build>/keno.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "keno";
}

// An exitCode of -1 means that the program did not end by a normal exit.
struct ProgramRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the program through the shell with both output streams sent to files, waits for it and
// returns what it wrote. The files lie beside the data folder, not in it, so they can still be
// read after that folder is removed. The shell splits the command at spaces, so the paths must
// contain none.
ProgramRun runKeno(const TempFolder& folder, const std::string& arguments) {
    const auto out = folder.file("out.txt");
    const auto err = folder.file("err.txt");
    const std::string command = kenoProgram().string() + " --headless --data-dir " +
                                (folder.path() / "data").string() + " " + arguments + " >" +
                                out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    auto slurp = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::filesystem::remove_all(folder.path() / "data");  // every run starts as a first launch
    // system returns a wait status, not the exit code, so it has to be unpacked first.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
}

// Play, BetMax, one drag across the top row, START; then 5000 frames of waiting.
std::string tenSpotJournal(std::uint64_t seed) {
    std::ostringstream j;
    j << "seed " << seed << "\n2 press 480 468\n3 release\n10 press 679 602\n11 release\n";
    j << "20 press 314 153\n";
    // The press marks the first spot and each of the nine moves reaches the next one, 65 further
    // right: from 314 to 899, one per frame in frames 21 to 29.
    for (int i = 1; i <= 9; ++i) j << 20 + i << " move " << 314 + 65 * i << " 153\n";
    j << "30 release\n40 press 803 602\n41 release\n";
    return j.str();
}

TEST(HeadlessProgram, AReplayedTenSpotGameEndsSettledAndTheSameEveryTime) {
    TempFolder folder;
    for (std::uint64_t seed : {42u, 7u}) {
        // The temporary stream closes at the end of the statement, so the journal is fully on disk
        // before the program opens it.
        std::ofstream(folder.file("game.journal")) << tenSpotJournal(seed);
        const std::string args =
            "--replay " + folder.file("game.journal").string() + " --frames 5041 --dump-state";
        const ProgramRun first = runKeno(folder, args);
        ASSERT_EQ(first.exitCode, 0) << first.err;
        const std::string& d = first.out;

        EXPECT_EQ(valueOf(d, "screen"), "\"ClassicRoom\"");
        EXPECT_EQ(numberOf(d, "framesRun"), 5041);
        EXPECT_EQ(numberOf(d, "ispicking"), 0);
        EXPECT_EQ(numberOf(d, "bet"), 10);
        EXPECT_EQ(numberOf(d, "numberspicked"), 10);
        const auto n = listOf(d, "n");
        ASSERT_EQ(n.size(), 80u);
        int drawn = 0, hits = 0;
        // Each of the 20 balls leaves its number as either a hit or a plain drawn spot, so the two
        // states together must count 20. The first ten entries are the dragged row, which must
        // still show a mark or a hit.
        for (int k = 0; k < 80; ++k) {
            const int state = static_cast<int>(n[k]);
            drawn += state == core::SpotHit || state == core::SpotDrawn;
            hits += state == core::SpotHit;
            if (k < 10) {
                EXPECT_TRUE(state == core::SpotMarked || state == core::SpotHit) << k;
            }
        }
        EXPECT_EQ(drawn, 20);
        EXPECT_EQ(numberOf(d, "hit"), hits);

        // One 10-spot game at 25 cents, counted once, paid by the paytable.
        const double pay = 10 * game::multiplier(10, hits);
        // bonuscredits is kept in dollars and paid in credits, so the dollars are divided by the
        // 25 cent denomination.
        const double bonusTotal = numberOf(d, "bonuscredits") / 0.25;
        EXPECT_EQ(numberOf(d, "paid"), pay + bonusTotal);
        EXPECT_EQ(numberOf(d, "wins") + numberOf(d, "losses"), 1);
        EXPECT_EQ(numberOf(d, "wins"), pay > 0 ? 1 : 0);
        EXPECT_EQ(numberOf(d, "ball10games"), 1);
        // The bet of 10 costs 2.5. Five hits, for example, pay 10 * 3 = 30 credits or 7.5, which
        // without a bonus leaves 5005.
        EXPECT_EQ(numberOf(d, "credit"), 5000 - 2.5 + (pay + bonusTotal) * 0.25);
        EXPECT_EQ(numberOf(d, "overall"), (pay + bonusTotal) * 0.25 - 2.5);
        EXPECT_EQ(numberOf(d, "zerohits"), hits == 0 ? 1 : 0);

        const ProgramRun second = runKeno(folder, args);
        // Comparing the whole output also covers the fields not checked one by one above.
        EXPECT_EQ(second.out, first.out) << "seed " << seed;
    }
}

TEST(HeadlessProgram, RunsOneFrameAfterTheLastEventAndTheSeedOptionWinsOverTheJournal) {
    TempFolder folder;
    std::ofstream(folder.file("game.journal")) << tenSpotJournal(42);
    const std::string replay = "--replay " + folder.file("game.journal").string() + " --dump-state";
    const ProgramRun byDefault = runKeno(folder, replay);
    ASSERT_EQ(byDefault.exitCode, 0) << byDefault.err;
    // The last event is at frame 41, so the run ends after 42 frames, with the draw begun at frame
    // 40 still going on.
    EXPECT_EQ(numberOf(byDefault.out, "framesRun"), 42);
    EXPECT_EQ(numberOf(byDefault.out, "ispicking"), 1);
    // With no journal and no frame count the program runs a single frame.
    EXPECT_EQ(numberOf(runKeno(folder, "--dump-state").out, "framesRun"), 1);

    // The short run would end before much of the draw, so more frames are run to let the seeds
    // show in the dump. Seed 42 repeats the journal's own and must change nothing, while 43 must.
    const std::string longer = replay + " --frames 1500";
    const ProgramRun journalSeed = runKeno(folder, longer);
    const ProgramRun sameSeed = runKeno(folder, longer + " --seed 42");
    const ProgramRun otherSeed = runKeno(folder, longer + " --seed 43");
    EXPECT_EQ(sameSeed.out, journalSeed.out);
    EXPECT_NE(otherSeed.out, journalSeed.out);
}

TEST(HeadlessProgram, AMalformedJournalLineStopsTheRunWithItsLineNumber) {
    TempFolder folder;
    // The misspelt event on the third line is deliberate, and the error must quote it after the
    // file name and line number.
    std::ofstream(folder.file("bad.journal")) << "seed 1\n2 press 480 468\n3 relase\n";
    const ProgramRun run = runKeno(folder, "--replay " + folder.file("bad.journal").string());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("bad.journal: line 3: unknown event 'relase'"), std::string::npos)
        << run.err;
    EXPECT_TRUE(run.out.empty());
}

}  // namespace
