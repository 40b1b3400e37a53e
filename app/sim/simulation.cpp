#include "app/sim/simulation.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/data_folder_lock.h"

namespace sim {
namespace {

constexpr auto kProgressInterval = std::chrono::milliseconds(250);
constexpr auto kPollInterval = std::chrono::milliseconds(5);
// A thread tells the others its games and looks for a failure once in this many games: a
// shared counter written after every game made the threads wait on one another's caches.
constexpr std::uint64_t kGamesBetweenReports = 64;

// What a thread writes while it plays, alone on its cache lines.
struct alignas(64) ThreadCount {
    std::atomic<std::uint64_t> done{0};
};

// The save file of one thread: the data folder itself for one thread, a folder of its own in
// it for each of several, since two worlds must not write one file.
std::filesystem::path threadFolder(const std::filesystem::path& dataDir, int threads, int index) {
    if (threads == 1) return dataDir;
    return dataDir / ("thread-" + std::to_string(index));
}

}  // namespace

// The multiplication may wrap, which is well defined for unsigned numbers. Each mixing step can be
// undone, so different indexes of one run never get the same seed.
std::uint64_t threadSeed(std::uint64_t seed, int index) {
    std::uint64_t z = seed + static_cast<std::uint64_t>(index) * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The first `total % threads` threads take one game more: 10 games on 4 threads are 3, 3, 2 and 2.
// `threads` must not be 0.
std::uint64_t threadGames(std::uint64_t total, int threads, int index) {
    const auto t = static_cast<std::uint64_t>(threads);
    const auto i = static_cast<std::uint64_t>(index);
    return total / t + (i < total % t ? 1 : 0);
}

SimulationResult simulate(const SimulationSetup& setup) {
    const int threads = setup.threads < 1 ? 1 : setup.threads;
    std::vector<Tally> tallies(static_cast<std::size_t>(threads));
    std::vector<ThreadCount> counts(static_cast<std::size_t>(threads));
    const auto done = [&counts] {
        std::uint64_t sum = 0;
        for (const ThreadCount& c : counts) sum += c.done.load(std::memory_order_relaxed);
        return sum;
    };
    std::atomic<int> running{threads};
    std::mutex errorLock;
    std::exception_ptr firstError;
    std::atomic<bool> failed{false};

    const auto start = std::chrono::steady_clock::now();
    const auto work = [&](int index) {
        try {
            PlayerSetup player = setup.player;
            if (setup.dataDir) {
                player.dataFolder = threadFolder(*setup.dataDir, threads, index);
                // Private, as the game makes its own data folder.
                std::string why;
                if (!platform::makeFolders(player.dataFolder, why)) throw std::runtime_error(why);
                player.durableSaves = true;
            }
            player.seed = threadSeed(setup.seed, index);
            GamePlayer robot(player);
            // Counted here and handed over at the end, so no thread writes beside another.
            Tally tally;
            std::atomic<std::uint64_t>& played = counts[static_cast<std::size_t>(index)].done;
            const std::uint64_t games = threadGames(setup.games, threads, index);
            for (std::uint64_t g = 1; g <= games; ++g) {
                robot.playGame(tally);
                if (g % kGamesBetweenReports != 0 && g != games) continue;
                played.store(g, std::memory_order_relaxed);
                if (failed.load(std::memory_order_relaxed)) break;  // no use going on
            }
            tallies[static_cast<std::size_t>(index)] = std::move(tally);
        } catch (...) {
            std::lock_guard lock(errorLock);
            if (!firstError) firstError = std::current_exception();
            failed = true;
        }
        running.fetch_sub(1);
    };

    std::vector<std::thread> pool;
    std::string notStarted;
    pool.reserve(static_cast<std::size_t>(threads));
    const auto launch = [&](int index) {
        try {
            pool.emplace_back(work, index);
            return true;
        } catch (const std::system_error& e) {
            // Out of threads or memory for a stack: the ones started stop within a few games.
            notStarted = "cannot start thread " + std::to_string(index + 1) + " of " +
                         std::to_string(threads) + " (" + e.code().message() +
                         "); try fewer --threads";
            failed = true;
            running.fetch_sub(1);
            return false;
        }
    };
    bool allStarted = true;
    for (int i = 1; i < threads && allStarted; ++i) allStarted = launch(i);
    if (!allStarted) {
        for (auto& t : pool) t.join();
        throw std::runtime_error(notStarted);
    }
    if (setup.progress) {
        // The calling thread reports progress while the others play; thread 0 plays too.
        if (launch(0)) {
            auto nextReport = std::chrono::steady_clock::now();
            while (running.load() > 0) {
                if (std::chrono::steady_clock::now() >= nextReport) {
                    setup.progress(done());
                    nextReport += kProgressInterval;
                }
                std::this_thread::sleep_for(kPollInterval);
            }
            setup.progress(done());
        }
    } else {
        work(0);
    }
    for (auto& t : pool) t.join();
    if (!notStarted.empty()) throw std::runtime_error(notStarted);
    if (firstError) std::rethrow_exception(firstError);

    SimulationResult result;
    for (const Tally& t : tallies) result.tally.merge(t);
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace sim
