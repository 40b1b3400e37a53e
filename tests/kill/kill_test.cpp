// Kills the headless game with SIGKILL at random moments while it plays, restarting it on the
// same data folder each time, and checks after every kill that savedata.ini parses and holds
// exactly what the last completed write moment put there, and that history.ini (the recall)
// reads as a history and is the last one completely written.
//
// The game runs with --trace-saves: "saving K=V ..." before it replaces the save file and
// "saved K=V ..." once the replacement is complete, both with every key as the file holds it;
// "recalling history.ini DIGEST" and "recalled history.ini DIGEST" likewise around each
// replacement of the recall, with a digest of its new text. A kill after the second line must
// leave that state; a kill between the two may leave either the state before or the new one,
// never anything else.
//
//   keno_kill_test --keno PATH [--runs N] [--lanes L] [--seed S]
//
// scripts/test.sh runs 200 kills (--runs 200, about a minute on 2 cores); by hand, run the
// longer check with --runs 1000 (about four minutes), e.g.
//   build/debug/tests/keno_kill_test --keno build/debug/keno --runs 1000
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/lib/traced_text_files.h"
#include "core/history.h"
#include "core/history_recorder.h"
#include "core/save_file.h"
#include "game/paytable.h"
#include "platform/ini_file_store.h"
#include "tests/kill/play_journal.h"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Settings {
    std::string keno;
    int runs = 200;
    int lanes = 2;
    std::uint64_t seed = 0;
    std::uint64_t frames = 40000;  // each run's journal; kills come well before its end
};

struct Tally {
    std::atomic<int> runs{0};
    std::atomic<int> killed{0};         // the game was still running when the signal came
    std::atomic<int> midSave{0};        // ... between a "saving" and its "saved"
    std::atomic<int> saves{0};          // completed write moments seen
    std::atomic<int> lost{0};           // the file holds something other than it must
    std::atomic<int> corrupt{0};        // the file does not parse, or a value is not a number
    std::atomic<int> complaints{0};     // the restarted game reported a problem
    std::atomic<int> recalls{0};        // completed writes of the recall seen
    std::atomic<int> midRecall{0};      // kills between a "recalling" and its "recalled"
    std::atomic<int> recallLost{0};     // history.ini is neither the old nor the new text
    std::atomic<int> recallCorrupt{0};  // history.ini does not read as a history
};

std::mutex printing;
void say(const std::string& line) {
    std::lock_guard<std::mutex> lock(printing);
    std::cerr << line << '\n';
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The file's 34 keys, laid out as a trace line lays them out.
struct FileState {
    bool parsed = true;
    std::string keys;
    std::vector<std::string> problems;
};
FileState readFileState(const fs::path& folder) {
    FileState state;
    platform::IniFileStore reader(folder,
                                  [&](const std::string& line) { state.problems.push_back(line); });
    reader.open(core::kSaveFileName);
    for (const auto& key : core::saveKeys()) {
        const auto text = reader.storedText(key.section, key.key);
        double value = 0;
        if (text && !platform::parseStoredNumber(*text, value))
            state.problems.push_back(std::string(key.key) + " = " + *text + " is not a number");
        state.keys += " " + std::string(key.key) + "=" + text.value_or("-");
    }
    state.parsed = state.problems.empty();
    return state;
}

// What history.ini holds: its digest ("none" when there is no file) and whether it reads.
struct RecallState {
    std::string digest = "none";
    std::string problem;  // empty when it reads as a history (or is missing)
};
RecallState readRecallState(const fs::path& folder) {
    RecallState state;
    const fs::path path = folder / core::kHistoryFile;
    if (!fs::exists(path)) return state;
    const std::string text = readAll(path);
    state.digest = app::textDigest(text);
    core::GameHistory history;
    if (!core::parseHistory(text, game::pay, history, state.problem) && state.problem.empty())
        state.problem = "not a history";
    return state;
}

struct TraceLine {
    bool begun;  // "saving" or "recalling"; else "saved" or "recalled"
    std::string state;
};
struct Trace {
    std::vector<TraceLine> saves;    // complete lines only
    std::vector<TraceLine> recalls;  // complete lines only, the digest of each
    bool savedBegun = false;         // an unfinished last line that starts "saved"
    bool recalledBegun = false;      // ... "recalled"
    std::vector<std::string> complaints;
};
Trace readTrace(const fs::path& path) {
    Trace trace;
    const std::string text = readAll(path);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? end : end - at);
        if (end == std::string::npos) {
            // A kill can cut the trace mid-line; a "saved" that had begun means the
            // replacement had completed.
            trace.savedBegun = line.rfind("saved", 0) == 0;
            trace.recalledBegun = line.rfind("recalled", 0) == 0;
            break;
        }
        at = end + 1;
        const auto recall = [&](const char* event) {
            const std::string head = std::string(event) + " " + core::kHistoryFile + " ";
            return line.rfind(head, 0) == 0 ? line.substr(head.size()) : std::string();
        };
        if (line.rfind("saving ", 0) == 0)
            trace.saves.push_back({true, line.substr(6)});
        else if (line.rfind("saved ", 0) == 0)
            trace.saves.push_back({false, line.substr(5)});
        else if (const std::string digest = recall("recalling"); !digest.empty())
            trace.recalls.push_back({true, digest});
        else if (const std::string digest = recall("recalled"); !digest.empty())
            trace.recalls.push_back({false, digest});
        else if (!line.empty())
            trace.complaints.push_back(line);
    }
    return trace;
}

// Starts the game with its standard error going to `tracePath`.
pid_t spawnGame(const Settings& settings, const fs::path& folder, const fs::path& journal,
                const fs::path& tracePath, std::uint64_t seed) {
    std::vector<std::string> args = {settings.keno,   "--headless",         "--data-dir",
                                     folder.string(), "--replay",           journal.string(),
                                     "--seed",        std::to_string(seed), "--trace-saves"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, tracePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    const int failed =
        posix_spawn(&pid, settings.keno.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        say("cannot start " + settings.keno + ": " + std::strerror(failed));
        std::exit(2);
    }
    return pid;
}

void writeJournalFile(const fs::path& path, std::uint64_t seed, std::uint64_t frames) {
    std::ofstream out(path);
    app::writeJournal(out, robust::PlayingJournal(seed).build(frames));
}

// One uninterrupted run: how long the journal plays, so that kills can spread over it.
double timeOneRun(const Settings& settings, const fs::path& work) {
    const fs::path folder = work / "timing";
    fs::create_directories(folder);
    writeJournalFile(work / "timing.journal", settings.seed, settings.frames);
    const auto began = Clock::now();
    const pid_t pid =
        spawnGame(settings, folder, work / "timing.journal", work / "timing.trace", settings.seed);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    const Trace trace = readTrace(work / "timing.trace");
    int saves = 0;
    for (const auto& line : trace.saves) saves += !line.begun;
    int recalls = 0;
    for (const auto& line : trace.recalls) recalls += !line.begun;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || saves < 100 || recalls < 100) {
        say("the uninterrupted run failed (status " + std::to_string(status) + ", " +
            std::to_string(saves) + " saves, " + std::to_string(recalls) + " recalls)");
        std::exit(1);
    }
    say("an uninterrupted run: " + std::to_string(saves) + " saves and " + std::to_string(recalls) +
        " recalls in " + std::to_string(seconds) + " s");
    return seconds;
}

// What a file may hold after a kill, from its trace lines (a begun line carries the state
// being written, a completed one the state written): the last state completed, or, when the
// kill fell inside a replacement, that state or the one it was replacing.
struct Expected {
    std::string must;
    std::string may;
    bool inside = false;  // killed between a begun line and its completion
};
Expected expected(const std::vector<TraceLine>& lines, const std::string& before,
                  bool completionBegun, std::atomic<int>& completed) {
    Expected e{before, before};
    bool open = false;
    for (const auto& line : lines) {
        if (line.begun) {
            e.may = line.state;
            open = true;
        } else {
            e.must = e.may = line.state;
            open = false;
            ++completed;
        }
    }
    // A completion line that had begun means the replacement had completed.
    if (open && completionBegun) e.must = e.may;
    e.inside = open && !completionBegun;
    return e;
}

void runLane(const Settings& settings, const fs::path& work, int lane, int runs, double window,
             Tally& tally) {
    const fs::path folder = work / ("lane" + std::to_string(lane));
    fs::create_directories(folder);
    std::mt19937_64 rng(settings.seed * 1000003 + static_cast<std::uint64_t>(lane));
    std::string before = readFileState(folder).keys;  // no file yet: every key "-"
    std::string recallBefore = readRecallState(folder).digest;
    for (int run = 0; run < runs; ++run) {
        const std::uint64_t seed = rng();
        const fs::path journal = folder / "journal.txt";
        const fs::path tracePath = work / ("lane" + std::to_string(lane) + ".trace");
        writeJournalFile(journal, seed, settings.frames);
        const auto delay = std::chrono::microseconds(
            std::uniform_int_distribution<long>(0, static_cast<long>(window * 1e6))(rng));

        const pid_t pid = spawnGame(settings, folder, journal, tracePath, seed);
        std::this_thread::sleep_for(delay);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        const bool killed = WIFSIGNALED(status);

        const Trace trace = readTrace(tracePath);
        const FileState file = readFileState(folder);
        const RecallState recall = readRecallState(folder);
        const Expected save = expected(trace.saves, before, trace.savedBegun, tally.saves);
        const Expected recalled =
            expected(trace.recalls, recallBefore, trace.recalledBegun, tally.recalls);

        ++tally.runs;
        tally.killed += killed;
        tally.midSave += killed && save.inside;
        tally.midRecall += killed && recalled.inside;
        const std::string where = "lane " + std::to_string(lane) + " run " + std::to_string(run) +
                                  " (seed " + std::to_string(seed) + ", killed after " +
                                  std::to_string(delay.count()) + " us)";
        if (!file.parsed) {
            ++tally.corrupt;
            say(where + ": the file does not parse: " + file.problems.front());
        } else if (file.keys != save.must && file.keys != save.may) {
            ++tally.lost;
            say(where + ": the file holds\n " + file.keys + "\nbut the last completed save was\n " +
                save.must);
        }
        if (!recall.problem.empty()) {
            ++tally.recallCorrupt;
            say(where + ": history.ini does not read: " + recall.problem);
        } else if (recall.digest != recalled.must && recall.digest != recalled.may) {
            ++tally.recallLost;
            say(where + ": history.ini is " + recall.digest + " but the last one written was " +
                recalled.must);
        }
        if (!trace.complaints.empty()) {
            ++tally.complaints;
            say(where + ": the game said: " + trace.complaints.front());
        }
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find(".bad") != std::string::npos) {
                ++tally.corrupt;
                say(where + ": the game set a file aside: " + entry.path().filename().string());
                fs::remove(entry.path());
            }
        before = file.keys;
        recallBefore = recall.digest;
    }
}

Settings parseArguments(int argc, char** argv) {
    Settings settings;
    settings.seed = static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--keno")
            settings.keno = value;
        else if (flag == "--runs")
            settings.runs = std::stoi(value);
        else if (flag == "--lanes")
            settings.lanes = std::max(1, std::stoi(value));
        else if (flag == "--seed")
            settings.seed = std::stoull(value);
        else if (flag == "--frames")
            settings.frames = std::stoull(value);
        else {
            std::cerr << "unknown option " << flag << '\n';
            std::exit(2);
        }
    }
    if (settings.keno.empty()) {
        std::cerr << "usage: keno_kill_test --keno PATH [--runs N] [--lanes L] [--seed S]\n";
        std::exit(2);
    }
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    const Settings settings = parseArguments(argc, argv);
    std::string pattern = (fs::temp_directory_path() / "keno-kill-XXXXXX").string();
    const fs::path work = ::mkdtemp(pattern.data());
    std::cerr << "kill test: " << settings.runs << " runs in " << settings.lanes << " lanes, seed "
              << settings.seed << ", in " << work.string() << '\n';

    // Kills spread over the first half of a run: the whole run is far longer than needed.
    const double window = timeOneRun(settings, work) / 2;
    Tally tally;
    std::vector<std::thread> lanes;
    for (int lane = 0; lane < settings.lanes; ++lane) {
        const int share = settings.runs / settings.lanes + (lane < settings.runs % settings.lanes);
        lanes.emplace_back(runLane, std::cref(settings), std::cref(work), lane, share, window,
                           std::ref(tally));
    }
    for (auto& t : lanes) t.join();

    std::cout << "kill test: " << tally.runs << " runs, " << tally.killed
              << " killed while playing (" << tally.midSave << " inside a save), " << tally.saves
              << " completed saves seen; lost " << tally.lost << ", corrupt " << tally.corrupt
              << ", complaints " << tally.complaints << "; recall: " << tally.recalls
              << " completed writes seen, " << tally.midRecall << " kills inside one, lost "
              << tally.recallLost << ", corrupt " << tally.recallCorrupt << '\n';
    const bool clean = tally.lost == 0 && tally.corrupt == 0 && tally.complaints == 0 &&
                       tally.recallLost == 0 && tally.recallCorrupt == 0;
    if (clean) fs::remove_all(work);
    return clean ? 0 : 1;
}
