// Journals that carry the data folder's files as the game read them at its start, and where a
// replay plays: never in the player's own folder unless --data-dir names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/lib/journal.h"
#include "app/lib/start_files.h"
#include "tests/support/keno_program.h"

namespace {

namespace fs = std::filesystem;
using platform::InputEvent;
using testing_support::Environment;
using testing_support::ProgramRun;
using testing_support::runKenoWith;
using testing_support::TempFolder;
using Kind = InputEvent::Kind;

app::Journal parse(const std::string& text) {
    std::istringstream in(text);
    return app::parseJournal(in);
}

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file under `folder` with its bytes, for comparing a folder before and after a run.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        found[fs::relative(entry.path(), folder).string()] =
            entry.is_regular_file() ? bytesOf(entry.path()) : "<folder>";
    return found;
}

TEST(JournalFiles, ABlockHoldsAnyBytesAndTheLinesAfterItKeepTheirNumbers) {
    const char raw[] = "[fakemoney]\ncredit = 1\0\r\n1 press 3 4\nfile history.ini 3\n\r";
    const std::string odd(raw, sizeof raw - 1);
    app::Journal j;
    j.seed = 9;
    j.startFiles = {{"savedata.ini", odd}, {"history.ini", std::nullopt}};
    j.events = {{Kind::Back, 0, 0, 5}};
    std::ostringstream out;
    app::writeJournal(out, j);
    EXPECT_EQ(out.str(),
              "seed 9\nfile savedata.ini 57\n" + odd + "\nfile history.ini none\n5 back\n");
    const app::Journal back = parse(out.str());
    EXPECT_EQ(back.seed, j.seed);
    EXPECT_EQ(back.startFiles, j.startFiles);
    EXPECT_EQ(back.events, j.events);

    // An empty file, a "\r\n" after the bytes, and an older journal, which carries nothing.
    EXPECT_EQ(parse("file history.ini 0\r\n\n2 back\n").startFiles,
              (app::StartFiles{{"history.ini", std::string()}}));
    EXPECT_TRUE(parse("seed 1\n1 back\n").startFiles.empty());

    // The header is line 2, the bytes lines 3 to 7 (four line breaks) with its line end.
    try {
        parse("seed 9\nfile savedata.ini 57\n" + odd + "\n\n9 jump\n");
        ADD_FAILURE() << "accepted";
    } catch (const app::JournalError& e) {
        EXPECT_EQ(e.line(), 9u) << e.what();
    }
}

// A bad block is refused with the line of its header, and a length beyond the game's limit
// before any of its bytes is read.
TEST(JournalFiles, ABadTruncatedOrOversizedBlockIsRefusedWithItsLine) {
    const std::string tooLarge = "file savedata.ini 1048577\n" + std::string(2 << 20, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"file savedata.ini 10\nabc",
         "line 1: the journal ends after 3 of the 10 bytes of savedata.ini"},
        {"seed 1\nfile history.ini 3\nabcX\n1 back\n",
         "line 2: expected a line end after the 3 bytes of history.ini"},
        {"seed 1\nfile history.ini 3\nabc", "line 2: expected a line end after the 3 bytes"},
        {tooLarge,
         "line 1: savedata.ini of 1048577 bytes is more than the 1048576 bytes the game "
         "reads of it"},
        {"file history.ini 99999999999999999999999\n", "line 1: expected 'file history.ini BYTES'"},
        {"file history.ini -3\n", "line 1: expected 'file history.ini BYTES'"},
        {"file history.ini 3 4\n", "line 1: expected 'file history.ini BYTES'"},
        {"file\n",
         "line 1: expected 'file NAME BYTES' or 'file NAME none' with NAME savedata.ini, "
         "history.ini, settings.ini or hotcold.ini"},
        {"file ../passwd 3\nabc\n",
         "line 1: expected 'file NAME BYTES' or 'file NAME none' with "
         "NAME savedata.ini, history.ini, settings.ini or hotcold.ini, found '../passwd'"},
        {"file savedata.ini none\n\nfile savedata.ini none\n",
         "line 3: the file savedata.ini comes twice"},
        {"1 back\nfile savedata.ini none\n", "line 2: the files must come before any event"},
        {"file savedata.ini none\nseed 3\n", "line 2: the seed line must come before the files"},
    };
    for (const auto& [text, message] : cases) {
        std::istringstream in(text);
        try {
            app::parseJournal(in);
            ADD_FAILURE() << "accepted: " << text.substr(0, 40);
        } catch (const app::JournalError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
            if (text == tooLarge) {
                EXPECT_LE(static_cast<long long>(in.tellg()), 26);
            }
        }
    }
}

// ---- The program: where a replay plays ----

// Play, BetMax, a drag across spots 1 to 10, START; the draw is over by frame 3000.
std::string tenSpotGame(std::uint64_t seed) {
    std::ostringstream j;
    j << "seed " << seed << "\n2 press 480 468\n3 release\n10 press 679 602\n11 release\n";
    j << "20 press 314 153\n";
    for (int i = 1; i <= 9; ++i) j << 20 + i << " move " << 314 + 65 * i << " 153\n";
    j << "30 release\n40 press 803 602\n41 release\n";
    return j.str();
}

// A place to run the program where it finds no data folder of its own: HOME and the
// temporary folder point into the test's folder, and nothing names a data folder.
struct Elsewhere {
    explicit Elsewhere(const TempFolder& folder)
        : home(folder.path() / "home"), temporary(folder.path() / "tmp") {
        fs::create_directories(home);
        fs::create_directories(temporary);
    }
    Environment environment() const {
        return {{"HOME", home.string()},
                {"XDG_DATA_HOME", std::nullopt},
                {"KENO_DATA_DIR", std::nullopt},
                {"TMPDIR", temporary.string()}};
    }
    fs::path home, temporary;
};

struct Replay : ::testing::Test {
    // A folder where one game was played, and the journal of a second game that carries it.
    void SetUp() override {
        std::ofstream(folder.file("first.journal")) << tenSpotGame(7);
        std::ofstream(folder.file("second.journal")) << tenSpotGame(11);
        const ProgramRun first =
            runKenoWith(folder, {"--headless", "--data-dir", played().string(), "--replay",
                                 folder.file("first.journal").string(), "--frames", "3000"});
        ASSERT_EQ(first.exitCode, 0) << first.err;
        ASSERT_TRUE(fs::exists(played() / "history.ini"));
        app::Journal carried = parse(tenSpotGame(11));
        carried.startFiles = app::readFolderAtStart(played()).files;
        std::ofstream out(carriedJournal(), std::ios::binary);
        app::writeJournal(out, carried);
    }
    fs::path played() const { return folder.path() / "played"; }
    fs::path carriedJournal() const { return folder.file("carried.journal"); }
    ProgramRun replay(const fs::path& journal, const std::vector<std::string>& more = {},
                      const Environment& environment = {}) const {
        std::vector<std::string> args{"--headless", "--replay", journal.string(),
                                      "--frames",   "3000",     "--dump-state"};
        args.insert(args.end(), more.begin(), more.end());
        return runKenoWith(folder, args, environment);
    }
    // The second game played on a copy of the folder of the first.
    ProgramRun onACopyOfThePlayedFolder() const {
        const fs::path copy = folder.path() / "copy";
        fs::copy(played(), copy, fs::copy_options::recursive);
        return replay(folder.file("second.journal"), {"--data-dir", copy.string()});
    }

    TempFolder folder;
};

TEST_F(Replay, AJournalCarryingItsFilesReplaysToTheSameRecordWithNoFolder) {
    const ProgramRun expected = onACopyOfThePlayedFolder();
    ASSERT_EQ(expected.exitCode, 0) << expected.err;
    const Elsewhere elsewhere(folder);
    const ProgramRun run = replay(carriedJournal(), {}, elsewhere.environment());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, expected.out);
    EXPECT_EQ(run.err, "");
    // Without the files the same game starts from nothing and ends elsewhere.
    const ProgramRun fresh = replay(folder.file("second.journal"), {}, elsewhere.environment());
    EXPECT_NE(fresh.out, expected.out);
    // Its temporary folder is gone, and nothing was made at home.
    EXPECT_TRUE(contentsOf(elsewhere.temporary).empty());
    EXPECT_TRUE(contentsOf(elsewhere.home).empty());
}

// The player's folder, found through HOME, XDG_DATA_HOME or KENO_DATA_DIR, is never where a
// replay without --data-dir plays: not even a lock file is made there.
TEST_F(Replay, AReplayWithoutDataDirNeverTouchesThePlayersFolder) {
    const Elsewhere elsewhere(folder);
    const ProgramRun fresh =
        replay(folder.file("second.journal"), {"--data-dir", (folder.path() / "new").string()});
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    const fs::path byHome = elsewhere.home / ".local" / "share" / "keno";
    const fs::path byXdg = folder.path() / "xdg";
    const fs::path byVariable = folder.path() / "variable";
    for (const fs::path& own : {byHome, byXdg / "keno", byVariable}) {
        fs::create_directories(own.parent_path());
        fs::copy(played(), own, fs::copy_options::recursive);
    }
    const auto before = contentsOf(played());
    struct Case {
        const char* name;
        Environment environment;
        fs::path own;
    };
    const Case cases[] = {
        {"HOME", elsewhere.environment(), byHome},
        {"XDG_DATA_HOME",
         {{"HOME", elsewhere.home.string()},
          {"XDG_DATA_HOME", byXdg.string()},
          {"KENO_DATA_DIR", std::nullopt},
          {"TMPDIR", elsewhere.temporary.string()}},
         byXdg / "keno"},
        {"KENO_DATA_DIR",
         {{"HOME", elsewhere.home.string()},
          {"KENO_DATA_DIR", byVariable.string()},
          {"TMPDIR", elsewhere.temporary.string()}},
         byVariable},
    };
    for (const Case& c : cases) {
        for (const fs::path& journal : {folder.file("second.journal"), carriedJournal()}) {
            const ProgramRun run = replay(journal, {}, c.environment);
            EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
            EXPECT_EQ(contentsOf(c.own), before) << c.name << " " << journal;
        }
        // An older journal starts from nothing, as on a first launch.
        EXPECT_EQ(replay(folder.file("second.journal"), {}, c.environment).out, fresh.out)
            << c.name;
        EXPECT_TRUE(contentsOf(elsewhere.temporary).empty()) << c.name;
    }
}

// With --data-dir the journal's files go only into a folder that holds none of the game's
// files; a folder that holds one is played as it is, and one line says so.
TEST_F(Replay, WithDataDirTheFilesSeedOnlyAFolderWithoutTheGamesFiles) {
    const ProgramRun expected = onACopyOfThePlayedFolder();
    ASSERT_EQ(expected.exitCode, 0) << expected.err;
    const fs::path empty = folder.path() / "empty";
    fs::create_directories(empty);
    for (const fs::path& place : {folder.path() / "new", empty}) {
        const ProgramRun run = replay(carriedJournal(), {"--data-dir", place.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, expected.out) << place;
        EXPECT_EQ(run.err, "") << place;
        EXPECT_TRUE(fs::exists(place / "history.ini")) << place;
    }

    // A folder of another game: its save file is not replaced by the journal's.
    const fs::path own = folder.path() / "own";
    const ProgramRun other = replay(folder.file("first.journal"), {"--data-dir", own.string()});
    ASSERT_EQ(other.exitCode, 0) << other.err;
    fs::remove(own / "history.ini");  // one of the game's files is enough
    const fs::path asItIs = folder.path() / "as-it-is";
    fs::copy(own, asItIs, fs::copy_options::recursive);
    const ProgramRun run = replay(carriedJournal(), {"--data-dir", own.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "keno: " + own.string() +
                           " already holds savedata.ini: the replay plays on the folder as it is, "
                           "not on the journal's files\n");
    EXPECT_EQ(run.out, replay(folder.file("second.journal"), {"--data-dir", asItIs.string()}).out);
    EXPECT_NE(run.out, expected.out);
}

TEST_F(Replay, ATruncatedBlockStopsTheRunWithItsLine) {
    const std::string whole = bytesOf(carriedJournal());
    std::ofstream(folder.file("cut.journal"), std::ios::binary) << whole.substr(0, 40);
    const ProgramRun run =
        replay(folder.file("cut.journal"), {"--data-dir", (folder.path() / "cut").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cut.journal: line 2: the journal ends after "), std::string::npos)
        << run.err;
    EXPECT_TRUE(run.out.empty());
}

}  // namespace
