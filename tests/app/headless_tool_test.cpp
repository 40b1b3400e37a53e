/*
 * Checks the journal format, the state dump and the headless program that joins the two. The first
 * tests work in memory: text is parsed into events, events are written out and parsed again, and a
 * fixture's world is dumped. The program tests write a journal into a temporary folder, run keno
 * on it, and judge the exit code, the error text and the dump, from which small regex helpers pick
 * single values. Runs made through runKeno leave no data folder behind, so two dumps of one
 * journal can be compared as whole texts.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "app/lib/journal.h"
#include "app/lib/seed_number.h"
#include "app/lib/state_dump.h"
#include "game/paytable.h"
#include "tests/support/game_fixture.h"
#include "tests/support/keno_program.h"

namespace {

using platform::InputEvent;
using testing_support::GameFixture;
using testing_support::kenoProgram;
using testing_support::ProgramRun;
using testing_support::runKenoWith;
using testing_support::TempFolder;
using Kind = InputEvent::Kind;

// A JournalError passes straight through to the caller, which is how the tests of malformed text
// get at its message.
app::Journal parse(const std::string& text) {
    std::istringstream in(text);
    return app::parseJournal(in);
}

// One reading of a seed for --seed, a journal's seed line and the page's ?seed=: every
// 64-bit number, and nothing clamped or wrapped into one.
TEST(SeedNumber, TakesEvery64BitNumberAndRefusesAnythingElse) {
    // 18446744073709551615 is 2^64 - 1, the largest seed; the list below starts its overflow cases
    // one above it. Leading zeros do not change the base: 007 is 7. A sign is refused even where
    // the value would fit, as in -0 and +5.
    EXPECT_EQ(app::seedNumber("0"), 0u);
    EXPECT_EQ(app::seedNumber("007"), 7u);
    EXPECT_EQ(app::seedNumber("18446744073709551615"), 18446744073709551615u);
    for (const char* bad : {"", "-5", "-0", "+5", " 5", "5 ", "18446744073709551616",
                            "99999999999999999999999", "1e3", "0x10", "5\x1b[31m"})
        EXPECT_FALSE(app::seedNumber(bad)) << bad;
}

TEST(Journal, ReadsTheSeedAndEveryKindOfEvent) {
    // Besides one event of each kind, the text holds a comment, a blank line, a line ending in CR
    // LF, and frames shared by two events (4, 9 and 12), whose order must be kept. Coordinates may
    // be negative or have a fraction.
    const auto j = parse(
        "seed 42\n"
        "# a comment, then a blank line\n"
        "\n"
        "3 press 480 468.5\n"
        "4 move -2.25 700\r\n"
        "4 release\n"
        "9 back\n"
        "9 key space\n"
        "12 key left\n"
        "12 reminder\n");
    EXPECT_EQ(j.seed, 42u);
    EXPECT_EQ(j.events, (std::vector<InputEvent>{{Kind::Press, 480, 468.5, 3},
                                                 {Kind::Move, -2.25, 700, 4},
                                                 {Kind::Release, 0, 0, 4},
                                                 {Kind::Back, 0, 0, 9},
                                                 {Kind::Key, 0, 0, 9, platform::Key::Space},
                                                 {Kind::Key, 0, 0, 12, platform::Key::Left},
                                                 {Kind::Reminder, 0, 0, 12}}));
    // The seed line may be left out; the seed then tests false.
    EXPECT_FALSE(parse("1 back\n").seed);
}

TEST(Journal, AMalformedLineIsReportedWithItsNumberAndWhy) {
    // Each text has one fault. The frame numbers probe both ends of the range: 0 is too low, and
    // 9223372036854775808, which is 2^63, is one too high, as are values near and past 2^64.
    // Frames may repeat but never go back, so 4 after 5 is refused.
    const std::pair<std::string, std::string> cases[] = {
        {"1 press 10 20\n2 jump\n", "line 2: unknown event 'jump'"},
        {"1 press 10\n", "line 1: 'press' takes two coordinates"},
        {"1 move 10 20 30\n", "line 1: 'move' takes two coordinates"},
        {"1 press ten 20\n", "line 1: coordinates must be finite numbers"},
        {"1 press nan 20\n", "line 1: coordinates must be finite numbers"},
        {"1 release 5 5\n", "line 1: 'release' takes nothing after it"},
        {"1 reminder 15\n", "line 1: 'reminder' takes nothing after it"},
        {"1 key\n", "line 1: 'key' takes one key"},
        {"1 key x\n", "line 1: 'key' takes one key"},
        {"1 key SPACE\n", "line 1: 'key' takes one key"},
        {"1 key b m\n", "line 1: 'key' takes one key"},
        {"0 back\n", "line 1: expected a frame number from 1"},
        {"9223372036854775808 back\n", "line 1: expected a frame number from 1"},
        {"18446744073709551615 back\n", "line 1: expected a frame number from 1"},
        {"18446744073709551616 back\n", "line 1: expected a frame number from 1"},
        {"-3 back\n", "line 1: expected a frame number from 1"},
        {"x1 back\n", "line 1: expected a frame number from 1"},
        {"5\n", "line 1: missing the event"},
        {"5 back\n4 back\n", "line 2: frame 4 comes before frame 5"},
        {"seed\n", "line 1: expected 'seed N'"},
        {"seed -1\n", "line 1: expected 'seed N'"},
        {"seed 18446744073709551616\n", "line 1: expected 'seed N' with N a whole number from 0"},
        {"1 back\nseed 3\n", "line 2: the seed line must come once, before any event"},
    };
    for (const auto& [text, message] : cases) {
        try {
            parse(text);
            // Reached only when parse returns normally; without it a wrongly accepted line would
            // pass unnoticed.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const app::JournalError& e) {
            // rfind with position 0 asks whether the text starts with the message, so the error
            // may go on after it, for instance with the word that was found.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}

TEST(Journal, AByteOrderMarkBeforeTheFirstLineIsSkippedAndTheLastFrameIsTwoToThe63Minus1) {
    const auto j = parse("\xEF\xBB\xBFseed 5\r\n9223372036854775807 back\n");
    EXPECT_EQ(j.seed, 5u);
    // 9223372036854775807 is 2^63 - 1, the last frame number accepted.
    EXPECT_EQ(j.events, (std::vector<InputEvent>{{Kind::Back, 0, 0, 9223372036854775807u}}));
    // The literal is split because a hex escape takes in every hex digit that follows it: joined
    // up, the 3 would become part of the last escape instead of the frame number.
    EXPECT_EQ(parse("\xEF\xBB\xBF"
                    "3 back\n")
                  .events.size(),
              1u);
    // Only before the first line: elsewhere it is a word like any other.
    EXPECT_THROW(parse("1 back\n\xEF\xBB\xBF"
                       "2 back\n"),
                 app::JournalError);
}

// A word that is wrong is shown cut short and with its control characters escaped: a word
// as long as a line may be gives a short line, and an escape sequence never reaches the
// terminal.
TEST(Journal, AWrongWordIsShownShortAndEscaped) {
    // Eight bytes under the limit leave room for the rest of the line. The first case adds "x
    // back", six bytes, and so has 65534 of the 65536 allowed: the line is refused for its word
    // and not for its length.
    const std::string huge(app::kMostLineBytes - 8, '7');
    const std::pair<std::string, std::string> cases[] = {
        {huge + "x back\n", "found '7777777"},
        {"1 " + huge + "\n", "unknown event '7777777"},
        {"1 \x1b[2J\x1b]0;pwned\x07\n", "unknown event '\\x1b[2J\\x1b]0;pwned\\x07'"},
        {"\x9b"
         "31m back\n",
         "found '\\x9b31m'"},
    };
    for (const auto& [text, shown] : cases) {
        try {
            parse(text);
            ADD_FAILURE() << "accepted: " << text.substr(0, 40);
        } catch (const app::JournalError& e) {
            const std::string what = e.what();
            EXPECT_LT(what.size(), 200u);
            EXPECT_NE(what.find(shown), std::string::npos) << what;
            // The cast matters where char is signed: a byte from 0x80 up would be negative there
            // and fail the comparison although it is no control character below 0x20.
            for (const char ch : what) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << what;
        }
    }
}

// A journal is read in bounded memory: a line past kMostLineBytes, comments included, is
// refused with its number once that much of it is read, not after the whole line.
TEST(Journal, ALineLongerThan64KiBIsRefusedWithItsNumberBeforeTheRestIsRead) {
    const std::size_t most = app::kMostLineBytes;
    // 8 MiB, 128 times the limit, so a parser that read the whole line first would be far past the
    // position allowed below.
    const std::string filler(8 << 20, '7');
    struct Case {
        std::string text;
        std::string message;
        // Offset in the text of the first byte of the line that is too long. In the third case the
        // lines before it take 7, 1 and 7 bytes, which gives 15.
        std::size_t longLineStart;
    };
    // The last two cases are one byte over. A # and 65536 spaces make 65537; a # and 65535 spaces
    // make exactly 65536, but only the last CR belongs to the line end, so the CR before it counts
    // as the 65537th byte.
    const Case refused[] = {
        {filler, "line 1: longer than the 65536 bytes", 0},
        {"#" + filler + "\n1 back\n", "line 1: longer than the 65536 bytes", 0},
        {"seed 1\n\n3 back\n" + filler + " back\n", "line 4: longer", 15},
        {"1 back\n#" + std::string(most, ' ') + "\n", "line 2: longer", 7},
        {"1 back\n#" + std::string(most - 1, ' ') + "\r\r\n", "line 2: longer", 7},
    };
    for (const Case& c : refused) {
        std::istringstream in(c.text);
        try {
            app::parseJournal(in);
            ADD_FAILURE() << "accepted: " << c.text.substr(0, 40);
        } catch (const app::JournalError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
            // tellg gives -1 once the stream has failed, and -1 would satisfy the upper bound, so
            // it is ruled out first. The bound is the start of the line plus the limit and two
            // bytes: 15 + 65536 + 2 = 65553 for the third case.
            const auto read = static_cast<long long>(in.tellg());
            EXPECT_GE(read, 0) << c.message;
            EXPECT_LE(read, static_cast<long long>(c.longLineStart + most + 2)) << c.message;
        }
    }
    // Exactly the most a line may hold, with either line end, is a line like any other.
    const std::string longest = "#" + std::string(most - 1, ' ');
    // The longest line appears with LF, with CR LF and at the end of the text with no line end.
    // All three are comments, so only the two back events remain.
    EXPECT_EQ(parse(longest + "\n1 back\n" + longest + "\r\n2 back\n" + longest).events.size(), 2u);
}

TEST(Journal, WhatTheWriterWritesReadsBackExactly) {
    app::Journal j;
    j.seed = 18446744073709551615u;
    // 0.1 and 1/3 have no exact binary form, so they come back equal only if the writer prints
    // enough digits to pick out the same double.
    j.events = {{Kind::Press, 0.1, 1.0 / 3, 1},
                {Kind::Move, 959.999, -0.5, 2},
                {Kind::Release, 0, 0, 2},
                {Kind::Back, 0, 0, 70},
                {Kind::Reminder, 0, 0, 70}};
    // Runs over the key values from 0 to Key::S, so a key with a value above S would go untested.
    for (int k = 0; k <= static_cast<int>(platform::Key::S); ++k)
        j.events.push_back({Kind::Key, 0, 0, 71, static_cast<platform::Key>(k)});
    std::ostringstream out;
    app::writeJournal(out, j);
    const auto back = parse(out.str());
    EXPECT_EQ(back.seed, j.seed);
    EXPECT_EQ(back.events, j.events);
    EXPECT_EQ(app::journalLine(j.events[3]), "70 back");
    EXPECT_EQ(app::journalLine(j.events[4]), "70 reminder");
    // Five events stand before the keys, so index 5 is the key with value 0.
    EXPECT_EQ(app::journalLine(j.events[5]), "71 key space");
}

// Reads "key":value of the dump (the first one, so for a field of the record).
std::string valueOf(const std::string& dump, const std::string& key) {
    std::smatch m;
    // A list is taken whole with its brackets, anything else up to the next comma or closing
    // bracket, and a string keeps its quotes. The key is matched with quotes on both sides, so
    // "hit" does not find "zerohits".
    if (!std::regex_search(dump, m, std::regex("\"" + key + "\":(\\[[^\\]]*\\]|[^,\\]}]*)")))
        return "<absent>";
    return m[1];
}
// An absent key or a value that is no list gives an empty vector, so callers check the size before
// they index. The brackets are cut off first: [1,2] becomes 1,2 and then the two numbers.
std::vector<double> listOf(const std::string& dump, const std::string& key) {
    std::string list = valueOf(dump, key);
    std::vector<double> out;
    if (list.size() < 2 || list.front() != '[') return out;
    std::istringstream in(list.substr(1, list.size() - 2));
    for (std::string item; std::getline(in, item, ',');) out.push_back(std::stod(item));
    return out;
}
// stod throws on "<absent>" and on a quoted string, so a missing field fails the test instead of
// reading as some default number.
double numberOf(const std::string& dump, const std::string& key) {
    return std::stod(valueOf(dump, key));
}

TEST(StateDump, NamesEveryFieldListsArraysFromOneAndDescribesTheObjects) {
    GameFixture g;
    g.enterGameScreen();
    g.placeBet(1);
    // The first and the last spot are marked, so a list shifted by one place would show at its
    // front or its back.
    g.tapSpot(1);
    g.tapSpot(80);
    const std::string dump = app::dumpState(g.world);

    // The table pairs each name with a member pointer, so a scalar field added to it is checked
    // here with no change to the test.
    for (const auto& field : core::scalarFields())
        EXPECT_EQ(numberOf(dump, field.name), g.s().*(field.member)) << field.name;
    const auto n = listOf(dump, "n");
    ASSERT_EQ(n.size(), 80u);
    EXPECT_EQ(n.front(), core::SpotMarked);
    EXPECT_EQ(n.back(), core::SpotMarked);
    EXPECT_EQ(listOf(dump, "z").size(), 20u);
    EXPECT_EQ(listOf(dump, "swipe").size(), 80u);
    EXPECT_EQ(listOf(dump, "b").size(), 80u);
    EXPECT_EQ(valueOf(dump, "screen"), "\"ClassicRoom\"");
    EXPECT_NE(dump.find(R"({"name":"Normal","number":80,"x":869,"y":510,"w":60,"h":46,"frame":1,)"),
              std::string::npos);
    // This entry goes from the name straight to x, with no number as the spots have.
    EXPECT_NE(dump.find(R"({"name":"BetOne","x":530,"y":572,"w":96,"h":60,"frame":0,)"),
              std::string::npos);
    EXPECT_EQ(dump.find('\n'), std::string::npos);
}

// ---- The keno program itself ----

ProgramRun runKeno(const TempFolder& folder, const std::string& arguments) {
    // Both files lie beside the data folder, not in it, so they can still be read after that
    // folder is removed below.
    const auto out = folder.file("out.txt");
    const auto err = folder.file("err.txt");
    // The shell splits this string and does the redirection, so neither the paths nor the
    // arguments may hold spaces or other characters that mean something to it.
    const std::string command = kenoProgram().string() + " --headless --data-dir " +
                                (folder.path() / "data").string() + " " + arguments + " >" +
                                out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    auto slurp = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::filesystem::remove_all(folder.path() / "data");  // every run starts as a first launch
    // system returns a wait status, not an exit code. WEXITSTATUS has a meaning only when
    // WIFEXITED is true; -1 stands for any other end.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
}

// Play, BetMax, one drag across the top row, START; then 5000 frames of waiting.
std::string tenSpotJournal(std::uint64_t seed) {
    std::ostringstream j;
    j << "seed " << seed << "\n2 press 480 468\n3 release\n10 press 679 602\n11 release\n";
    j << "20 press 314 153\n";
    // The spots are 65 units apart, one move a frame: the ninth is at x = 314 + 585 = 899 in frame
    // 29. The release follows in frame 30, since a journal's frames must not go back.
    for (int i = 1; i <= 9; ++i) j << 20 + i << " move " << 314 + 65 * i << " 153\n";
    j << "30 release\n40 press 803 602\n41 release\n";
    return j.str();
}

TEST(HeadlessProgram, AReplayedTenSpotGameEndsSettledAndTheSameEveryTime) {
    TempFolder folder;
    for (std::uint64_t seed : {42u, 7u}) {
        std::ofstream(folder.file("game.journal")) << tenSpotJournal(seed);
        // The last event is at frame 41, so 5041 frames leave 5000 for the game to finish.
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
        for (int k = 0; k < 80; ++k) {
            const int state = static_cast<int>(n[k]);
            // A hit is a drawn spot that was also marked, so both states count towards the twenty
            // balls.
            drawn += state == core::SpotHit || state == core::SpotDrawn;
            hits += state == core::SpotHit;
            if (k < 10) {
                // The drag marked spots 1 to 10, and the draw can only have turned some of them
                // into hits.
                EXPECT_TRUE(state == core::SpotMarked || state == core::SpotHit) << k;
            }
        }
        EXPECT_EQ(drawn, 20);
        EXPECT_EQ(numberOf(d, "hit"), hits);

        // One 10-spot game at 25 cents, counted once, paid by the paytable.
        const double pay = 10 * game::multiplier(10, hits);
        // bonuscredits is in money; dividing by 0.25 turns it into credits, the unit of paid.
        const double bonusTotal = numberOf(d, "bonuscredits") / 0.25;
        EXPECT_EQ(numberOf(d, "paid"), pay + bonusTotal);
        EXPECT_EQ(numberOf(d, "wins") + numberOf(d, "losses"), 1);
        EXPECT_EQ(numberOf(d, "wins"), pay > 0 ? 1 : 0);
        EXPECT_EQ(numberOf(d, "ball10games"), 1);
        // The bet of 10 credits costs 2.5, so a game that pays nothing ends at 4997.5. Quarters
        // are exact in binary, which lets the amounts be compared without a tolerance.
        EXPECT_EQ(numberOf(d, "credit"), 5000 - 2.5 + (pay + bonusTotal) * 0.25);
        EXPECT_EQ(numberOf(d, "overall"), (pay + bonusTotal) * 0.25 - 2.5);
        EXPECT_EQ(numberOf(d, "zerohits"), hits == 0 ? 1 : 0);

        // runKeno has removed the first run's data folder, so nothing saved there can reach this
        // one, and the two outputs must match byte for byte.
        const ProgramRun second = runKeno(folder, args);
        EXPECT_EQ(second.out, first.out) << "seed " << seed;
    }
}

// A session played with keys replays the same every time, and as the same session played
// with taps on the keys' buttons: the same record and the same objects, but for the keyboard's
// focus ring (a cosmetic object).
TEST(HeadlessProgram, AJournalOfKeysReplaysAsTheSameTapsDo) {
    namespace layout = core::layout;
    struct Step {
        int frame;
        const char* key;
        std::optional<layout::Rect> button;  // none: the key only moves the focus
    };
    // The arrows move the focus and enter presses what has it: the first right brings it to spot
    // 1, the next to spot 2, and down goes one row of ten on, to spot 12. Space presses Play in
    // the lobby and START on the game screen.
    const Step steps[] = {
        {2, "space", layout::kPlay},   {10, "m", layout::kBetMax},
        {20, "right", std::nullopt},   {22, "enter", layout::spot(1)},
        {24, "right", std::nullopt},   {26, "enter", layout::spot(2)},
        {28, "down", std::nullopt},    {30, "enter", layout::spot(12)},
        {32, "s", layout::kSpeedPick}, {40, "space", layout::kStartRoll},
    };
    std::ostringstream keys, taps;
    keys << "seed 5\n";
    taps << "seed 5\n";
    for (const Step& step : steps) {
        keys << step.frame << " key " << step.key << "\n";
        // The tap goes down in the same frame as its key and is released one frame later. Steps
        // are at least two frames apart, so each release comes before the next press.
        if (step.button)
            taps << step.frame << " press " << step.button->centreX() << " "
                 << step.button->centreY() << "\n"
                 << step.frame + 1 << " release\n";
    }
    TempFolder folder;
    auto dump = [&](const std::string& journal) {
        // Every call overwrites the same file, so the runs must follow one another.
        std::ofstream(folder.file("game.journal")) << journal;
        const ProgramRun run = runKeno(folder, "--replay " + folder.file("game.journal").string() +
                                                   " --frames 3000 --dump-state");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.out;
    };
    const std::string byKeys = dump(keys.str());
    EXPECT_EQ(dump(keys.str()), byKeys);
    // The ring rests on spot 12, the last one chosen. This also shows that the key run has a
    // cosmetic object for the pattern below to remove.
    EXPECT_NE(byKeys.find("\"name\":\"FxKeyFocus\",\"number\":12"), std::string::npos);
    // An object holds one object of its own, its screenBox.
    const std::regex cosmetic(",?\\{\"name\":\"Fx[^{}]*(\\{[^{}]*\\}[^{}]*)?\\}");
    // The pattern takes the comma before an object along with it, so a removed one leaves no
    // doubled comma. Both dumps are stripped, so cosmetic objects in the tap run do not count
    // either.
    EXPECT_EQ(std::regex_replace(byKeys, cosmetic, ""),
              std::regex_replace(dump(taps.str()), cosmetic, ""));
    EXPECT_EQ(numberOf(byKeys, "wins") + numberOf(byKeys, "losses"), 1);
    EXPECT_EQ(numberOf(byKeys, "numberspicked"), 3);
    EXPECT_EQ(numberOf(byKeys, "speedpick"), 2);
}

TEST(HeadlessProgram, RunsOneFrameAfterTheLastEventAndTheSeedOptionWinsOverTheJournal) {
    TempFolder folder;
    std::ofstream(folder.file("game.journal")) << tenSpotJournal(42);
    const std::string replay = "--replay " + folder.file("game.journal").string() + " --dump-state";
    const ProgramRun byDefault = runKeno(folder, replay);
    ASSERT_EQ(byDefault.exitCode, 0) << byDefault.err;
    // The last event is at frame 41, so the default is 42 frames, with the game just started and
    // still picking. With no journal at all a single frame is run.
    EXPECT_EQ(numberOf(byDefault.out, "framesRun"), 42);
    EXPECT_EQ(numberOf(byDefault.out, "ispicking"), 1);
    EXPECT_EQ(numberOf(runKeno(folder, "--dump-state").out, "framesRun"), 1);

    const std::string longer = replay + " --frames 1500";
    const ProgramRun journalSeed = runKeno(folder, longer);
    // The journal says seed 42. Giving 42 again changes nothing, while 43 changes the dump, so the
    // option must have replaced the journal's seed.
    const ProgramRun sameSeed = runKeno(folder, longer + " --seed 42");
    const ProgramRun otherSeed = runKeno(folder, longer + " --seed 43");
    EXPECT_EQ(sameSeed.out, journalSeed.out);
    EXPECT_NE(otherSeed.out, journalSeed.out);
}

constexpr int kBadOption = 105;  // as the command line library gives for a value it refuses
// For a journal that was opened but could not be parsed. A --replay file that does not exist is a
// refused option value and gives kBadOption.
constexpr int kBadJournal = 2;

// Command lines that must be refused at once, with a short line of plain text naming why.
TEST(HeadlessProgram, BadOptionsAreRefusedAtOnceWithAShortEscapedLine) {
    TempFolder folder;
    const std::string data = (folder.path() / "data").string();
    std::ofstream(folder.file("far.journal")) << "seed 1\n18446744073709551615 back\n";
    std::ofstream(folder.file("bom.journal")) << "\xEF\xBB\xBF"
                                                 "10 back\n";
    // Far longer than the 400 bytes allowed for the whole error text, so the message can pass only
    // if it cuts the word short.
    const std::string word(100'000, 'w');
    struct Case {
        std::vector<std::string> args;
        std::string named;
        int exitCode = kBadOption;
    };
    const std::vector<Case> cases = {
        {{"--frames", "-1"}, "--frames: give a frame number from 1 to 9223372036854775807"},
        {{"--frames", "0"}, "--frames: give a frame number from 1"},
        {{"--frames", "18446744073709551616"}, "--frames: give a frame number from 1"},
        {{"--frames", "9223372036854775808"}, "--frames: give a frame number from 1"},
        {{"--frames", word}, "not wwwwwwwwww"},
        {{"--frames", "1\x1b[31m"}, "not 1\\x1b[31m"},
        {{"--data-dir", ""}, "--data-dir: give a folder"},
        {{"--replay", folder.file("far.journal").string()},
         "line 2: expected a frame number",
         kBadJournal},
        // Refused as a journal's seed line refuses them, not clamped to 2^64 - 1 or wrapped.
        {{"--seed", "99999999999999999999999"},
         "--seed: give a whole number from 0 to 18446744073709551615"},
        {{"--seed", "-5"}, "--seed: give a whole number from 0 to 18446744073709551615, not -5"},
        // A headless run has no session of its own to record.
        {{"--record", folder.file("session.journal").string()}, "--record: records a session"},
        {{"--replay", (folder.file("missing") / word.substr(0, 200)).string()},
         "File does not exist"},
        {{"--rest-after", "0"}, "--rest-after: give whole seconds from 1 to 3600, not 0"},
        {{"--rest-after", "3601"}, "give whole seconds from 1 to 3600, not 3601"},
        {{"--rest-after", "1.5"}, "give whole seconds from 1 to 3600, not 1.5"},
        // A headless run rests by frames, so that its replays rest where it did.
        {{"--rest-after", "5"}, "--rest-after: sets the window's rest"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--headless"};
        // The case that tests --data-dir brings its own empty value, so the usual folder is not
        // given beside it.
        if (c.args[0] != "--data-dir") args.insert(args.end(), {"--data-dir", data});
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramRun run = runKenoWith(folder, args);
        const std::string shown = c.args[0] + " " + c.args.back().substr(0, 30);
        EXPECT_EQ(run.exitCode, c.exitCode) << shown;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << shown << ": " << run.err;
        EXPECT_LT(run.err.size(), 400u) << shown;
        for (const char ch : run.err) {
            if (ch != '\n') {
                EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << shown;
            }
        }
        EXPECT_TRUE(run.out.empty()) << shown;
    }
    // Must stay before the runs below, which are given the same data folder and are not refused
    // for their options.
    EXPECT_FALSE(std::filesystem::exists(data)) << "a refused run touched the data folder";
    EXPECT_FALSE(std::filesystem::exists(folder.file("session.journal")));
    // A picture that cannot be saved names the real cause, not just "No such file".
    const ProgramRun shot = runKenoWith(folder, {"--headless", "--data-dir", data, "--screenshot",
                                                 (folder.path() / "no" / "shot.png").string()});
    EXPECT_EQ(shot.exitCode, 3);
    EXPECT_NE(shot.err.find("the folder " + (folder.path() / "no").string() + " does not exist"),
              std::string::npos)
        << shot.err;
    // The byte order mark of a journal saved by a text editor is not a bad frame number.
    const ProgramRun bom = runKenoWith(folder, {"--headless", "--data-dir", data, "--replay",
                                                folder.file("bom.journal").string()});
    EXPECT_EQ(bom.exitCode, 0) << bom.err;
}

TEST(HeadlessProgram, AMalformedJournalLineStopsTheRunWithItsLineNumber) {
    TempFolder folder;
    // The misspelt event is the fault under test. It stands on the third line of the file, seed
    // line included, and that is the number the message must give.
    std::ofstream(folder.file("bad.journal")) << "seed 1\n2 press 480 468\n3 relase\n";
    const ProgramRun run = runKeno(folder, "--replay " + folder.file("bad.journal").string());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("bad.journal: line 3: unknown event 'relase'"), std::string::npos)
        << run.err;
    EXPECT_TRUE(run.out.empty());
}

// A journal with no line break, a file of megabytes or an endless device, is refused at its
// first line once 64 KiB of it are read: never read whole into memory.
TEST(HeadlessProgram, AJournalWithoutLineBreaksIsRefusedAtItsFirstLine) {
    TempFolder folder;
    std::ofstream(folder.file("one-line.journal")) << "seed 1\n" << std::string(5 << 20, '1');
    const std::string data = (folder.path() / "data").string();
    const std::pair<std::string, std::string> journals[] = {
        {folder.file("one-line.journal").string(), "one-line.journal: line 2: longer than"},
        {"/dev/zero", "/dev/zero: line 1: longer than the 65536 bytes a journal line may hold"},
    };
    for (const auto& [journal, message] : journals) {
        const ProgramRun run =
            runKenoWith(folder, {"--headless", "--data-dir", data, "--replay", journal});
        EXPECT_EQ(run.exitCode, kBadJournal) << journal << ": " << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

}  // namespace
