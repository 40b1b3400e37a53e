#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/sim/game_player.h"
#include "app/sim/tally.h"

// Many robot players at once, one world and one seed per thread.

namespace sim {

struct SimulationSetup {
    PlayerSetup player;  // its data folder and seed are chosen per thread
    std::uint64_t games = 0;
    int threads = 1;
    std::uint64_t seed = 0;
    // Where the save files go, written as the game writes them; none: each world keeps its
    // save file in memory, and nothing reaches the disk.
    std::optional<std::filesystem::path> dataDir;
    // Called now and then from the calling thread with the games finished so far.
    std::function<void(std::uint64_t)> progress;
};

struct SimulationResult {
    Tally tally;
    double seconds = 0;
};

// The seed of thread `index`: splitmix64 of the run's seed plus the index, so threads draw
// unrelated numbers and a run is repeated exactly by its seed and thread count.
std::uint64_t threadSeed(std::uint64_t seed, int index);
// The games of `total` that thread `index` of `threads` plays.
std::uint64_t threadGames(std::uint64_t total, int threads, int index);

// Plays the games; the first error of any thread is rethrown here.
SimulationResult simulate(const SimulationSetup& setup);

}  // namespace sim
