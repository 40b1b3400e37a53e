/*
 * Runs the simulator's command line inside the test process and checks its exit code, its output
 * and its error text. Nearly all the tests go through one helper call, then search the text or
 * parse the JSON and compare it with the odds library's own figures. Some tests change state that
 * belongs to the whole process, such as an environment variable, the core affinity or the umask,
 * and put it back before later tests run. The test of the process limit works in a forked child,
 * since that limit could not simply be undone.
 */
#include "app/sim/sim_cli.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/odds/par_sheet.h"
#include "platform/ini_file_store.h"
#include "tests/app/sim/json_reader.h"

namespace {

struct SimRun {
    int code = 0;
    std::string out;
    std::string err;
};

// Puts the program's name in front, as argv[0] would hold it. The pointers in `argv` point into
// the strings of `args`, so `args` must not change once they are gathered.
SimRun runSim(std::vector<std::string> args) {
    args.insert(args.begin(), "keno-sim");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    SimRun run;
    run.code = sim::runSim(static_cast<int>(argv.size()), argv.data(), out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// A folder under the test's temporary folder, named after the process: test runs of other
// build folders may run beside this one.
std::filesystem::path ownTempFolder(const std::string& name) {
    return testing::TempDir() + name + "-" + std::to_string(::getpid());
}

// Each case pairs the arguments with a piece of the message they must bring: the option's name, or
// more where the wording matters. The message belongs on the error stream, and the output must
// stay empty.
TEST(SimCommandLine, OptionErrorsExplainThemselvesAndFail) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // 18446744073709551616 is 2^64, one more than a 64-bit count can hold, so it must be refused
    // and not wrap to 0. Likewise 1025 is the first thread count past the limit of 1024.
    const std::vector<Case> cases = {
        {{}, "subcommand"},
        {{"par", "--spots", "11"}, "--spots"},
        {{"par", "--spots", "2"}, "--spots"},
        {{"par", "--spots", "ten"}, "--spots"},
        {{"par", "--bogus"}, "--bogus"},
        {{"deal"}, "subcommand"},
        {{"play", "--games", "many"}, "--games"},
        {{"play", "--games", "0"}, "--games"},
        {{"play", "--spots", "11"}, "--spots"},
        {{"play", "--bet", "0"}, "--bet"},
        {{"play", "--bet", "11"}, "--bet"},
        {{"play", "--denom", "30"}, "--denom"},
        {{"play", "--speed", "4"}, "--speed"},
        {{"play", "--threads", "0"}, "--threads"},
        {{"play", "--threads", "40000"}, "--threads: Value 40000 not in range 1 to 1024"},
        {{"play", "--threads", "1025"}, "not in range 1 to 1024"},
        {{"play", "--games", "-5"}, "--games: give a whole number of games from 1"},
        {{"play", "--games", "18446744073709551616"}, "--games: give a whole number"},
        {{"play", "--data-dir", ""}, "--data-dir: give a folder"},
        // Refused as a journal's seed line refuses them, not clamped or wrapped.
        {{"play", "--seed", "-5"}, "--seed: give a whole number from 0 to 18446744073709551615"},
        {{"play", "--seed", "18446744073709551616"}, "--seed: give a whole number"},
        {{"play", "--spots-list", "1,2,99"}, "--spots-list"},
        {{"play", "--spots-list", "1,1,2"}, "--spots-list"},
        {{"play", "--spots-list", "1,2"}, "--spots-list"},
        {{"play", "--spots", "5", "--spots-list", "1,2,3"}, "excludes"},
    };
    for (const Case& c : cases) {
        const SimRun run = runSim(c.args);
        // back() needs at least one argument, and the first case has none.
        const std::string shown = c.args.empty() ? "(none)" : c.args.back();
        EXPECT_NE(run.code, 0) << shown;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << shown << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << shown;
        // Short: no range as a 309-digit number.
        EXPECT_LT(run.err.size(), 300u) << shown << ": " << run.err;
    }
}

// A word from the command line is echoed cut short and with its control characters escaped.
TEST(SimCommandLine, AWrongWordIsShownShortAndEscaped) {
    // One word is a million digits long, to test the cutting; the other holds an escape and a bell
    // character, to test the escaping.
    for (const std::string& word : {std::string(1'000'000, '9'), std::string("3\x1b]0;x\x07")}) {
        const SimRun run = runSim({"play", "--bet", word});
        EXPECT_NE(run.code, 0);
        EXPECT_NE(run.err.find("--bet"), std::string::npos) << run.err;
        EXPECT_LT(run.err.size(), 300u);
        for (const char ch : run.err) {
            // Line ends are the message's own; any other byte below 0x20 would have come through
            // from the word.
            if (ch != '\n') {
                EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << run.err;
            }
        }
    }
}

// A thread that cannot be started (here: the user's limit of processes) is reported, and the
// threads already started are stopped and joined; the program never ends in std::terminate.
TEST(SimCommandLine, AThreadThatCannotStartIsReported) {
    // The child's checks would be lost with its process, so it sends its exit code and error text
    // through this pipe and the parent does the checking.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    // The child leaves by _exit on each path, so it never returns into the test runner or flushes
    // output buffers copied from the parent.
    if (child == 0) {
        ::close(pipeFds[0]);
        ::alarm(60);
        // As root the limit does not hold: the child becomes the user nobody.
        constexpr uid_t kNobody = 65534;
        // The order matters: groups first, then the group id, and the user id last, because a
        // process that has given up root may no longer change its groups. Exit code 77 tells the
        // parent to skip.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
             ::setresuid(kNobody, kNobody, kNobody) != 0))
            ::_exit(77);
        // The limit counts all processes and threads of the user, not just this child's, so the 64
        // threads asked for below cannot all start, and even the first may fail.
        const rlimit few{8, 8};
        ::setrlimit(RLIMIT_NPROC, &few);
        const SimRun run = runSim({"play", "--games", "640", "--threads", "64", "--seed", "1"});
        const std::string report = std::to_string(run.code) + "\n" + run.err;
        const ssize_t wrote = ::write(pipeFds[1], report.data(), report.size());
        ::_exit(wrote == static_cast<ssize_t>(report.size()) ? 0 : 3);
    }
    ::close(pipeFds[1]);
    // The parent has closed its own copy of the write end; while that stayed open, the read loop
    // would never see the end of the data.
    std::string report;
    char buffer[4096];
    // Read to the end before waiting for the child: a child blocked on a full pipe would never
    // exit.
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot become nobody";
    // A child that hangs is ended by its alarm's signal, so it did not exit normally and fails
    // here instead of stalling the run.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    // The child's report begins with the exit code on its own line, so "1\n" means an ordinary
    // failure was returned.
    EXPECT_EQ(report.substr(0, 2), "1\n") << report;
    EXPECT_NE(report.find("keno-sim: cannot start thread "), std::string::npos) << report;
    EXPECT_NE(report.find(" of 64 ("), std::string::npos) << report;
}

// Compares the JSON with sheets computed afresh by the odds library. Whole numbers and the exact
// return must match to the last digit; the rest are compared as doubles, which allows for rounding
// in the last places.
TEST(SimCommandLine, ParJsonCarriesTheSheetExactly) {
    const SimRun run = runSim({"par", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    const Json report = Json::parse(run.out);
    EXPECT_EQ(report["draws"].whole(), odds::allDraws());
    ASSERT_EQ(report["sheets"].items.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        const Json& json = report["sheets"][i];
        // The sheets run from 3 to 10 spots, so index 0 is the sheet for 3 and index 7 the one for
        // 10.
        const odds::SpotSheet sheet = odds::spotSheet(static_cast<int>(i) + 3);
        EXPECT_EQ(json["spots"].whole(), static_cast<std::uint64_t>(sheet.spots));
        // Must hold before the loop, which uses one index for both lists of rows.
        ASSERT_EQ(json["rows"].items.size(), sheet.rows.size());
        for (std::size_t h = 0; h < sheet.rows.size(); ++h) {
            EXPECT_EQ(json["rows"][h]["combinations"].whole(), sheet.rows[h].combinations);
            EXPECT_EQ(json["rows"][h]["multiplier"].whole(),
                      static_cast<std::uint64_t>(sheet.rows[h].multiplier));
        }
        EXPECT_EQ(json["totalReturnExact"].text, sheet.totalReturn.exact());
        EXPECT_DOUBLE_EQ(json["totalReturn"].number(),
                         static_cast<double>(sheet.totalReturn.value()));
        EXPECT_DOUBLE_EQ(json["bonusProbability"].number(),
                         static_cast<double>(sheet.bonusProbability.value()));
        EXPECT_DOUBLE_EQ(json["standardDeviationWithBonus"].number(),
                         static_cast<double>(sheet.standardDeviationWithBonus));
    }
}

// The limit is checked in both forms of the report: by the number of sheets in the JSON, and in
// the text by a neighbouring count that must not appear.
TEST(SimCommandLine, SpotsLimitsTheSheetToOneCount) {
    const SimRun json = runSim({"par", "--json", "--spots", "6"});
    ASSERT_EQ(json.code, 0) << json.err;
    const Json report = Json::parse(json.out);
    ASSERT_EQ(report["sheets"].items.size(), 1u);
    EXPECT_EQ(report["sheets"][0]["spots"].whole(), 6u);

    const SimRun text = runSim({"par", "--spots", "6"});
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_NE(text.out.find("6 spots"), std::string::npos);
    EXPECT_EQ(text.out.find("7 spots"), std::string::npos);
    EXPECT_NE(text.out.find(odds::spotSheet(6).totalReturn.exact()), std::string::npos);
}

TEST(SimCommandLine, PlayReportsAsJsonAndLeavesNoFolderBehind) {
    // Temporary files are sent to an empty folder of the test's own, so anything the run leaves
    // behind can be seen.
    const std::filesystem::path temp = ownTempFolder("keno-sim-cli-temp");
    std::filesystem::remove_all(temp);
    std::filesystem::create_directories(temp);
    const char* before = std::getenv("TMPDIR");
    // Copied because the pointer from getenv may no longer be good after setenv; from then on
    // `before` only tells whether the variable was set.
    const std::string saved = before ? before : "";
    ::setenv("TMPDIR", temp.c_str(), 1);
    const SimRun run = runSim({"play", "--games", "300", "--spots-list", "5,10,15,20", "--bet", "4",
                               "--denom", "2500", "--threads", "3", "--seed", "11", "--json"});
    // Put back before the first ASSERT after the run, since a failing ASSERT leaves the test at
    // once and later tests would inherit the folder.
    if (before)
        ::setenv("TMPDIR", saved.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_empty(temp));
    std::filesystem::remove_all(temp);

    const Json report = Json::parse(run.out);
    EXPECT_EQ(report["games"].whole(), 300u);
    EXPECT_EQ(report["spots"].whole(), 4u);
    EXPECT_EQ(report["threads"].whole(), 3u);
    // 300 games at 4 credits each make 1200; the denomination does not enter, so the figure is in
    // credits.
    EXPECT_EQ(report["wagered"].whole(), 1200u);
    EXPECT_EQ(report["faults"].whole(), 0u);
    // Four spots can be hit 0 to 4 times, which makes five entries.
    EXPECT_EQ(report["hits"].items.size(), 5u);
    EXPECT_EQ(report["drawn"].items.size(), 80u);
    EXPECT_DOUBLE_EQ(report["figures"]["return"]["exact"].number(),
                     static_cast<double>(odds::spotSheet(4).totalReturn.value()));
    // Only the kind is checked: whether so short a run falls inside its interval is not this
    // test's concern.
    EXPECT_EQ(report["figures"]["hitFrequency"]["inside"].kind, Json::Kind::Bool);
}

// Without --threads, one world for each core the process may run on (as `taskset` limits it),
// not for each core of the machine.
TEST(SimCommandLine, PlayRunsAThreadForEachCoreItMayUse) {
    cpu_set_t all;
    // Kept to be restored later, and to choose from: the allowed cores need not start at 0 or
    // follow one another.
    ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
    std::vector<int> allowed;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &all)) allowed.push_back(cpu);
    for (std::size_t cores : {std::size_t{1}, std::size_t{2}}) {
        // With a single allowed core the case of two cannot be set up and is passed over.
        if (allowed.size() < cores) continue;
        cpu_set_t few;
        CPU_ZERO(&few);
        for (std::size_t i = 0; i < cores; ++i) CPU_SET(allowed[i], &few);
        // The 0 means the calling thread. Threads it starts inherit the mask.
        ASSERT_EQ(::sched_setaffinity(0, sizeof few, &few), 0);
        const SimRun run = runSim({"play", "--games", "4", "--seed", "1", "--json"});
        // Restored before the run is judged, so a failure there does not leave the later tests
        // tied to one or two cores.
        ASSERT_EQ(::sched_setaffinity(0, sizeof all, &all), 0);
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(Json::parse(run.out)["threads"].whole(), cores);
    }
}

// A single thread saves straight into the folder asked for, while two threads each get a
// subfolder, thread-0 and thread-1, so their save files stay apart.
TEST(SimCommandLine, PlayKeepsSaveFilesInTheDataFolderAskedFor) {
    const std::filesystem::path folder = ownTempFolder("keno-sim-cli-data");
    std::filesystem::remove_all(folder);
    // A umask that would leave new folders readable by all.
    struct Umask {
        // The destructor puts the old umask back even when an ASSERT ends the test early. 022
        // takes away only the write permission of group and others, so a folder made with the
        // usual mode 777 would come out as 755.
        mode_t old = ::umask(022);
        ~Umask() { ::umask(old); }
    } wideUmask;
    const SimRun one = runSim({"play", "--games", "20", "--threads", "1", "--seed", "3", "--denom",
                               "25", "--data-dir", folder.string()});
    ASSERT_EQ(one.code, 0) << one.err;
    platform::IniFileStore saved(folder, [](const std::string&) {});
    saved.open("savedata.ini");
    // The default of 0 differs from the 25 asked for, so a missing file or key fails here.
    EXPECT_EQ(saved.read("prefs", "denom", 0), 25);
    // The same folder is used again, so its own permissions and those of both threads' folders can
    // be checked together below.
    const SimRun two = runSim(
        {"play", "--games", "20", "--threads", "2", "--seed", "3", "--data-dir", folder.string()});
    ASSERT_EQ(two.code, 0) << two.err;
    EXPECT_TRUE(std::filesystem::exists(folder / "thread-0" / "savedata.ini"));
    EXPECT_TRUE(std::filesystem::exists(folder / "thread-1" / "savedata.ini"));
    // Private, as the game's own data folder, whatever the umask.
    for (const auto& made : {folder, folder / "thread-0", folder / "thread-1"})
        EXPECT_EQ(std::filesystem::status(made).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all)
            << made;
    std::filesystem::remove_all(folder);
}

}  // namespace
