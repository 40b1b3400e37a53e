/*
 * Runs the keno-sim command line: "par" prints the exact PAR sheet, and "play" simulates games and
 * judges the tally against it. Parsing fills local variables bound to the options and checks
 * single values; runPlay then checks the spot list as a whole, builds the simulation setup, runs
 * it and prints the report. Reports go to one stream, progress and failures to the other, so
 * redirected results hold no progress text. The exit code separates success, a failed run, a run
 * with counted faults and a parse error.
 */
#include "app/sim/sim_cli.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <ostream>
#include <random>
#include <set>

#include "app/lib/command_line_message.h"
#include "app/sim/available_cores.h"
#include "app/sim/par_report.h"
#include "app/sim/play_report.h"
#include "app/sim/simulation.h"
#include "core/denominations.h"
#include "core/game_state.h"
#include "game/odds/par_sheet.h"
#include "game/paytable.h"

namespace sim {
namespace {

// Both the default and the upper limit of --speed.
constexpr int kFastestSpeed = 3;
constexpr int kBarWidth = 30;
// Far more than any machine's cores; each thread is a whole world with its own stack.
constexpr int kMostThreads = 1024;

// These initial values apply when an option is absent, and several are shown in the help text.
// Zero in spots or threads means "not given" and is replaced in runPlay.
struct PlayOptions {
    std::uint64_t games = 10000;
    int spots = 0;
    std::vector<int> spotList;
    int bet = 1;
    int denom = 100;
    int speed = kFastestSpeed;
    int threads = 0;
    std::uint64_t seed = 0;
    std::string dataDir;
    bool json = false;
    bool everyFrame = false;
};

// Follows the CLI11 validator convention: an empty string accepts the value, any other is the
// error message. For "1,2,3" it runs three times, once per element.
std::string checkSpotList(const std::string& text) {
    // CLI11 checks each element of a vector option on its own; the whole list is checked later.
    int value = 0;
    try {
        std::size_t used = 0;
        value = std::stoi(text, &used);
        // stoi stops at the first character that is not a digit, so "12x" reads as 12 with 2 of 3
        // characters used and is refused here. Text without digits or too large for an int throws
        // instead and gets the same message.
        if (used != text.size()) return "spots are numbers 1 to 80, not " + text;
    } catch (const std::exception&) {
        return "spots are numbers 1 to 80, not " + text;
    }
    if (value < 1 || value > core::kSpots) return "spots are numbers 1 to 80, not " + text;
    return {};
}

std::string checkGames(const std::string& text) {
    std::uint64_t games = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), games);
    // All the text must be consumed, so "1e6" fails at the "e". A number above the 64-bit maximum
    // sets the error code, and zero, though it parses, is refused separately.
    if (error != std::errc{} || end != text.data() + text.size() || games == 0)
        return "give a whole number of games from 1 to 18446744073709551615, not " + text;
    return {};
}

// Redraws one line in place by starting each update with a carriage return. The clock starts at
// construction, and end() must come before other text on the stream, or that text would continue
// the bar's line.
class ProgressBar {
public:
    ProgressBar(std::ostream& err, std::uint64_t total) : err_(err), total_(total) {}
    void show(std::uint64_t done) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        // A total of zero counts as finished, which avoids dividing zero by zero.
        const double share =
            total_ == 0 ? 1 : static_cast<double>(done) / static_cast<double>(total_);
        // Rounds down: 2500 of 10000 games gives 7.5, so 7 marks and 23 dots. The count done must
        // not exceed the total, or the dots' count and the games left would wrap around to huge
        // values.
        const int filled = static_cast<int>(share * kBarWidth);
        // The average since the start, not a recent rate: 2500 games in 5 seconds is 500 per
        // second, so the remaining 7500 need 15 seconds. Before the first game is done, both rate
        // and time left show 0.
        const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
        const double left = rate > 0 ? static_cast<double>(total_ - done) / rate : 0;
        err_ << fmt::format("\r[{}{}] {:5.1f}% {} of {} games, {:.0f}/s, {:.0f} s left  ",
                            std::string(static_cast<std::size_t>(filled), '#'),
                            std::string(static_cast<std::size_t>(kBarWidth - filled), '.'),
                            100 * share, done, total_, rate, left)
             << std::flush;
    }
    void end() { err_ << '\n' << std::flush; }

private:
    std::ostream& err_;
    std::uint64_t total_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Returns the process exit code. The flag seedGiven, not the seed's value, decides whether
// options.seed is used, because its default of 0 is itself a number.
int runPlay(const PlayOptions& options, bool seedGiven, std::ostream& out, std::ostream& err,
            bool terminal) {
    // Only the whole list can show duplicates or a wrong length: 1,2,2 passes the element checks,
    // but its set holds 2 values against 3 in the list. An empty list skips this and means quick
    // pick.
    if (!options.spotList.empty()) {
        const std::set<int> distinct(options.spotList.begin(), options.spotList.end());
        const auto count = static_cast<int>(options.spotList.size());
        if (distinct.size() != options.spotList.size() || count < game::kFewestSpots ||
            count > game::kMostSpots) {
            err << "--spots-list: give 3 to 10 different spots, e.g. --spots-list 1,2,3\n";
            return 1;
        }
    }
    SimulationSetup setup;
    setup.games = options.games;
    setup.threads =
        options.threads > 0 ? options.threads : std::min(availableCores(), kMostThreads);
    // Two random draws fill the upper and lower 32 bits; the 64-bit literal keeps the product from
    // overflowing. Draws of 1 and 2 give 0x100000002.
    setup.seed =
        seedGiven ? options.seed : std::random_device{}() * 0x100000000ULL + std::random_device{}();
    if (!options.dataDir.empty()) setup.dataDir = options.dataDir;
    PlayerSetup& player = setup.player;
    player.denomCents = options.denom;
    player.bet = options.bet;
    player.speed = options.speed;
    player.spotList = options.spotList;
    player.quickPickSpots = options.spots > 0 ? options.spots : game::kMostSpots;
    player.skipIdle = !options.everyFrame;

    // Declared outside the try block because the progress callback refers to it during the run and
    // the handler still has to end its line.
    std::optional<ProgressBar> bar;
    if (terminal) {
        bar.emplace(err, setup.games);
        setup.progress = [&bar](std::uint64_t done) { bar->show(done); };
    }
    SimulationResult result;
    try {
        result = simulate(setup);
    } catch (const std::exception& e) {
        if (bar) bar->end();
        err << "keno-sim: " << platform::printableLine(e.what()) << '\n';
        return 1;
    }
    if (bar) bar->end();

    RunInfo run;
    // Records the values really used: the spot count, threads and seed come from the resolved
    // setup or the list, as the raw options may still hold 0.
    run.spots = options.spotList.empty() ? player.quickPickSpots
                                         : static_cast<int>(options.spotList.size());
    run.quickPick = options.spotList.empty();
    run.bet = options.bet;
    run.denomCents = options.denom;
    run.speed = options.speed;
    run.threads = setup.threads;
    run.seed = setup.seed;
    run.skipIdle = player.skipIdle;
    run.seconds = result.seconds;
    const PlayReport report = judge(result.tally, run);
    out << (options.json ? formatPlayJson(report) : formatPlayText(report));
    // The report is printed even when faults were counted; only the exit code tells the two
    // outcomes apart.
    return result.tally.faults == 0 ? 0 : kExitFaults;
}

}  // namespace

// Options are bound by reference to locals of this function, so those must be declared before they
// are registered and live through the parse.
int runSim(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool terminal) {
    CLI::App app{"Exact figures of the keno paytable, and simulations of real games", "keno-sim"};
    app.failure_message(app::commandLineMessage);
    app.require_subcommand(1);

    CLI::App* par = app.add_subcommand("par", "Print the exact PAR sheet of the paytable");
    bool parJson = false;
    // Zero stands for "not given". The range check runs only on values from the command line, so
    // this default is not refused.
    int onlySpots = 0;
    par->add_flag("--json", parJson, "Print JSON instead of a table");
    par->add_option("--spots", onlySpots, "Only this number of marked spots")
        ->check(CLI::Range(game::kFewestSpots, game::kMostSpots));

    CLI::App* play = app.add_subcommand(
        "play", "Play whole games through the real game screen, headless, and judge them");
    PlayOptions options;
    // Built from the core table, so the accepted --denom values follow it without a second list.
    std::vector<int> denominations;
    for (const auto& d : core::kDenominations) denominations.push_back(d.cents);
    play->add_option("--games", options.games, "Games to play")
        ->check(CLI::Validator(checkGames, "N"))
        ->capture_default_str();
    // The pointer is kept so that --spots-list can exclude this option: a run has either a fixed
    // list or a quick pick count.
    auto* spots = play->add_option("--spots", options.spots, "Quick pick this many spots each game")
                      ->check(CLI::Range(game::kFewestSpots, game::kMostSpots));
    play->add_option("--spots-list", options.spotList,
                     "Mark these spots for every game, e.g. 1,2,3")
        ->delimiter(',')
        ->check(CLI::Validator(checkSpotList, "SPOT", "spot"))
        ->excludes(spots);
    play->add_option("--bet", options.bet, "Credits bet per game")
        ->check(CLI::Range(1, 10))
        ->capture_default_str();
    play->add_option("--denom", options.denom, "Denomination in cents")
        ->check(CLI::IsMember(denominations))
        ->capture_default_str();
    play->add_option("--speed", options.speed, "Draw speed setting")
        ->check(CLI::Range(1, kFastestSpeed))
        ->capture_default_str();
    play->add_option(
            "--threads", options.threads,
            "Worlds played at once, 1 to 1024 (default: one for each core this process may "
            "run on)")
        ->check(CLI::Range(1, kMostThreads));
    // Kept for its count after parsing, which tells whether a seed was given at all.
    auto* seed = play->add_option("--seed", options.seed, "Seed of the run (default: random)")
                     ->check(app::isSeed());
    play->add_option("--data-dir", options.dataDir,
                     "Keep the save files here (default: in memory only)")
        ->check(app::notEmpty("a folder"));
    play->add_flag("--json", options.json, "Print JSON instead of a report");
    play->add_flag("--every-frame", options.everyFrame,
                   "Run every frame instead of skipping idle ones (slower, same games)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also reports a help request by throwing, so this path prints the help as well as
        // real errors and returns the matching exit code.
        return app.exit(e, out, err);
    }

    if (par->parsed()) {
        const std::vector<odds::SpotSheet> sheets = odds::parSheet(onlySpots);
        out << (parJson ? formatJson(sheets) : formatText(sheets));
        return 0;
    }
    // One subcommand is required, so when it was not "par" it must be "play".
    return runPlay(options, seed->count() > 0, out, err, terminal);
}

}  // namespace sim
